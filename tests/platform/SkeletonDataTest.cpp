/*
 * Feeds skeleton JSON to the loader and checks both outcomes: an error that names the file, the
 * broken item and the problem, or data whose bones, slots, skins and animations can be looked up.
 * Small rows hold one mistake each, while generated rows use 100000 items or names of a megabyte,
 * where slow lookups and overlong messages show. The last tests run in the engine fixture and load
 * from disk, directly by path and through a component.
 */
#include "platform/skeleton/SkeletonData.hpp"
#include "platform/skeleton/Skeleton.hpp"
#include "platform/skeleton/SkeletonAnimation.hpp"
#include "tests/support/EngineHarness.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

namespace bg {
namespace {

using test::EngineTest;

// The item must equal the error's Item() exactly, and is empty when the fault lies with the file
// as a whole. The problem need only occur somewhere in the message.
struct BrokenFile {
    const char* name;
    const char* text;
    const char* item;
    const char* problem;
};
void PrintTo(const BrokenFile& row, std::ostream* out) {
    *out << row.name;
}

class SkeletonDataErrors : public ::testing::TestWithParam<BrokenFile> {};

TEST_P(SkeletonDataErrors, NameTheFileAndTheBrokenItem) {
    const BrokenFile& row = GetParam();
    try {
        SkeletonData::LoadFromText(row.text, "broken.json");
        // Reached only when nothing was thrown. An exception of another type passes the catch
        // below and is reported by GoogleTest as a failure.
        ADD_FAILURE() << "loaded a broken file";
    } catch (const SkeletonDataError& e) {
        EXPECT_EQ(e.File(), "broken.json");
        EXPECT_EQ(e.Item(), row.item);
        EXPECT_NE(std::string(e.what()).find(row.problem), std::string::npos) << e.what();
        // Searching backwards from position 0 can match only at the very start, so this tests for
        // a prefix.
        EXPECT_EQ(std::string(e.what()).rfind("broken.json: ", 0), 0u) << e.what();
    }
}

// Fields without the enclosing braces, for rows that need valid parts around their one mistake.
// They are macros because a row joins them to its own text as adjacent string literals, which
// named constants would not allow.
#define BONES R"("bones": [ { "name": "root" }, { "name": "arm", "parent": "root" } ])"
#define SLOTS R"("slots": [ { "name": "hand", "bone": "arm", "attachment": "fist" } ])"
#define SKINS R"("skins": { "default": { "hand": { "fist": { "width": 1, "height": 1 } } } })"

// The range rows turn on sums and products, not on single values. Scales of 1e6 on b0 and b1
// already multiply to 1e12, so b1 is named, long before b6 with its offset. A picture 1 wide on a
// bone at 1e6 reaches half a unit past the limit. An arm at 5e5 with a keyed move of 6e5 comes to
// 1.1e6, though each number alone is within it. In the cycle row the root is sound, and the
// message starts from "a", the first bone of the loop.
INSTANTIATE_TEST_SUITE_P(
    Table, SkeletonDataErrors,
    ::testing::Values(
        BrokenFile{"NotJson", "{ \"bones\": [", "", "not valid JSON"},
        BrokenFile{"NotAnObject", "[]", "", "must hold one object, not array"},
        BrokenFile{"NoBones", "{}", "", "it has no bones"},
        BrokenFile{"EmptyBones", R"({ "bones": [] })", "bones", "at least one bone"},
        BrokenFile{"UnknownField", R"({ "bones": [ { "name": "root", "rotaton": 3 } ] })", "bone 'root'",
                   "unknown field 'rotaton'"},
        BrokenFile{"NumberAsText", R"({ "bones": [ { "name": "root", "x": "1" } ] })", "bone 'root'",
                   "'x' must be a number, not string"},
        BrokenFile{"NumberTooLarge", R"({ "bones": [ { "name": "root", "y": 1e30 } ] })", "bone 'root'",
                   "'y' is out of range"},
        BrokenFile{"NegativeLength", R"({ "bones": [ { "name": "root", "length": -1 } ] })", "bone 'root'",
                   "'length' is negative"},
        BrokenFile{"NamelessBone", R"({ "bones": [ { "x": 1 } ] })", "bones[0]", "it has no 'name'"},
        BrokenFile{"DuplicateBone", R"({ "bones": [ { "name": "a" }, { "name": "a" } ] })", "bone 'a'",
                   "two bones have this name"},
        BrokenFile{"MissingParent", R"({ "bones": [ { "name": "arm", "parent": "body" } ] })", "bone 'arm'",
                   "its parent 'body' is not a bone"},
        BrokenFile{"EmptyParent", R"({ "bones": [ { "name": "root" }, { "name": "arm", "parent": "" } ] })",
                   "bone 'arm'", "its parent '' is not a bone"},
        BrokenFile{"SelfParent", R"({ "bones": [ { "name": "arm", "parent": "arm" } ] })", "bone 'arm'",
                   "cycle: arm -> arm"},
        BrokenFile{"ParentCycle",
                   R"({ "bones": [ { "name": "root" }, { "name": "a", "parent": "b" },
                                   { "name": "b", "parent": "c" }, { "name": "c", "parent": "a" } ] })",
                   "bone 'a'", "cycle: a -> b -> c -> a"},
        BrokenFile{"ScalesBeyondFloats", // seven of them would multiply past the largest float
                   R"({ "bones": [ { "name": "b0", "scaleX": 1e6 }, { "name": "b1", "parent": "b0", "scaleX": 1e6 },
                                   { "name": "b2", "parent": "b1", "scaleX": 1e6 },
                                   { "name": "b3", "parent": "b2", "scaleX": 1e6 },
                                   { "name": "b4", "parent": "b3", "scaleX": 1e6 },
                                   { "name": "b5", "parent": "b4", "scaleX": 1e6 },
                                   { "name": "b6", "parent": "b5", "scaleX": 1e6, "x": 1 } ] })",
                   "bone 'b1'", "can pose it beyond 1e+06 units"},
        BrokenFile{"PictureBeyondTheLimit",
                   R"({ "bones": [ { "name": "root", "x": 1e6 } ], "slots": [ { "name": "s", "bone": "root" } ],
                        "skins": { "default": { "s": { "a": { "width": 1, "height": 1 } } } } })",
                   "bone 'root'", "can pose it beyond 1e+06 units"},
        BrokenFile{"KeyedMoveBeyondTheLimit",
                   R"({ "bones": [ { "name": "root" }, { "name": "arm", "parent": "root", "x": 5e5 } ],
                        "animations": { "run": { "bones": { "arm": { "translate": [ { "time": 0, "x": 6e5 } ] } } } } })",
                   "bone 'arm'", "can pose it beyond 1e+06 units"},
        BrokenFile{"SlotOnUnknownBone",
                   R"({ "bones": [ { "name": "root" } ], "slots": [ { "name": "s", "bone": "x" } ] })", "slot 's'",
                   "its bone 'x' is not a bone"},
        BrokenFile{"SlotAttachmentInNoSkin", "{ " BONES ", " SLOTS " }", "slot 'hand'",
                   "its attachment 'fist' is in no skin"},
        BrokenFile{"SkinOfUnknownSlot",
                   R"({ "bones": [ { "name": "root" } ], "skins": { "default": { "foot": {} } } })",
                   "skin 'default', slot 'foot'", "no such slot"},
        BrokenFile{"AttachmentWithoutSize",
                   R"({ "bones": [ { "name": "root" } ], "slots": [ { "name": "s", "bone": "root" } ],
                        "skins": { "default": { "s": { "a": { "width": 1 } } } } })",
                   "skin 'default', slot 's', attachment 'a'", "it has no 'height'"},
        BrokenFile{
            "BadColour",
            R"({ "bones": [ { "name": "root" } ], "slots": [ { "name": "s", "bone": "root", "color": "red" } ] })",
            "slot 's'", "'color' 'red' is not hexadecimal"},
        BrokenFile{"AnimationOfUnknownBone", "{ " BONES R"(, "animations": { "run": { "bones": { "tail": {} } } } })",
                   "animation 'run', bone 'tail'", "no such bone"},
        BrokenFile{"NegativeEventTime",
                   "{ " BONES R"(, "animations": { "attack": { "events": [ { "time": -0.2, "name": "hit" } ] } } })",
                   "animation 'attack', event 0 'hit'", "'time' is negative"},
        BrokenFile{
            "NegativeKeyTime",
            "{ " BONES
            R"(, "animations": { "run": { "bones": { "arm": { "rotate": [ { "time": -1, "angle": 5 } ] } } } } })",
            "animation 'run', bone 'arm', rotate key 0", "'time' is negative"},
        BrokenFile{"KeysOutOfOrder", "{ " BONES R"(, "animations": { "run": { "bones": { "arm": { "translate": [
                        { "time": 0.4, "x": 1 }, { "time": 0.2 } ] } } } } })",
                   "animation 'run', bone 'arm', translate key 1", "comes before the previous key's 0.4"},
        BrokenFile{
            "EventAfterTheEnd",
            "{ " BONES
            R"(, "animations": { "attack": { "duration": 0.5, "events": [ { "time": 0.7, "name": "hit" } ] } } })",
            "animation 'attack', event 0 'hit'", "after the end of the animation (0.5)"},
        BrokenFile{"EventIntNotWhole",
                   "{ " BONES
                   R"(, "animations": { "attack": { "events": [ { "time": 0, "name": "hit", "int": 1.5 } ] } } })",
                   "animation 'attack', event 0 'hit'", "'int' must be a whole number"},
        BrokenFile{"AnimationNamedTwice", "{ " BONES R"(, "animations": { "run": {}, "run": {} } })", "animations",
                   "the key 'run' appears twice"},
        BrokenFile{"WrongShape", "{ " BONES R"(, "animations": [ "run" ] })", "animations",
                   "must be an object, not array"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(SkeletonDataTest, ReadsCommentsAnyBoneOrderAndDefaults) {
    // Inside a raw string the // line is part of the text, so the loader itself has to skip it.
    auto data = SkeletonData::LoadFromText(R"(
        // Children may come before their parents.
        { "bones": [ { "name": "hand", "parent": "arm", "x": 1 }, { "name": "arm", "parent": "root", "rotation": 90 },
                     { "name": "root" } ],
          "slots": [ { "name": "hand", "bone": "hand", "attachment": "fist" } ],
          "skins": { "default": { "hand": { "fist": { "width": 0.5, "height": 0.25 } } } },
          "animations": { "wave": { "events": [ { "time": 0.75, "name": "hello" } ],
                                    "bones": { "arm": { "rotate": [ { "time": 0, "angle": 0 }, { "time": 0.5, "angle": 30 } ] } } } } })",
                                           "inline.json");
    // The lines below index into the vector, so a wrong count stops the test here.
    ASSERT_EQ(data->bones.size(), 3u);
    // Bones are stored parents first whatever order the file has: hand, arm, root is loaded as
    // root, arm, hand. A single pass by index therefore meets each parent before its children.
    EXPECT_EQ(data->bones[0].name, "root");
    EXPECT_EQ(data->bones[data->FindBone("arm")].parent, data->FindBone("root"));
    EXPECT_LT(data->FindBone("arm"), data->FindBone("hand"));
    EXPECT_EQ(data->slots[0].bone, data->FindBone("hand"));
    EXPECT_EQ(data->slots[0].color, Color::White());
    const AnimationData& wave = *data->FindAnimation("wave");
    // The file gives no duration, so the latest time in the animation counts: the event at 0.75
    // comes after the last rotate key at 0.5.
    EXPECT_FLOAT_EQ(wave.duration, 0.75f); // the last event's time
    EXPECT_EQ(wave.events[0].intValue, 0);
    EXPECT_EQ(wave.events[0].stringValue, "");
    // The attachment names no image and so takes its own name as one. The 0 is the slot's index.
    EXPECT_EQ(data->DefaultSkin()->Find(0, "fist")->image, "fist");
}

