#pragma once

#include "skeleton/SkeletonData.hpp"

#include <nlohmann/json.hpp>

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace bg {

/// Turns the text of one skeleton file into checked skeleton data. Every fault throws SkeletonDataError naming
/// the file and the item, so a bad file is reported, never half-used.
class SkeletonDataReader {
public:
    explicit SkeletonDataReader(std::string file) : file_(std::move(file)) {}
    std::shared_ptr<SkeletonData> Read(std::string_view text);

    /// Numbers beyond this size are refused: no skeleton needs them, and they would overflow floats.
    static constexpr double NumberLimit = 1e6;
    /// Nor may numbers within it combine, through a chain of scales and offsets, into a pose that reaches further
    /// from the origin, or a bone frame that stretches lengths more than this many times.
    static constexpr double PoseLimit = NumberLimit;

private:
    using Json = nlohmann::ordered_json;
    enum class Range { Any, NonNegative };

    Json Parse(std::string_view text) const;
    void ReadBones(const Json& bones);
    void SortBones(std::vector<BoneData>& bones, const std::vector<std::optional<std::string>>& parents,
                   const std::unordered_map<std::string_view, int>& byName);
    [[noreturn]] void FailCycle(const std::vector<BoneData>& bones, const std::vector<int>& chain, int repeated);
    void ReadSlots(const Json& slots);
    void ReadSkins(const Json& skins);
    void ReadAnimations(const Json& animations);
    AnimationData ReadAnimation(const std::string& name, const Json& animation);
    void ReadKeys(const Json& keys, std::vector<BoneKey>& out, const std::string& item, bool translate);
    void CheckSlotAttachments();
    void MeasureReach();

    // Field readers: each fails with the item's name when the field has the wrong type or value.
    void CheckFields(const Json& object, const std::string& item, std::initializer_list<std::string_view> allowed);
    void CheckObject(const Json& value, const std::string& item);
    const Json* Field(const Json& object, std::string_view key) const;
    float Number(const Json& object, std::string_view key, float fallback, const std::string& item,
                 Range range = Range::Any);
    float RequiredNumber(const Json& object, std::string_view key, const std::string& item, Range range);
    int Integer(const Json& object, std::string_view key, const std::string& item);
    std::string Text(const Json& object, std::string_view key, const std::string& item);
    std::string Name(const Json& object, const std::string& item);
    Color ColorField(const Json& object, const std::string& item);
    [[noreturn]] void Fail(const std::string& item, const std::string& problem) const;

    std::string file_;
    std::shared_ptr<SkeletonData> data_;
};

} // namespace bg
