/*
 * Parses skeleton JSON into a tree, then checks and converts that tree into SkeletonData, stopping
 * at the first fault with an exception. A SAX handler builds the tree and refuses repeated keys.
 * The reader then walks the tree in dependency order, since slots refer to bones, skins to slots,
 * and animations to bones. The result under construction is held in data_, which the reading steps
 * share and look names up in, so their order matters. A last pass combines bones, attachments and
 * keyed moves into one bound on how far the skeleton can reach. The small field readers at the end
 * do the type and range checks for the rest.
 */
#include "skeleton/SkeletonDataReader.hpp"

#include <algorithm>
#include <climits>
#include <cmath>
#include <sstream>
#include <unordered_set>

namespace bg {

namespace {

/// Names from the file are shown this long at most in items and messages, so building them costs the same
/// however long the names are.
constexpr std::size_t QuotedBytes = 48;
/// A cycle of parents is shown by this many of its bones at most.
constexpr std::size_t CycleBonesShown = 6;

std::string Quoted(std::string_view name) {
    return "'" + SkeletonDataError::Shortened(name, QuotedBytes) + "'";
}

std::string Join(std::initializer_list<std::string_view> names) {
    std::string joined;
    for (std::string_view name : names) {
        if (!joined.empty()) joined += ", ";
        joined += name;
    }
    return joined;
}

// Formats with the stream's default six significant digits, so a float widened to double still
// reads as written: 0.1f shows as 0.1, not 0.100000001490116. Two values that differ only beyond
// the sixth digit look the same in a message.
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

// Gives 0 to 15, or -1 for any other character, which ColorField tests for before it combines two
// digits.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

/// Builds the parsed document from the parser's events, appending each member as it comes: the library's own
/// builder looks every new key up among the object's earlier ones, which takes time growing with the square of
/// the object's size. The library would also keep the last of two equal keys, and a copied animation left with its
/// old name would vanish without a word, so repeated keys are refused here.
class DocumentBuilder {
public:
    using Json = nlohmann::ordered_json;

    // The names and signatures of the handlers from here to parse_error are those nlohmann's SAX
    // interface calls. Returning true lets the parse go on; returning false makes sax_parse stop
    // and return false.
    bool null() { return Add(nullptr); }
    bool boolean(bool value) { return Add(value); }
    bool number_integer(Json::number_integer_t value) { return Add(value); }
    bool number_unsigned(Json::number_unsigned_t value) { return Add(value); }
    bool number_float(Json::number_float_t value, const Json::string_t&) { return Add(value); }
    bool string(Json::string_t& value) { return Add(std::move(value)); }
    bool binary(Json::binary_t&) { return Refuse("", "binary values are not JSON"); }
    bool start_object(std::size_t) {
        // The new object is attached to its parent before it becomes the innermost one. Its Level
        // is pushed alongside, so levels_.back() belongs to the innermost open object.
        Open(Json::object());
        levels_.emplace_back();
        return true;
    }
    bool key(Json::string_t& key) {
        // The parser reports a key only directly inside an object, so the innermost open container
        // is an object here, and the typed reference holds.
        auto& members = open_.back()->get_ref<Json::object_t&>();
        if (Repeated(members, levels_.back(), key)) {
            // Where: the key being read in each enclosing object, outermost first.
            std::string where;
            // The innermost object is left out, because its repeated key is named in the problem
            // itself. In each enclosing object the last member is the one still being read, so its
            // key gives the path: a repeated key inside the "default" object of "skins" gives
            // "skins > default". Lists have no key and are skipped.
            for (std::size_t i = 0; i + 1 < open_.size(); ++i) {
                if (!open_[i]->is_object()) continue;
                const std::string& enclosing = open_[i]->get_ref<const Json::object_t&>().back().first;
                where += (where.empty() ? "" : " > ") + SkeletonDataError::Shortened(enclosing, QuotedBytes);
            }
            return Refuse(where, "the key " + Quoted(key) + " appears twice");
        }
        // The null is a placeholder that Place overwrites when the value arrives. Appending can
        // move the earlier members, so member_ is taken afresh from the new last one.
        members.emplace_back(std::move(key), nullptr);
        member_ = &members.back().second;
        return true;
    }
    bool end_object() {
        levels_.pop_back();
        open_.pop_back();
        return true;
    }
    // Lists get no Level, since they have no keys. That is why levels_ can be shorter than open_,
    // and why end_array pops only open_.
    bool start_array(std::size_t) {
        Open(Json::array());
        return true;
    }
    bool end_array() {
        open_.pop_back();
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception& e) {
        const std::string what = e.what();
        // The library starts its messages with a bracketed exception id. The text after the first
        // "] " is kept, or the whole message if there is no such mark.
        const auto bracket = what.find("] ");
        return Refuse("", "not valid JSON: " + (bracket == std::string::npos ? what : what.substr(bracket + 2)));
    }

