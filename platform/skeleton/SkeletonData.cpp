#include "skeleton/SkeletonData.hpp"

#include "skeleton/SkeletonDataReader.hpp"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unordered_map>

namespace bg {

namespace {

std::string ErrorMessage(const std::string& file, const std::string& item, const std::string& problem) {
    return item.empty() ? file + ": " + problem : file + ": " + item + ": " + problem;
}

std::unordered_map<std::string, std::shared_ptr<const SkeletonData>>& Cache() {
    static std::unordered_map<std::string, std::shared_ptr<const SkeletonData>> cache;
    return cache;
}

std::string ReadFile(const std::filesystem::path& path, const std::string& shownName) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) throw SkeletonDataError(shownName, "", "no such file");
    const auto size = std::filesystem::file_size(path, error);
    if (error) throw SkeletonDataError(shownName, "", "cannot read its size: " + error.message());
    if (size > SkeletonData::MaximumFileBytes)
        throw SkeletonDataError(shownName, "", "the file is too large (" + std::to_string(size) + " bytes)");
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    if (!in) throw SkeletonDataError(shownName, "", "cannot read the file");
    return std::move(text).str();
}

} // namespace

SkeletonDataError::SkeletonDataError(const std::string& file, const std::string& item, const std::string& problem)
    : std::runtime_error(ErrorMessage(file, item, problem)), file_(file), item_(item) {}

std::shared_ptr<const SkeletonData> SkeletonData::Load(const std::string& path) {
    std::filesystem::path resolved(path);
    if (resolved.is_relative()) resolved = std::filesystem::path(BLADEGUARD_ASSET_DIR) / resolved;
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
    Cache().clear();
}

int SkeletonData::FindBone(std::string_view boneName) const {
    for (std::size_t i = 0; i < bones.size(); ++i) {
        if (bones[i].name == boneName) return static_cast<int>(i);
    }
    return -1;
}

int SkeletonData::FindSlot(std::string_view slotName) const {
    for (std::size_t i = 0; i < slots.size(); ++i) {
        if (slots[i].name == slotName) return static_cast<int>(i);
    }
    return -1;
}

const SkinData* SkeletonData::FindSkin(std::string_view skinName) const {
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

const RegionAttachment* SkeletonData::FindAttachment(const SkinData* skin, int slot,
                                                     std::string_view attachmentName) const {
    if (skin) {
        if (const RegionAttachment* found = skin->Find(slot, attachmentName)) return found;
    }
    if (defaultSkin_ && defaultSkin_ != skin) {
        if (const RegionAttachment* found = defaultSkin_->Find(slot, attachmentName)) return found;
    }
    for (const SkinData& other : skins) {
        if (const RegionAttachment* found = other.Find(slot, attachmentName)) return found;
    }
    return nullptr;
}

} // namespace bg
