#include "skeleton/SkeletonDataReader.hpp"

#include <algorithm>
#include <climits>
#include <cmath>
#include <set>
#include <sstream>

namespace bg {

namespace {

std::string Quoted(std::string_view name) {
    return "'" + std::string(name) + "'";
}

std::string Join(std::initializer_list<std::string_view> names) {
    std::string joined;
    for (std::string_view name : names) {
        if (!joined.empty()) joined += ", ";
        joined += name;
    }
    return joined;
}

std::string Show(double value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

/// Fills in the corners of a region from its placement on the bone.
void PlaceCorners(RegionAttachment& region) {
    const float radians = region.rotation * Mathf::Deg2Rad;
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    const float hw = region.width / 2;
    const float hh = region.height / 2;
    const Vector2 local[4] = {{-hw, -hh}, {hw, -hh}, {hw, hh}, {-hw, hh}};
    for (int i = 0; i < 4; ++i)
        region.corners[i] = {region.x + local[i].x * c - local[i].y * s, region.y + local[i].x * s + local[i].y * c};
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

} // namespace

std::shared_ptr<SkeletonData> SkeletonDataReader::Read(std::string_view text) {
    const Json root = Parse(text);
    data_ = std::make_shared<SkeletonData>();
    data_->name = file_;
    if (!root.is_object()) Fail("", std::string("the file must hold one object, not ") + root.type_name());
    CheckFields(root, "", {"bones", "slots", "skins", "animations"});
    const Json* bones = Field(root, "bones");
    if (!bones) Fail("", "it has no bones");
    ReadBones(*bones);
    if (const Json* slots = Field(root, "slots")) ReadSlots(*slots);
    if (const Json* skins = Field(root, "skins")) ReadSkins(*skins);
    CheckSlotAttachments();
    if (const Json* animations = Field(root, "animations")) ReadAnimations(*animations);
    return std::move(data_);
}

SkeletonDataReader::Json SkeletonDataReader::Parse(std::string_view text) const {
    // The library keeps the last of two equal keys; a copied animation left with its old name would vanish
    // without a word, so repeated keys are refused while parsing.
    struct Level {
        std::set<std::string> keys;
        std::string key;
    };
    std::vector<Level> levels;
    auto onEvent = [&](int, nlohmann::ordered_json::parse_event_t event, Json& parsed) {
        using ParseEvent = nlohmann::ordered_json::parse_event_t;
        if (event == ParseEvent::object_start) {
            levels.emplace_back();
        } else if (event == ParseEvent::object_end) {
            if (!levels.empty()) levels.pop_back();
        } else if (event == ParseEvent::key && !levels.empty()) {
            std::string key = parsed.get<std::string>();
            if (!levels.back().keys.insert(key).second) {
                std::string where;
                for (std::size_t i = 0; i + 1 < levels.size(); ++i)
                    where += (where.empty() ? "" : " > ") + levels[i].key;
                Fail(where, "the key " + Quoted(key) + " appears twice");
            }
            levels.back().key = std::move(key);
        }
        return true;
    };
    try {
        return Json::parse(text.begin(), text.end(), onEvent, true, /*ignore_comments=*/true);
    } catch (const nlohmann::ordered_json::exception& e) {
        std::string what = e.what();
        const auto bracket = what.find("] ");
        Fail("", "not valid JSON: " + (bracket == std::string::npos ? what : what.substr(bracket + 2)));
    }
}

// --- bones ---------------------------------------------------------------------------------------------------

void SkeletonDataReader::ReadBones(const Json& bones) {
    if (!bones.is_array()) Fail("bones", "must be a list, not " + std::string(bones.type_name()));
    if (bones.empty()) Fail("bones", "the list is empty: a skeleton needs at least one bone");
    std::vector<BoneData> read;
    std::vector<std::string> parents;
    for (std::size_t i = 0; i < bones.size(); ++i) {
        const Json& bone = bones[i];
        const std::string index = "bones[" + std::to_string(i) + "]";
        CheckObject(bone, index);
        BoneData data;
        data.name = Name(bone, index);
        const std::string item = "bone " + Quoted(data.name);
        CheckFields(bone, item, {"name", "parent", "x", "y", "rotation", "length", "scaleX", "scaleY"});
        for (const BoneData& earlier : read) {
            if (earlier.name == data.name) Fail(item, "two bones have this name");
        }
        parents.push_back(Field(bone, "parent") ? Text(bone, "parent", item) : std::string());
        data.x = Number(bone, "x", 0, item);
        data.y = Number(bone, "y", 0, item);
        data.rotation = Number(bone, "rotation", 0, item);
        data.length = Number(bone, "length", 0, item, Range::NonNegative);
        data.scaleX = Number(bone, "scaleX", 1, item);
        data.scaleY = Number(bone, "scaleY", 1, item);
        read.push_back(std::move(data));
    }
    SortBones(read, parents);
}

void SkeletonDataReader::SortBones(std::vector<BoneData>& bones, const std::vector<std::string>& parents) {
    const int count = static_cast<int>(bones.size());
    std::vector<int> parentOf(bones.size(), -1);
    for (int i = 0; i < count; ++i) {
        if (parents[i].empty()) continue;
        auto found = std::find_if(bones.begin(), bones.end(), [&](const BoneData& b) { return b.name == parents[i]; });
        if (found == bones.end())
            Fail("bone " + Quoted(bones[i].name), "its parent " + Quoted(parents[i]) + " is not a bone");
        parentOf[i] = static_cast<int>(found - bones.begin());
    }
    // Parents first, otherwise in file order: each bone's world placement then needs only bones before it.
    // The chains are walked without recursion, so a long chain in a hostile file cannot exhaust the stack.
    enum Mark : char { Unseen, OnChain, Placed };
    std::vector<Mark> marks(bones.size(), Unseen);
    std::vector<int> order;
    std::vector<int> newIndex(bones.size(), -1);
    std::vector<int> chain;
    for (int start = 0; start < count; ++start) {
        chain.clear();
        for (int b = start; b >= 0 && marks[b] != Placed; b = parentOf[b]) {
            if (marks[b] == OnChain) {
                std::string loop;
                for (auto it = std::find(chain.begin(), chain.end(), b); it != chain.end(); ++it)
                    loop += bones[*it].name + " -> ";
                loop += bones[b].name;
                Fail("bone " + Quoted(bones[b].name), "its parents form a cycle: " + loop);
            }
            marks[b] = OnChain;
            chain.push_back(b);
        }
        for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
            marks[*it] = Placed;
            newIndex[*it] = static_cast<int>(order.size());
            order.push_back(*it);
        }
    }
    data_->bones.reserve(bones.size());
    for (int old : order) {
        data_->bones.push_back(std::move(bones[old]));
        data_->bones.back().parent = parentOf[old] < 0 ? -1 : newIndex[parentOf[old]];
    }
}

// --- slots and skins -----------------------------------------------------------------------------------------

void SkeletonDataReader::ReadSlots(const Json& slots) {
    if (!slots.is_array()) Fail("slots", "must be a list, not " + std::string(slots.type_name()));
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const Json& slot = slots[i];
        const std::string index = "slots[" + std::to_string(i) + "]";
        CheckObject(slot, index);
        SlotData data;
        data.name = Name(slot, index);
        const std::string item = "slot " + Quoted(data.name);
        CheckFields(slot, item, {"name", "bone", "attachment", "color"});
        if (data_->FindSlot(data.name) >= 0) Fail(item, "two slots have this name");
        if (!Field(slot, "bone")) Fail(item, "it names no bone");
        const std::string bone = Text(slot, "bone", item);
        data.bone = data_->FindBone(bone);
        if (data.bone < 0) Fail(item, "its bone " + Quoted(bone) + " is not a bone");
        if (Field(slot, "attachment")) data.attachment = Text(slot, "attachment", item);
        data.color = ColorField(slot, item);
        data_->slots.push_back(std::move(data));
    }
}

void SkeletonDataReader::ReadSkins(const Json& skins) {
    CheckObject(skins, "skins");
    data_->skins.reserve(skins.size());
    for (const auto& [skinName, slots] : skins.items()) {
        const std::string skinItem = "skin " + Quoted(skinName);
        if (skinName.empty()) Fail("skins", "a skin has an empty name");
        CheckObject(slots, skinItem);
        SkinData skin;
        skin.name = skinName;
        for (const auto& [slotName, attachments] : slots.items()) {
            const std::string slotItem = skinItem + ", slot " + Quoted(slotName);
            const int slot = data_->FindSlot(slotName);
            if (slot < 0) Fail(slotItem, "no such slot");
            CheckObject(attachments, slotItem);
            for (const auto& [attachmentName, attachment] : attachments.items()) {
                const std::string item = slotItem + ", attachment " + Quoted(attachmentName);
                if (attachmentName.empty()) Fail(slotItem, "an attachment has an empty name");
                CheckObject(attachment, item);
                CheckFields(attachment, item, {"x", "y", "rotation", "width", "height", "color", "image"});
                RegionAttachment region;
                region.name = attachmentName;
                region.image = Field(attachment, "image") ? Text(attachment, "image", item) : attachmentName;
                region.x = Number(attachment, "x", 0, item);
                region.y = Number(attachment, "y", 0, item);
                region.rotation = Number(attachment, "rotation", 0, item);
                region.width = RequiredNumber(attachment, "width", item, Range::NonNegative);
                region.height = RequiredNumber(attachment, "height", item, Range::NonNegative);
                region.color = ColorField(attachment, item);
                PlaceCorners(region);
                skin.attachments.push_back({slot, std::move(region)});
            }
        }
        data_->skins.push_back(std::move(skin));
    }
    data_->defaultSkin_ = data_->FindSkin(SkeletonData::DefaultSkinName);
}

void SkeletonDataReader::CheckSlotAttachments() {
    for (int i = 0; i < static_cast<int>(data_->slots.size()); ++i) {
        const SlotData& slot = data_->slots[i];
        if (!slot.attachment.empty() && !data_->FindAttachment(nullptr, i, slot.attachment))
            Fail("slot " + Quoted(slot.name), "its attachment " + Quoted(slot.attachment) + " is in no skin");
    }
}

// --- animations ----------------------------------------------------------------------------------------------

void SkeletonDataReader::ReadAnimations(const Json& animations) {
    CheckObject(animations, "animations");
    data_->animations.reserve(animations.size());
    for (const auto& [name, animation] : animations.items()) {
        if (name.empty()) Fail("animations", "an animation has an empty name");
        data_->animations.push_back(ReadAnimation(name, animation));
    }
}

AnimationData SkeletonDataReader::ReadAnimation(const std::string& name, const Json& animation) {
    const std::string item = "animation " + Quoted(name);
    CheckObject(animation, item);
    CheckFields(animation, item, {"duration", "events", "bones"});
    AnimationData data;
    data.name = name;
    float lastTime = 0;
    std::string lastItem;

    if (const Json* bones = Field(animation, "bones")) {
        CheckObject(*bones, item + ", bones");
        for (const auto& [boneName, lines] : bones->items()) {
            const std::string boneItem = item + ", bone " + Quoted(boneName);
            BoneTimeline timeline;
            timeline.bone = data_->FindBone(boneName);
            if (timeline.bone < 0) Fail(boneItem, "no such bone");
            CheckObject(lines, boneItem);
            CheckFields(lines, boneItem, {"rotate", "translate"});
            if (const Json* rotate = Field(lines, "rotate"))
                ReadKeys(*rotate, timeline.rotate, boneItem + ", rotate", false);
            if (const Json* translate = Field(lines, "translate"))
                ReadKeys(*translate, timeline.translate, boneItem + ", translate", true);
            for (const auto* keys : {&timeline.rotate, &timeline.translate}) {
                if (!keys->empty() && keys->back().time > lastTime) {
                    lastTime = keys->back().time;
                    lastItem = boneItem + (keys == &timeline.rotate ? ", rotate" : ", translate") + " key " +
                               std::to_string(keys->size() - 1);
                }
            }
            data.bones.push_back(std::move(timeline));
        }
    }

    if (const Json* events = Field(animation, "events")) {
        if (!events->is_array()) Fail(item + ", events", "must be a list, not " + std::string(events->type_name()));
        for (std::size_t i = 0; i < events->size(); ++i) {
            const Json& event = (*events)[i];
            std::string eventItem = item + ", event " + std::to_string(i);
            CheckObject(event, eventItem);
            KeyframeEvent key;
            key.name = Name(event, eventItem);
            eventItem += " " + Quoted(key.name);
            CheckFields(event, eventItem, {"time", "name", "int", "float", "string"});
            key.time = RequiredNumber(event, "time", eventItem, Range::NonNegative);
            key.intValue = Field(event, "int") ? Integer(event, "int", eventItem) : 0;
            key.floatValue = Number(event, "float", 0, eventItem);
            if (Field(event, "string")) key.stringValue = Text(event, "string", eventItem);
            if (!data.events.empty() && key.time < data.events.back().time)
                Fail(eventItem, "its time " + Show(key.time) + " comes before the previous event's " +
                                    Show(data.events.back().time) + ": list events in time order");
            if (key.time > lastTime) {
                lastTime = key.time;
                lastItem = eventItem;
            }
            data.events.push_back(std::move(key));
        }
    }

    data.duration =
        Field(animation, "duration") ? Number(animation, "duration", 0, item, Range::NonNegative) : lastTime;
    if (lastTime > data.duration)
        Fail(lastItem,
             "its time " + Show(lastTime) + " is after the end of the animation (" + Show(data.duration) + ")");
    return data;
}

void SkeletonDataReader::ReadKeys(const Json& keys, std::vector<BoneKey>& out, const std::string& item,
                                  bool translate) {
    if (!keys.is_array()) Fail(item, "must be a list of keys, not " + std::string(keys.type_name()));
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const Json& key = keys[i];
        const std::string keyItem = item + " key " + std::to_string(i);
        CheckObject(key, keyItem);
        BoneKey read;
        if (translate) {
            CheckFields(key, keyItem, {"time", "x", "y"});
            read.a = Number(key, "x", 0, keyItem);
            read.b = Number(key, "y", 0, keyItem);
        } else {
            CheckFields(key, keyItem, {"time", "angle"});
            read.a = RequiredNumber(key, "angle", keyItem, Range::Any);
        }
        read.time = RequiredNumber(key, "time", keyItem, Range::NonNegative);
        if (!out.empty() && read.time < out.back().time)
            Fail(keyItem, "its time " + Show(read.time) + " comes before the previous key's " + Show(out.back().time) +
                              ": list keys in time order");
        out.push_back(read);
    }
}