    const std::string& Where() const { return where_; }
    const std::string& Problem() const { return problem_; }
    // Moves the tree out, so it is meant to be called once, after a parse that succeeded.
    Json TakeDocument() { return std::move(document_); }

private:
    /// Objects up to this size are searched member by member for a repeated key; larger ones keep a set.
    static constexpr std::size_t ScannedMembers = 16;
    struct Level {
        std::unordered_set<std::string> keys; // empty while the object is small
    };

    // Must run before the key is appended to members: for a large object the call itself records
    // the key in the set, and a key already there counts as a repeat.
    static bool Repeated(const Json::object_t& members, Level& level, const std::string& key) {
        // With 16 members already present, the seventeenth key is the first to take the set path.
        // The set is then filled once from those 16, and each later call adds its own key, so it
        // stays in step with the object without being rebuilt.
        if (members.size() < ScannedMembers)
            return std::any_of(members.begin(), members.end(), [&](const auto& member) { return member.first == key; });
        if (level.keys.empty()) {
            for (const auto& member : members)
                level.keys.insert(member.first);
        }
        return !level.keys.insert(key).second;
    }

    /// Puts a value where the document stands: the whole document, the next item of a list or the value of the
    /// key just read. Only the innermost open list or object grows, so pointers to the open ones stay good.
    Json* Place(Json&& value) {
        // Nothing is open only at the top level, so this value is the whole document. It can be a
        // bare number or string; Read is what insists on an object.
        if (open_.empty()) {
            document_ = std::move(value);
            return &document_;
        }
        Json& parent = *open_.back();
        if (parent.is_array()) {
            auto& items = parent.get_ref<Json::array_t&>();
            items.push_back(std::move(value));
            return &items.back();
        }
        *member_ = std::move(value);
        return member_;
    }
    bool Add(Json&& value) {
        Place(std::move(value));
        return true;
    }
    // Place runs first, while the parent is still the innermost container, and the pointer it
    // returns is where the new container now lives. Pushing a pointer to the moved-from argument
    // instead would leave later members with nowhere to go.
    void Open(Json&& container) { open_.push_back(Place(std::move(container))); }
    // Keeps the reason for Parse to report after the parser has stopped, as the handler has no
    // file name of its own to throw with.
    bool Refuse(std::string where, std::string problem) {
        where_ = std::move(where);
        problem_ = std::move(problem);
        return false;
    }

