/*
 * Loads skeleton files, keeps them for reuse and answers lookups by name. Load resolves the path,
 * tries the cache, and otherwise passes the file's text to SkeletonDataReader; a SkeletonDataError
 * thrown on the way leaves before anything is cached. Bones, slots and attachments are found
 * through hash maps, skins and animations by a walk through their lists. The pointers handed out
 * lead into the data and last as long as it does.
 */
#include "skeleton/SkeletonData.hpp"

#include "skeleton/SkeletonDataReader.hpp"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unordered_map>

namespace bg {

namespace {

// The constructor has already shortened the item; the problem is cut here, and the file name stays
// whole.
std::string ErrorMessage(const std::string& file, const std::string& item, const std::string& problem) {
    const std::string shownProblem = SkeletonDataError::Shortened(problem, SkeletonDataError::MaximumProblemBytes);
    return item.empty() ? file + ": " + shownProblem : file + ": " + item + ": " + shownProblem;
}

std::unordered_map<std::string, std::shared_ptr<const SkeletonData>>& Cache() {
    static std::unordered_map<std::string, std::shared_ptr<const SkeletonData>> cache;
    return cache;
}

std::string ReadFile(const std::filesystem::path& path, const std::string& shownName) {
    std::error_code error;
    // The error_code overloads report failure without throwing filesystem_error, so a failed query
    // also ends as a SkeletonDataError.
    if (!std::filesystem::is_regular_file(path, error)) throw SkeletonDataError(shownName, "", "no such file");
    const auto size = std::filesystem::file_size(path, error);
    if (error) throw SkeletonDataError(shownName, "", "cannot read its size: " + error.message());
    if (size > SkeletonData::MaximumFileBytes)
        throw SkeletonDataError(shownName, "", "the file is too large (" + std::to_string(size) + " bytes)");
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    // An empty file sets the fail bit on text, not on in, so it passes as an empty string; a file
    // that did not open is caught here.
    if (!in) throw SkeletonDataError(shownName, "", "cannot read the file");
    return std::move(text).str();
}

} // namespace

SkeletonDataError::SkeletonDataError(const std::string& file, const std::string& item, const std::string& problem)
    : std::runtime_error(ErrorMessage(file, Shortened(item, MaximumItemBytes), problem)), file_(file),
      item_(Shortened(item, MaximumItemBytes)) {}

std::string SkeletonDataError::Shortened(std::string_view text, std::size_t limit) {
    static constexpr std::string_view Cut = "...";
    if (text.size() <= limit) return std::string(text);
    // For limit 10 and twelve ASCII letters, end is 7 and the dots make it 10. The test keeps the
    // unsigned subtraction from wrapping at limits below 3.
    std::size_t end = limit > Cut.size() ? limit - Cut.size() : 0;
    // Back up over UTF-8 continuation bytes, so no character is split.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        --end;
    return std::string(text.substr(0, end)) + std::string(Cut);
}

std::shared_ptr<const SkeletonData> SkeletonData::Load(const std::string& path) {
    std::filesystem::path resolved(path);
    if (resolved.is_relative()) resolved = std::filesystem::path(BLADEGUARD_ASSET_DIR) / resolved;
    // Normalising lets "skeletons/x/../hero.json" and "skeletons/hero.json" share an entry. It
    // works on the text alone, so links on disk are not followed.
    const std::string key = resolved.lexically_normal().string();
    auto& cache = Cache();
    if (auto found = cache.find(key); found != cache.end()) return found->second;
    std::shared_ptr<const SkeletonData> data = LoadFromText(ReadFile(resolved, path), path);
    cache.emplace(key, data);
    return data;
}

std::shared_ptr<const SkeletonData> SkeletonData::LoadFromText(std::string_view text,
                                                               const std::string& nameForErrors) {
    return SkeletonDataReader(nameForErrors).Read(text);
}

std::shared_ptr<const SkeletonData> SkeletonData::Empty() {
    static const std::shared_ptr<const SkeletonData> empty = std::make_shared<SkeletonData>();
    return empty;
}

void SkeletonData::ClearCache() {
    // Skeletons that share the data keep it alive; a later Load makes a separate object.
    Cache().clear();
}

int SkeletonData::FindBone(std::string_view boneName) const {
    auto found = bonesByName_.find(boneName);
    return found == bonesByName_.end() ? -1 : found->second;
}

int SkeletonData::FindSlot(std::string_view slotName) const {
    auto found = slotsByName_.find(slotName);
    return found == slotsByName_.end() ? -1 : found->second;
}

const SkinData* SkeletonData::FindSkin(std::string_view skinName) const {
    // With duplicate names, the first in the list wins.
    for (const SkinData& skin : skins) {
        if (skin.name == skinName) return &skin;
    }
    return nullptr;
}

const AnimationData* SkeletonData::FindAnimation(std::string_view animationName) const {
    for (const AnimationData& animation : animations) {
        if (animation.name == animationName) return &animation;
    }
    return nullptr;
}

const RegionAttachment* SkinData::Find(int slot, std::string_view attachmentName) const {
    for (const SkinAttachment& entry : attachments) {
        if (entry.slot == slot && entry.region.name == attachmentName) return &entry.region;
    }
    return nullptr;
}

std::size_t SkeletonData::AttachmentKeyHash::operator()(const AttachmentKey& key) const {
    // Skin in the upper 32 bits, slot in the lower: skin 2, slot 5 gives 0x200000005. The casts
    // through uint32_t keep a negative slot from spreading its sign bits over the skin.
    const auto place =
        (static_cast<std::uint64_t>(static_cast<std::uint32_t>(key.skin)) << 32) | static_cast<std::uint32_t>(key.slot);
    return std::hash<std::string_view>{}(key.name) ^ std::hash<std::uint64_t>{}(place * 0x9E3779B97F4A7C15u);
}

const RegionAttachment* SkeletonData::FindIndexed(int skin, int slot, std::string_view attachmentName) const {
    auto found = attachments_.find({skin, slot, attachmentName});
    return found == attachments_.end() ? nullptr : found->second;
}

const RegionAttachment* SkeletonData::FindAttachment(const SkinData* skin, int slot,
                                                     std::string_view attachmentName) const {
    // The index is the pointer's distance from the first skin, so the skin must be an element of
    // this object's skins; one kept from other data would give a meaningless index.
    auto indexOf = [this](const SkinData* of) { return static_cast<int>(of - skins.data()); };
    if (skin) {
        if (const RegionAttachment* found = FindIndexed(indexOf(skin), slot, attachmentName)) return found;
    }
    // Skipped when the default skin was already searched above.
    if (defaultSkin_ && defaultSkin_ != skin) {
        if (const RegionAttachment* found = FindIndexed(indexOf(defaultSkin_), slot, attachmentName)) return found;
    }
    return FindIndexed(AnySkin, slot, attachmentName);
}

} // namespace bg