// --- fields --------------------------------------------------------------------------------------------------

void SkeletonDataReader::CheckObject(const Json& value, const std::string& item) {
    if (!value.is_object()) Fail(item, std::string("must be an object, not ") + value.type_name());
}

void SkeletonDataReader::CheckFields(const Json& object, const std::string& item,
                                     std::initializer_list<std::string_view> allowed) {
    for (const auto& [key, value] : object.items()) {
        if (std::find(allowed.begin(), allowed.end(), key) == allowed.end())
            Fail(item, "unknown field " + Quoted(key) + " (known: " + Join(allowed) + ")");
    }
}

const SkeletonDataReader::Json* SkeletonDataReader::Field(const Json& object, std::string_view key) const {
    auto found = object.find(key);
    return found == object.end() ? nullptr : &*found;
}

float SkeletonDataReader::Number(const Json& object, std::string_view key, float fallback, const std::string& item,
                                 Range range) {
    const Json* value = Field(object, key);
    if (!value) return fallback;
    const std::string field = Quoted(key);
    if (!value->is_number()) Fail(item, field + " must be a number, not " + value->type_name());
    const double number = value->get<double>();
    if (!std::isfinite(number) || std::fabs(number) > NumberLimit)
        Fail(item, field + " is out of range (" + Show(number) + ")");
    if (range == Range::NonNegative && number < 0) Fail(item, field + " is negative (" + Show(number) + ")");
    return static_cast<float>(number);
}