    Json document_;
    std::vector<Json*> open_;
    Json* member_ = nullptr;
    std::vector<Level> levels_;
    std::string where_;
    std::string problem_;
};

} // namespace

// Each step relies on the ones before it: ReadSlots looks up bones, ReadSkins looks up slots,
// CheckSlotAttachments needs the attachments indexed, and MeasureReach needs the bones, skins and
// keys complete. Only the bones are required; the other three sections may be left out.
std::shared_ptr<SkeletonData> SkeletonDataReader::Read(std::string_view text) {
    const Json root = Parse(text);
    // A fresh object for each call, so whatever a failed earlier read left in data_ is dropped
    // here and does not mix with this file's data.
    data_ = std::make_shared<SkeletonData>();
    data_->name = file_;
    if (!root.is_object()) Fail("", std::string("the file must hold one object, not ") + root.type_name());
    CheckFields(root, "", {"bones", "slots", "skins", "animations"});
    const Json* bones = Field(root, "bones");
    if (!bones) Fail("", "it has no bones");
    ReadBones(*bones);
    if (const Json* slots = Field(root, "slots")) ReadSlots(*slots);
    if (const Json* skins = Field(root, "skins")) ReadSkins(*skins);
    // Called outside the test for skins, so slots are checked even in a file that has no skins at
    // all.
    CheckSlotAttachments();
    if (const Json* animations = Field(root, "animations")) ReadAnimations(*animations);
    MeasureReach();
    // Hands over the reader's own reference, leaving data_ empty until the next Read.
    return std::move(data_);
}

SkeletonDataReader::Json SkeletonDataReader::Parse(std::string_view text) const {
    DocumentBuilder builder;
    // Strict parsing refuses anything but white space and comments after the document. Comments
    // are accepted although plain JSON has none.
    if (!Json::sax_parse(text.begin(), text.end(), &builder, Json::input_format_t::json, /*strict=*/true,
                         /*ignore_comments=*/true))
        Fail(builder.Where(), builder.Problem());
    return builder.TakeDocument();
}

// --- bones ---------------------------------------------------------------------------------------------------

void SkeletonDataReader::ReadBones(const Json& bones) {
    if (!bones.is_array()) Fail("bones", "must be a list, not " + std::string(bones.type_name()));
    if (bones.empty()) Fail("bones", "the list is empty: a skeleton needs at least one bone");
    std::vector<BoneData> read;
    read.reserve(bones.size()); // never moved while `byName` views the names
    // Runs parallel to read, by file index. Parents stay as names until every bone has been read,
    // because a bone may come before its parent in the file.
    std::vector<std::optional<std::string>> parents;
    std::unordered_map<std::string_view, int> byName;
    for (std::size_t i = 0; i < bones.size(); ++i) {
        const Json& bone = bones[i];
        // The position labels faults until the name is known; after that the item is called by its
        // name.
        const std::string index = "bones[" + std::to_string(i) + "]";
        CheckObject(bone, index);
        BoneData data;
        data.name = Name(bone, index);
        const std::string item = "bone " + Quoted(data.name);
        CheckFields(bone, item, {"name", "parent", "x", "y", "rotation", "length", "scaleX", "scaleY"});
        if (byName.contains(data.name)) Fail(item, "two bones have this name");
        // The presence test must come first, since Text dereferences the field without checking
        // for it.
        parents.push_back(Field(bone, "parent") ? std::optional(Text(bone, "parent", item)) : std::nullopt);
        data.x = Number(bone, "x", 0, item);
        data.y = Number(bone, "y", 0, item);
        data.rotation = Number(bone, "rotation", 0, item);
        data.length = Number(bone, "length", 0, item, Range::NonNegative);
        data.scaleX = Number(bone, "scaleX", 1, item);
        data.scaleY = Number(bone, "scaleY", 1, item);
        read.push_back(std::move(data));
        // The key views the string in its final place in read, not the local one that was just
        // moved from.
        byName.emplace(read.back().name, static_cast<int>(i));
    }
    SortBones(read, parents, byName);
}

// Turns parent names into indices, puts parents before their children and moves the bones into
// data_, rewriting each parent index to the new order. The names in bones are moved away, so
// byName must not be used after this call.
void SkeletonDataReader::SortBones(std::vector<BoneData>& bones, const std::vector<std::optional<std::string>>& parents,
                                   const std::unordered_map<std::string_view, int>& byName) {
    const int count = static_cast<int>(bones.size());
    std::vector<int> parentOf(bones.size(), -1);
    for (int i = 0; i < count; ++i) {
        if (!parents[i]) continue;
        auto found = byName.find(*parents[i]);
        if (found == byName.end())
            Fail("bone " + Quoted(bones[i].name), "its parent " + Quoted(*parents[i]) + " is not a bone");
        parentOf[i] = found->second;
    }
    // Parents first, otherwise in file order: each bone's world placement then needs only bones before it.
    // The chains are walked without recursion, so a long chain in a hostile file cannot exhaust the stack.
    enum Mark : char { Unseen, OnChain, Placed };
    std::vector<Mark> marks(bones.size(), Unseen);
    std::vector<int> order;
    std::vector<int> newIndex(bones.size(), -1);
    std::vector<int> chain;
    // Climbs from each bone to the first placed ancestor or the root, then places the chain from
    // the top down. If bone 0 has parent 1, and bones 1 and 2 are roots, the chain from 0 is [0,
    // 1], so order becomes 1, 0, 2 and newIndex becomes 1, 0, 2. Each bone joins a chain once, so
    // the work grows linearly with the number of bones.
    for (int start = 0; start < count; ++start) {
        chain.clear();
        for (int b = start; b >= 0 && marks[b] != Placed; b = parentOf[b]) {
            // Every finished chain is marked Placed, so an OnChain bone can only belong to the
            // present chain: the climb has come back to itself. A bone that is its own parent is
            // caught here on the second step.
            if (marks[b] == OnChain) FailCycle(bones, chain, b);
            marks[b] = OnChain;
            chain.push_back(b);
        }
        for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
            marks[*it] = Placed;
            newIndex[*it] = static_cast<int>(order.size());
            order.push_back(*it);
        }
    }
    data_->bones.reserve(bones.size()); // never moved while the name index views the names
    for (int old : order) {
        data_->bones.push_back(std::move(bones[old]));
        // The parent index must be translated, since parentOf holds file positions. The result is
        // -1 for a root and otherwise less than the bone's own index, which MeasureReach depends
        // on.
        data_->bones.back().parent = parentOf[old] < 0 ? -1 : newIndex[parentOf[old]];
        data_->bonesByName_.emplace(data_->bones.back().name, static_cast<int>(data_->bones.size()) - 1);
    }
}