/// Files far larger than the game's, as a hostile or careless editor might write them: each loads, or is refused
/// with a short message, in time that grows with its size. Comparing every name with every earlier one runs past
/// the tests' time limit on these under the sanitizers.
struct LargeFile {
    const char* name;
    // A function instead of a finished string, so that the megabytes are built only when the row
    // runs and not while the table is being registered.
    std::function<std::string()> text;
    const char* problem; // null: the file loads
};
void PrintTo(const LargeFile& row, std::ostream* out) {
    *out << row.name;
}

// At this count, comparing each name with all earlier ones takes about 5 billion comparisons.
constexpr int LargeCount = 100000;
// Upper bound for a whole error message, even where the names it speaks of are a megabyte long.
constexpr std::size_t ShortMessageBytes = 512;

/// `count` items made by `item` from their index, separated by commas.
std::string List(int count, const std::function<std::string(int)>& item) {
    std::string list;
    for (int i = 0; i < count; ++i)
        list += (i == 0 ? "" : ",") + item(i);
    return list;
}
// An empty parent leaves the field out, which makes the bone a root. Writing "parent":"" instead
// would be refused, as the EmptyParent row shows. Names go in unescaped, so they must not hold
// quotes or backslashes.
std::string Bone(const std::string& name, const std::string& parent) {
    return R"({"name":")" + name + '"' + (parent.empty() ? "" : R"(,"parent":")" + parent + '"') + "}";
}
std::string Numbered(int i) {
    return "b" + std::to_string(i);
}