float SkeletonDataReader::RequiredNumber(const Json& object, std::string_view key, const std::string& item,
                                         Range range) {
    if (!Field(object, key)) Fail(item, "it has no " + Quoted(key));
    return Number(object, key, 0, item, range);
}

int SkeletonDataReader::Integer(const Json& object, std::string_view key, const std::string& item) {
    const Json& value = *Field(object, key);
    const std::string field = Quoted(key);
    if (!value.is_number_integer()) Fail(item, field + " must be a whole number, not " + value.dump());
    const bool fits = value.is_number_unsigned()
                          ? value.get<std::uint64_t>() <= static_cast<std::uint64_t>(INT_MAX)
                          : value.get<std::int64_t>() >= INT_MIN && value.get<std::int64_t>() <= INT_MAX;
    if (!fits) Fail(item, field + " is out of range (" + value.dump() + ")");
    return static_cast<int>(value.get<std::int64_t>());
}

std::string SkeletonDataReader::Text(const Json& object, std::string_view key, const std::string& item) {
    const Json& value = *Field(object, key);
    if (!value.is_string()) Fail(item, Quoted(key) + " must be a string, not " + value.type_name());
    return value.get<std::string>();
}

std::string SkeletonDataReader::Name(const Json& object, const std::string& item) {
    if (!Field(object, "name")) Fail(item, "it has no 'name'");
    std::string name = Text(object, "name", item);
    if (name.empty()) Fail(item, "its name is empty");
    return name;
}

Color SkeletonDataReader::ColorField(const Json& object, const std::string& item) {
    if (!Field(object, "color")) return Color::White();
    std::string text = Text(object, "color", item);
    std::string_view hex = text;
    if (!hex.empty() && hex.front() == '#') hex.remove_prefix(1);
    unsigned channels[4] = {255, 255, 255, 255};
    const bool sized = hex.size() == 6 || hex.size() == 8;
    for (std::size_t i = 0; sized && i < hex.size(); i += 2) {
        const int high = HexDigit(hex[i]);
        const int low = HexDigit(hex[i + 1]);
        if (high < 0 || low < 0) Fail(item, "'color' " + Quoted(text) + " is not hexadecimal RRGGBB or RRGGBBAA");
        channels[i / 2] = static_cast<unsigned>(high * 16 + low);
    }
    if (!sized) Fail(item, "'color' " + Quoted(text) + " is not hexadecimal RRGGBB or RRGGBBAA");
    return {channels[0] / 255.f, channels[1] / 255.f, channels[2] / 255.f, channels[3] / 255.f};
}

void SkeletonDataReader::Fail(const std::string& item, const std::string& problem) const {
    throw SkeletonDataError(file_, item, problem);
}

} // namespace bg