void SkeletonDataReader::FailCycle(const std::vector<BoneData>& bones, const std::vector<int>& chain, int repeated) {
    // The climb may have begun below the cycle, so the bones before the repeated one are dropped.
    // For the chain [t, a, b, c] that returns to a, the text is "a -> b -> c -> a". A cycle of ten
    // bones shows six names, then "... (10 bones)", then the first name again.
    const auto first = std::find(chain.begin(), chain.end(), repeated);
    const auto length = static_cast<std::size_t>(chain.end() - first);
    std::string loop;
    for (auto it = first; it != chain.end() && it - first < static_cast<std::ptrdiff_t>(CycleBonesShown); ++it)
        loop += SkeletonDataError::Shortened(bones[*it].name, QuotedBytes) + " -> ";
    if (length > CycleBonesShown) loop += "... (" + std::to_string(length) + " bones) -> ";
    loop += SkeletonDataError::Shortened(bones[repeated].name, QuotedBytes);
    Fail("bone " + Quoted(bones[repeated].name), "its parents form a cycle: " + loop);
}

// --- slots and skins -----------------------------------------------------------------------------------------

void SkeletonDataReader::ReadSlots(const Json& slots) {
    if (!slots.is_array()) Fail("slots", "must be a list, not " + std::string(slots.type_name()));
    data_->slots.reserve(slots.size()); // never moved while the name index views the names
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const Json& slot = slots[i];
        const std::string index = "slots[" + std::to_string(i) + "]";
        CheckObject(slot, index);
        SlotData data;
        data.name = Name(slot, index);
        const std::string item = "slot " + Quoted(data.name);
        CheckFields(slot, item, {"name", "bone", "attachment", "color"});
        // Sees the slots added so far, which is why each slot is entered in the name index as soon
        // as it is stored.
        if (data_->FindSlot(data.name) >= 0) Fail(item, "two slots have this name");
        if (!Field(slot, "bone")) Fail(item, "it names no bone");
        const std::string bone = Text(slot, "bone", item);
        data.bone = data_->FindBone(bone);
        if (data.bone < 0) Fail(item, "its bone " + Quoted(bone) + " is not a bone");
        if (Field(slot, "attachment")) data.attachment = Text(slot, "attachment", item);
        data.color = ColorField(slot, item);
        data_->slots.push_back(std::move(data));
        data_->slotsByName_.emplace(data_->slots.back().name, static_cast<int>(i));
    }
}

