#pragma once

#include "object/Math.hpp"

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace bg {

/// A skeleton file that cannot be used: unreadable, not JSON, or naming things that do not exist. The message
/// reads "<file>: <item>: <problem>", for example "hero.json: animation 'run', bone 'arm': no such bone".
/// The item and the problem are cut short, so a hostile file cannot make a message of megabytes.
class SkeletonDataError : public std::runtime_error {
public:
    static constexpr std::size_t MaximumItemBytes = 160;
    static constexpr std::size_t MaximumProblemBytes = 240;

    SkeletonDataError(const std::string& file, const std::string& item, const std::string& problem);
    /// The text cut to at most `limit` bytes, between two characters, ending in "..." when it was cut.
    static std::string Shortened(std::string_view text, std::size_t limit);
    const std::string& File() const { return file_; }
    /// The broken part of the file ("bone 'arm'", "skin 'red', slot 'torso'"); empty for the file as a whole.
    const std::string& Item() const { return item_; }

private:
    std::string file_;
    std::string item_;
};

/// Set-up values of one bone, relative to its parent (or to the skeleton's origin for a root bone). Units are
/// world units, y up, angles in degrees counter-clockwise.
struct BoneData {
    std::string name;
    int parent = -1;
    float x = 0;
    float y = 0;
    float rotation = 0;
    float length = 0;
    float scaleX = 1;
    float scaleY = 1;
};

/// A picture placed on a bone: a rectangle of `width` x `height` centred at (x, y) in the bone's frame, turned by
/// `rotation` against the bone. `image` names the picture the renderer draws (the attachment's name unless the
/// file says otherwise).
struct RegionAttachment {
    std::string name;
    std::string image;
    float x = 0;
    float y = 0;
    float rotation = 0;
    float width = 0;
    float height = 0;
    Color color;
    /// The rectangle's corners in the bone's frame, worked out once at load: bottom-left, bottom-right,
    /// top-right, top-left of the picture.
    Vector2 corners[4];
};

/// A drawing place: which bone carries it, what it shows at set-up, and its tint. Slots draw in file order,
/// the first at the back.
struct SlotData {
    std::string name;
    int bone = 0;
    std::string attachment; // empty: shows nothing at set-up
    Color color;
};

struct SkinAttachment {
    int slot = 0;
    RegionAttachment region;
};

/// A named set of attachments per slot: a costume.
struct SkinData {
    std::string name;
    std::vector<SkinAttachment> attachments;

    /// Looks through this skin alone, attachment by attachment; SkeletonData::FindAttachment is indexed.
    const RegionAttachment* Find(int slot, std::string_view name) const;
};

/// A point of an animation that game code hears about: a strike, a footstep, a shot. The values are free for
/// the game to read (0 and empty when the file leaves them out).
struct KeyframeEvent {
    float time = 0;
    std::string name;
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;
};

/// One key of a bone's key line: a rotation (a) or an offset (a, b) added to the bone's set-up value.
struct BoneKey {
    float time = 0;
    float a = 0;
    float b = 0;
};

struct BoneTimeline {
    int bone = 0;
    std::vector<BoneKey> rotate;
    std::vector<BoneKey> translate;
};

struct AnimationData {
    std::string name;
    float duration = 0;
    std::vector<KeyframeEvent> events; // in time order
    std::vector<BoneTimeline> bones;
};

/// What a skeleton file holds: bones (parents before children), slots in draw order, skins and animations.
/// Loaded data is immutable and shared by every skeleton made from it.
class SkeletonData {
public:
    static constexpr std::string_view DefaultSkinName = "default";
    /// Files larger than this are refused rather than read.
    static constexpr std::size_t MaximumFileBytes = 16u << 20;

    /// Loads a skeleton file, once per path: later calls return the same data. A relative path is taken from
    /// the game's asset folder ("skeletons/hero.json"). Throws SkeletonDataError naming the file and the
    /// broken item; nothing is cached for a file that fails.
    static std::shared_ptr<const SkeletonData> Load(const std::string& path);
    /// Reads skeleton data from text, uncached; `nameForErrors` names it in errors. Throws SkeletonDataError.
    static std::shared_ptr<const SkeletonData> LoadFromText(std::string_view text, const std::string& nameForErrors);
    /// A skeleton with nothing in it: what a component shows when its file could not be loaded.
    static std::shared_ptr<const SkeletonData> Empty();
    /// Forgets every cached file, so the next Load reads the file again.
    static void ClearCache();

    SkeletonData() = default;
    SkeletonData(const SkeletonData&) = delete;
    SkeletonData& operator=(const SkeletonData&) = delete;

    std::string name;
    std::vector<BoneData> bones;
    std::vector<SlotData> slots;
    std::vector<SkinData> skins;
    std::vector<AnimationData> animations;
    /// How far from the skeleton's origin any of its pictures can be drawn, in any pose its animations give and
    /// whatever attachments its slots show: what the renderer needs to leave out a skeleton the camera cannot see.
    float reach = 0;

    /// Indices, or -1 when there is no such name.
    int FindBone(std::string_view boneName) const;
    int FindSlot(std::string_view slotName) const;
    const SkinData* FindSkin(std::string_view skinName) const;
    const AnimationData* FindAnimation(std::string_view animationName) const;
    /// The skin named "default", or null.
    const SkinData* DefaultSkin() const { return defaultSkin_; }
    /// The attachment of a slot by name: from `skin` (one of these skins, or null) when it has one, else from the
    /// default skin, else from the first skin in the file that has it. Null when no skin has it.
    const RegionAttachment* FindAttachment(const SkinData* skin, int slot, std::string_view attachmentName) const;

private:
    friend class SkeletonDataReader;

    /// An attachment by skin (its index, or AnySkin for the first skin in file order that has it), slot and name.
    struct AttachmentKey {
        int skin;
        int slot;
        std::string_view name;
        bool operator==(const AttachmentKey&) const = default;
    };
    struct AttachmentKeyHash {
        std::size_t operator()(const AttachmentKey& key) const;
    };
    static constexpr int AnySkin = -1;
    const RegionAttachment* FindIndexed(int skin, int slot, std::string_view attachmentName) const;

    const SkinData* defaultSkin_ = nullptr;
    // Lookups by name, filled in by the reader. The keys view the data's own names, which never change once read.
    std::unordered_map<std::string_view, int> bonesByName_;
    std::unordered_map<std::string_view, int> slotsByName_;
    std::unordered_map<AttachmentKey, const RegionAttachment*, AttachmentKeyHash> attachments_;
};

} // namespace bg