// One chain 100000 bones deep, written from its tip: b0 hangs on b1, b1 on b2, and only the last,
// b99999, has no parent. Ordering it by a call per parent would nest just as deep.
std::string ChildrenBeforeTheirParents() {
    return R"({"bones":[)" +
           List(LargeCount, [](int i) { return Bone(Numbered(i), i + 1 < LargeCount ? Numbered(i + 1) : ""); }) + "]}";
}
// Each slot names an attachment "p" that has to be found in a skin, and the default skin names
// each slot in turn, so lookups run in both directions. The second skin fills only s0, leaving the
// other slots without a picture of its own.
std::string SlotsWithPictures() {
    const std::string slots = List(
        LargeCount, [](int i) { return R"({"name":"s)" + std::to_string(i) + R"(","bone":"root","attachment":"p"})"; });
    const std::string pictures =
        List(LargeCount, [](int i) { return R"("s)" + std::to_string(i) + R"(":{"p":{"width":1,"height":1}})"; });
    return R"({"bones":[{"name":"root"}],"slots":[)" + slots + R"(],"skins":{"default":{)" + pictures +
           R"(},"other":{"s0":{"p":{"width":2,"height":2}}}}})";
}
// All bones hang directly on the root, so depth plays no part; the load here is finding a bone by
// name for each of 100000 keyed entries.
std::string EveryBoneKeyed() {
    const std::string bones = List(LargeCount, [](int i) { return Bone(Numbered(i), "root"); });
    const std::string keys =
        List(LargeCount, [](int i) { return '"' + Numbered(i) + R"(":{"rotate":[{"time":0,"angle":5}]})"; });
    return R"({"bones":[{"name":"root"},)" + bones + R"(],"animations":{"wave":{"bones":{)" + keys + "}}}}";
}
// The remainder makes the last bone point back to b0, so no bone is a root and the loop holds all
// 100000. The message expected for it shows the first six names, then the count.
std::string OneLongCycle() {
    return R"({"bones":[)" + List(LargeCount, [](int i) { return Bone(Numbered(i), Numbered((i + 1) % LargeCount)); }) +
           "]}";
}
// The name b0 comes first and again at the very end, which puts the whole list between the two.
// The bones have no parents, so the repeated name is the only thing to refuse.
std::string RepeatedBoneLast() {
    return R"({"bones":[)" + List(LargeCount, [](int i) { return Bone(Numbered(i), ""); }) + "," +
           Bone(Numbered(0), "") + "]}";
}
// A single bone whose own name and missing parent are each 1048576 letters long. A message that
// quoted either in full would break the size limit.
std::string MegabyteNames() {
    return R"({"bones":[)" + Bone(std::string(1 << 20, 'a'), std::string(1 << 20, 'b')) + "]}";
}
// The long animation name is where the error lies and the long bone name is the repeated key, so
// both have to be shortened in the message.
std::string RepeatedKeyUnderLongNames() {
    const std::string bone(1 << 20, 'c');
    return R"({"bones":[{"name":"root"}],"animations":{")" + std::string(1 << 20, 'r') + R"(":{"bones":{")" + bone +
           R"(":{},")" + bone + R"(":{}}}}})";
}