// Skins are nested objects: skin name, then slot name, then attachment name. The parser has
// already refused repeated keys, so no name can occur twice at the same level.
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
                // Without an image field, the attachment's own name serves as the image name.
                region.image = Field(attachment, "image") ? Text(attachment, "image", item) : attachmentName;
                region.x = Number(attachment, "x", 0, item);
                region.y = Number(attachment, "y", 0, item);
                region.rotation = Number(attachment, "rotation", 0, item);
                // Width and height have no default and must be present, but zero is accepted.
                region.width = RequiredNumber(attachment, "width", item, Range::NonNegative);
                region.height = RequiredNumber(attachment, "height", item, Range::NonNegative);
                region.color = ColorField(attachment, item);
                // Has to follow the placement and size fields above, and MeasureReach later reads
                // the corners it fills in.
                PlaceCorners(region);
                skin.attachments.push_back({slot, std::move(region)});
            }
        }
        data_->skins.push_back(std::move(skin));
    }
    data_->defaultSkin_ = data_->FindSkin(SkeletonData::DefaultSkinName);
    // Indexed once every skin is in place, so the attachments the index points at never move again.
    for (std::size_t skin = 0; skin < data_->skins.size(); ++skin) {
        // The loop variable must stay a reference: the index stores the address of entry.region,
        // and a copy would be gone after the iteration.
        for (const SkinAttachment& entry : data_->skins[skin].attachments) {
            const std::string_view name = entry.region.name;
            data_->attachments_.emplace(SkeletonData::AttachmentKey{static_cast<int>(skin), entry.slot, name},
                                        &entry.region);
            data_->attachments_.emplace(SkeletonData::AttachmentKey{SkeletonData::AnySkin, entry.slot, name},
                                        &entry.region); // kept only for the first skin that has it
        }
    }
}

void SkeletonDataReader::CheckSlotAttachments() {
    for (int i = 0; i < static_cast<int>(data_->slots.size()); ++i) {
        const SlotData& slot = data_->slots[i];
        // An empty attachment name passes unchecked. Any other name has to be found for this very
        // slot; an attachment of that name under another slot is not enough.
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

// Keeps the latest time seen among keys and events, with a label for where it was, so that the
// duration can be derived or checked at the end.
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
                // Looking at the last key is enough, because ReadKeys refuses keys that go back in
                // time. On a tie the earlier label stays, so a late time is blamed on the first
                // item that reached it.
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
            // The name is read before the field check so that a complaint about an unknown field
            // can already give the event's name as well as its number.
            key.name = Name(event, eventItem);
            eventItem += " " + Quoted(key.name);
            CheckFields(event, eventItem, {"time", "name", "int", "float", "string"});
            key.time = RequiredNumber(event, "time", eventItem, Range::NonNegative);
            key.intValue = Field(event, "int") ? Integer(event, "int", eventItem) : 0;
            key.floatValue = Number(event, "float", 0, eventItem);
            if (Field(event, "string")) key.stringValue = Text(event, "string", eventItem);
            // Events may share a time; only a step backwards is refused.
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

    // With keys ending at 1.5 and an event at 2, a missing duration becomes 2, a given 3 stays 3,
    // and a given 1.8 fails below, naming the event. An animation with no keys, no events and no
    // duration gets 0.
    data.duration =
        Field(animation, "duration") ? Number(animation, "duration", 0, item, Range::NonNegative) : lastTime;
    if (lastTime > data.duration)
        Fail(lastItem,
             "its time " + Show(lastTime) + " is after the end of the animation (" + Show(data.duration) + ")");
    return data;
}

// Serves both kinds of timeline: a translate key stores x in a and y in b, while a rotate key
// stores its angle in a and leaves b as BoneKey sets it up. A missing x or y counts as 0, but an
// angle must be given.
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
        // Times are compared after rounding to float, as they are stored. Equal times are allowed.
        if (!out.empty() && read.time < out.back().time)
            Fail(keyItem, "its time " + Show(read.time) + " comes before the previous key's " + Show(out.back().time) +
                              ": list keys in time order");
        out.push_back(read);
    }
}

// --- poses ---------------------------------------------------------------------------------------------------

void SkeletonDataReader::MeasureReach() {
    // Bounds over every pose: a turn keeps lengths, so a bone's frame stretches lengths at most by the product of
    // the larger scale of each bone up its chain, and its origin lies within its parent's bound plus the parent's
    // stretch times its own offset, keyed moves included. Scales are never keyed.
    const std::size_t count = data_->bones.size();
    std::vector<double> moveX(count, 0), moveY(count, 0), picture(count, 0);
    for (const AnimationData& animation : data_->animations) {
        for (const BoneTimeline& timeline : animation.bones) {
            for (const BoneKey& key : timeline.translate) {
                // The largest move in either direction is kept for each axis, over all animations,
                // because a negative move can carry the bone just as far.
                moveX[timeline.bone] = std::max(moveX[timeline.bone], std::fabs(double{key.a}));
                moveY[timeline.bone] = std::max(moveY[timeline.bone], std::fabs(double{key.b}));
            }
        }
    }
    for (const SkinData& skin : data_->skins) {
        for (const SkinAttachment& entry : skin.attachments) {
            // Attachments of every skin count toward the bone that carries their slot, as any of
            // them might be shown.
            double& furthest = picture[data_->slots[entry.slot].bone];
            for (const Vector2& corner : entry.region.corners)
                furthest = std::max(furthest, std::hypot(double{corner.x}, double{corner.y}));
        }
    }
    std::vector<double> stretch(count), origin(count);
    double reach = 0;
    // A single forward pass is enough, because SortBones put each parent before its children, so
    // stretch[parent] and origin[parent] are already filled in.
    for (std::size_t i = 0; i < count; ++i) {
        const BoneData& bone = data_->bones[i];
        const double scale = std::max(std::fabs(double{bone.scaleX}), std::fabs(double{bone.scaleY}));
        const double offset = std::hypot(std::fabs(double{bone.x}) + moveX[i], std::fabs(double{bone.y}) + moveY[i]);
        const int parent = bone.parent;
        stretch[i] = parent < 0 ? scale : stretch[parent] * scale;
        origin[i] = parent < 0 ? offset : origin[parent] + stretch[parent] * offset;
        const double furthest = origin[i] + stretch[i] * picture[i];
        // Applies to bones without attachments too, since their children build on these values. A
        // parent that passed is within the limit, so the products here stay far inside the range
        // of a double.
        if (stretch[i] > PoseLimit || furthest > PoseLimit)
            Fail("bone " + Quoted(bone.name), "its scales and offsets, with its parents', can pose it beyond " +
                                                  Show(PoseLimit) + " units from the origin");
        // Only bones with something to draw widen the reach, so it stays 0 when no attachment has
        // a corner away from its bone's origin.
        if (picture[i] > 0) reach = std::max(reach, furthest);
    }
    data_->reach = static_cast<float>(reach);
}

// --- fields --------------------------------------------------------------------------------------------------

void SkeletonDataReader::CheckObject(const Json& value, const std::string& item) {
    if (!value.is_object()) Fail(item, std::string("must be an object, not ") + value.type_name());
}

// Refuses any name that is not listed, so a misspelt optional field is reported instead of quietly
// falling back to its default. A new field must therefore be added to its caller's list as well as
// read.
void SkeletonDataReader::CheckFields(const Json& object, const std::string& item,
                                     std::initializer_list<std::string_view> allowed) {
    for (const auto& [key, value] : object.items()) {
        if (std::find(allowed.begin(), allowed.end(), key) == allowed.end())
            Fail(item, "unknown field " + Quoted(key) + " (known: " + Join(allowed) + ")");
    }
}

// Returns null only when the key is absent. A field written as null is present and goes on to fail
// the type check of whichever reader takes it. The pointer leads into the parsed tree and is good
// only while that tree lives.
const SkeletonDataReader::Json* SkeletonDataReader::Field(const Json& object, std::string_view key) const {
    auto found = object.find(key);
    return found == object.end() ? nullptr : &*found;
}