class SkeletonLargeFiles : public ::testing::TestWithParam<LargeFile> {};

TEST_P(SkeletonLargeFiles, LoadOrAreRefusedShortly) {
    const LargeFile& row = GetParam();
    const std::string text = row.text();
    try {
        auto data = SkeletonData::LoadFromText(text, "large.json");
        EXPECT_EQ(row.problem, nullptr) << "loaded";
        // Building a skeleton and setting the last skin count against the same time limit as the
        // load.
        Skeleton skeleton(data);
        if (!data->skins.empty()) {
            EXPECT_TRUE(skeleton.SetSkin(data->skins.back().name));
        }
    } catch (const SkeletonDataError& e) {
        // Has to stop the test, because the next line would pass the null pointer to find().
        ASSERT_NE(row.problem, nullptr) << e.what();
        EXPECT_NE(std::string(e.what()).find(row.problem), std::string::npos) << e.what();
        // Only the first 1000 bytes are printed, so a message that is far too long does not flood
        // the test's output.
        EXPECT_LE(std::string(e.what()).size(), ShortMessageBytes) << std::string(e.what()).substr(0, 1000);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, SkeletonLargeFiles,
    ::testing::Values(LargeFile{"ChildrenBeforeTheirParents", ChildrenBeforeTheirParents, nullptr},
                      LargeFile{"SlotsWithPictures", SlotsWithPictures, nullptr},
                      LargeFile{"EveryBoneKeyed", EveryBoneKeyed, nullptr},
                      LargeFile{
                          "OneLongCycle", OneLongCycle,
                          "its parents form a cycle: b0 -> b1 -> b2 -> b3 -> b4 -> b5 -> ... (100000 bones) -> b0"},
                      LargeFile{"RepeatedBoneLast", RepeatedBoneLast, "two bones have this name"},
                      LargeFile{"MegabyteNames", MegabyteNames, "is not a bone"},
                      LargeFile{"RepeatedKeyUnderLongNames", RepeatedKeyUnderLongNames, "appears twice"}),
    [](const auto& row) { return std::string(row.param.name); });

class SkeletonFileTest : public EngineTest {};

TEST_F(SkeletonFileTest, EveryShippedSkeletonLoads) {
    int files = 0;
    for (const auto& file : std::filesystem::directory_iterator(std::string(BLADEGUARD_ASSET_DIR) + "/skeletons")) {
        if (file.path().extension() != ".json") continue;
        ++files;
        EXPECT_NO_THROW(SkeletonData::Load(file.path().string())) << file.path();
    }
    // Without a lower bound, a directory holding no .json files would pass with nothing checked.
    EXPECT_GE(files, 2);
}

TEST_F(SkeletonFileTest, LoadCachesByPathAndReportsMissingFiles) {
    auto first = SkeletonData::Load("skeletons/humanoid.json");
    // The loader must return the same object again, not an equal copy. The full path on the next
    // line has to reach it as well, so the cache cannot be keyed by the text of the path as given.
    EXPECT_EQ(SkeletonData::Load("skeletons/humanoid.json"), first);
    EXPECT_EQ(SkeletonData::Load(std::string(BLADEGUARD_ASSET_DIR) + "/skeletons/humanoid.json"), first);
    try {
        SkeletonData::Load("skeletons/nobody.json");
        ADD_FAILURE() << "loaded a missing file";
    } catch (const SkeletonDataError& e) {
        // The message carries the path as the caller wrote it, without the asset directory in
        // front.
        EXPECT_EQ(std::string(e.what()), "skeletons/nobody.json: no such file");
    }
}

TEST_F(SkeletonFileTest, ComponentWithABadFileLogsAndStaysEmpty) {
    // Counts the errors of the whole test; only the wording of the failed load is checked.
    ExpectErrors(3);
    auto& figure = CreateObject("figure").AddComponent<SkeletonAnimation>("skeletons/nobody.json");
    EXPECT_TRUE(harness.Logged("skeleton not loaded: skeletons/nobody.json: no such file", LogLevel::Error));
    EXPECT_FALSE(figure.GetAnimationState().SetAnimation(0, "run", true).IsActive());
    // With no bones to ask, the position falls back to that of the object itself.
    EXPECT_EQ(figure.BoneWorldPosition("root"), figure.GetTransform().Position());
    EXPECT_TRUE(figure.VisibleRegions().empty());
    harness.Step(3);
    // A failed load is not final: the same component takes a good file later and can then play.
    EXPECT_TRUE(figure.SetSkeletonData("skeletons/humanoid.json"));
    EXPECT_TRUE(figure.GetAnimationState().SetAnimation(0, "run", true).IsActive());
}

} // namespace
} // namespace bg