// Accepts whole and fractional numbers alike. The checks are made on the double, before narrowing
// to float, and a value of exactly NumberLimit still passes. The fallback is returned as it is,
// without a range check.
float SkeletonDataReader::Number(const Json& object, std::string_view key, float fallback, const std::string& item,
                                 Range range) {
    const Json* value = Field(object, key);
    if (!value) return fallback;
    if (!value->is_number()) Fail(item, Quoted(key) + " must be a number, not " + value->type_name());
    const double number = value->get<double>();
    if (!std::isfinite(number) || std::fabs(number) > NumberLimit)
        Fail(item, Quoted(key) + " is out of range (" + Show(number) + ")");
    if (range == Range::NonNegative && number < 0) Fail(item, Quoted(key) + " is negative (" + Show(number) + ")");
    return static_cast<float>(number);
}

float SkeletonDataReader::RequiredNumber(const Json& object, std::string_view key, const std::string& item,
                                         Range range) {
    // Tested first so that a missing field is reported; the 0 passed below is then never used.
    if (!Field(object, key)) Fail(item, "it has no " + Quoted(key));
    return Number(object, key, 0, item, range);
}

// The field must exist, since it is dereferenced at once. A number written with a fraction, such
// as 1.0, is refused even though its value is whole.
int SkeletonDataReader::Integer(const Json& object, std::string_view key, const std::string& item) {
    const Json& value = *Field(object, key);
    if (!value.is_number_integer()) Fail(item, Quoted(key) + " must be a whole number, not " + value.dump());
    // The parser stores non-negative whole numbers as unsigned, so each kind is compared in its
    // own type. 3000000000 is above INT_MAX and fails in the unsigned branch, where a cast to a
    // narrower type first could have hidden it.
    const bool fits = value.is_number_unsigned()
                          ? value.get<std::uint64_t>() <= static_cast<std::uint64_t>(INT_MAX)
                          : value.get<std::int64_t>() >= INT_MIN && value.get<std::int64_t>() <= INT_MAX;
    if (!fits) Fail(item, Quoted(key) + " is out of range (" + value.dump() + ")");
    return static_cast<int>(value.get<std::int64_t>());
}

// Like Integer, needs the field to be present; callers test with Field first.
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

// Gives white when the field is absent. "#FF8000" loses its '#', yields the pairs 255, 128 and 0,
// and becomes about (1, 0.502, 0, 1).
Color SkeletonDataReader::ColorField(const Json& object, const std::string& item) {
    if (!Field(object, "color")) return Color::White();
    std::string text = Text(object, "color", item);
    std::string_view hex = text;
    if (!hex.empty() && hex.front() == '#') hex.remove_prefix(1);
    // Alpha starts at 255, so a colour of six digits comes out opaque; eight digits overwrite it.
    unsigned channels[4] = {255, 255, 255, 255};
    const bool sized = hex.size() == 6 || hex.size() == 8;
    // An accepted length is even, so hex[i + 1] stays within the text. With any other length the
    // loop does not run, and the fault is reported after it.
    for (std::size_t i = 0; sized && i < hex.size(); i += 2) {
        const int high = HexDigit(hex[i]);
        const int low = HexDigit(hex[i + 1]);
        if (high < 0 || low < 0) Fail(item, "'color' " + Quoted(text) + " is not hexadecimal RRGGBB or RRGGBBAA");
        channels[i / 2] = static_cast<unsigned>(high * 16 + low);
    }
    if (!sized) Fail(item, "'color' " + Quoted(text) + " is not hexadecimal RRGGBB or RRGGBBAA");
    return {channels[0] / 255.f, channels[1] / 255.f, channels[2] / 255.f, channels[3] / 255.f};
}

// Adds the file name to every fault the reader reports. It never returns, and callers count on
// that: they go on to use the value they have just checked with no else branch.
void SkeletonDataReader::Fail(const std::string& item, const std::string& problem) const {
    throw SkeletonDataError(file_, item, problem);
}

} // namespace bg
