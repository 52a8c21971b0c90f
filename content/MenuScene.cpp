// The menu hub's scene and the menus' templates: the counters, the maps, the mode entries, the bottom bar with its
// panels, the settings fan, and the dialogs the hub opens (the map windows, the missions, the gift, the defence
// board, the notices and the tutorial hand). Everything is placeholder shapes and text, laid out on the screen.
#include "content/Registration.hpp"
#include "content/UiParts.hpp"
#include "core/GameManager.hpp"
#include "core/GameTexts.hpp"
#include "core/IndexController.hpp"
#include "core/SaveGameController.hpp"
#include "level/DefenceTuning.hpp"
#include "level/TutorialController.hpp"
#include "menus/HubPanels.hpp"
#include "menus/LanguageDialog.hpp"
#include "menus/MenuText.hpp"
#include "menus/MenuTuning.hpp"
#include "menus/Notice.hpp"
#include "menus/PVPModeDialog.hpp"
#include "menus/SelectMapController.hpp"
#include "menus/StageSelection.hpp"
#include "menus/StartScenes.hpp"
#include "menus/SystemDefenseController.hpp"
#include "menus/SystemGiftController.hpp"
#include "menus/SystemMissionController.hpp"
#include "online/arena/ArenaWire.hpp"
#include "online/lobby/RoomItem.hpp"
#include "online/lobby/SystemDefenseOnline.hpp"
#include "platform/assets/Scenes.hpp"
#include "platform/assets/Templates.hpp"
#include "platform/locale/Language.hpp"
#include "platform/locale/Locale.hpp"
#include "platform/net/NetworkView.hpp"
#include "platform/object/World.hpp"
#include "platform/render/Camera.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/InputField.hpp"
#include "platform/ui/Panel.hpp"
#include "platform/ui/UiText.hpp"
#include "shell/ads/AdSetting.hpp"

#include <string>

namespace bg {

namespace {

using namespace MenuTuning;

// Used for the camera's background and for the hub's backdrop image alike, so whatever the 1280 by
// 720 image leaves uncovered has the same colour.
constexpr Color Backdrop = Color::Hex(0x1b2631);
constexpr Color BarColor = Color::Hex(0x17202a);
constexpr Color BoardColor = Color::Hex(0x212f3d);
constexpr Color ShadeColor{0, 0, 0, 0.55f};
constexpr Color ButtonColor = Color::Hex(0x2874a6);
constexpr Color ModeColor = Color::Hex(0x7d3c98);
constexpr Color CloseColor = Color::Hex(0xa93226);
constexpr Color BossColor = Color::Hex(0xc0392b);
constexpr Color DotColor = Color::Hex(0xe74c3c);
constexpr Color CoinColor = Color::Hex(0xf4d03f);
constexpr Color GemColor = Color::Hex(0x5dade2);
constexpr Color MedalColor = Color::Hex(0xe67e22);
constexpr Color PointColor = Color::Hex(0xa569bd);
constexpr Color HandColor = Color::Hex(0xf7dc6f).WithAlpha(0.85f);
constexpr Color BarBack = Color::Hex(0x0b0f14);
constexpr Color BarFill = Color::Hex(0x58d68d);
constexpr Color TextDim = Color::Hex(0xaab7b8);

/// Dialogs hang under the hub's middle, which draws over everything else of the hub.
constexpr int DialogOrder = 20;

/// The map grid: five maps a row, three rows, left of the mode column.
constexpr int MapsPerRow = 5;
// Column centres, measured from the middle of the screen: -525, -315, -105, 105 and 315. Tiles are
// 195 wide, so 15 stays between them, and the last ends at 412.5, short of the mode column that
// starts at 436.
constexpr float MapX0 = -525;
constexpr float MapDX = 210;
// Row centres at 170, 20 and -130. Tiles are 125 high, which leaves 25 between rows.
constexpr float MapY0 = 170;
constexpr float MapDY = -150;
constexpr Vector2 MapSize{195, 125};

Transform& Tr(SceneObject& object) {
    return object.GetTransform();
}

/// A button bound to a handler of a component.
template <class C>
Button& Bind(Button& button, C& target, void (C::*handler)()) {
    // Returns the same button, so that a caller can make, bind and take the object in one
    // expression, as the hub's mode and bar helpers do.
    button.onClick.Add(target, handler);
    return button;
}

/// A button that runs `handler` with the component while it lives.
template <class C, class F>
Button& BindCall(Button& button, C& target, F handler) {
    // For handlers that need an argument, such as a tab number. The component is held by a Ref and
    // looked up at the click, so a click after it is gone does nothing. Other objects the handler
    // captures need a Ref of their own, as the wave and boss buttons have.
    button.onClick.Add([ref = Ref<C>(target), handler] {
        if (C* live = ref.Get()) handler(*live);
    });
    return button;
}

// A red mark pushed 4 units out over the parent's top right corner. It starts hidden, and whoever
// keeps the returned object switches it on.
SceneObject& Dot(World& world, const std::string& name, Transform& parent) {
    SceneObject& dot = MakeImage(world, name, &parent, {Anchor::TopRight, {4, 4}, {22, 22}}, DotColor).GetObject();
    dot.GetComponent<Image>()->shape = Shape::Circle;
    dot.SetActive(false);
    return dot;
}

/// A full-screen shade that takes the touches under a dialog, with the dialog's board on it.
SceneObject& DialogBoard(SceneObject& root, Vector2 size, const std::string& title) {
    // The root must not have a UiRect yet, as this adds it, and should already have its name,
    // since the names of the shade, the board and the title are made from it.
    World& world = root.GetWorld();
    root.AddComponent<UiRect>().Place(Anchor::Center, {}, {1280, 720});
    root.AddComponent<Panel>();
    // Made before the board, so that it lies under it and darkens just what is behind the dialog.
    MakeImage(world, root.Name() + "/shade", &Tr(root), {Anchor::Center, {}, {1280, 720}}, ShadeColor);
    SceneObject& board =
        MakeImage(world, root.Name() + "/board", &Tr(root), {Anchor::Center, {}, size}, BoardColor).GetObject();
    // The title is the last thing added to the board, and BuildNotice and BuildStageWindow find it
    // as the board's last child. Adding another child after it here would hand them the wrong
    // object. It is made even when the title is empty, for those two to fill.
    MakeText(world, root.Name() + "/title", &Tr(board), {Anchor::Top, {0, -14}, {size.x - 120, 48}}, title, 34);
    return board;
}

// --- the tutorial hand and the notices ------------------------------------------------------------------------------

void BuildMenuHand(SceneObject& root) {
    World& world = root.GetWorld();
    root.AddComponent<UiRect>().Place(Anchor::Center, {}, {70, 70});
    auto& image = root.AddComponent<Image>();
    image.shape = Shape::Circle;
    image.SetColor(HandColor);
    image.sprite = "tutorial_hand";
    // The hand is itself a button. No handler is bound here; the TutorialController on the same
    // object works with it.
    root.AddComponent<Button>();
    root.AddComponent<TutorialController>();
    MakeText(world, "tutorial hand/label", &Tr(root), {Anchor::Center, {}, {70, 70}}, Locale::Text("menu.tap"), 22)
        .SetColor(Color::Hex(0x1b2631));
    root.SetName("tutorial hand");
}

void BuildNotice(SceneObject& root) {
    World& world = root.GetWorld();
    root.SetName("notice");
    SceneObject& board = DialogBoard(root, {680, 280}, "");
    auto& notice = root.AddComponent<Notice>();
    // Takes the title that DialogBoard just made, as the board's last child. This must come before
    // the message is added, or the message would be taken as the title. Nothing checks that the
    // child has a UiText.
    notice.title = *board.GetTransform().Children().back()->GetObject().GetComponent<UiText>();
    // Empty, as is the title: both texts are written through the component's handles when a notice
    // is shown.
    notice.message = MakeText(world, "notice/message", &Tr(board), {Anchor::Center, {0, 10}, {620, 90}}, "", 24);
    Bind(MakeButton(world, "notice ok", &Tr(board), {Anchor::Bottom, {0, 22}, {160, 56}}, ButtonColor,
                    Locale::Text("menu.ok")),
         notice, &Notice::OnclickOk);
}

// --- stage selection ------------------------------------------------------------------------------------------------

void BuildStageWindow(SceneObject& root) {
    World& world = root.GetWorld();
    root.SetName("stage window");
    // The window holds no stage buttons of its own at first. They come from a separate template,
    // BuildStageButton, and the board is handed over for them.
    auto& window = root.AddComponent<WindowStageController>();
    SceneObject& board = DialogBoard(root, {1000, 430}, "");
    window.board = board;
    // The last child is still the title at this point; the hint and the close button are added
    // after it and would take that place.
    window.textMeshtitle = *board.GetTransform().Children().back()->GetObject().GetComponent<UiText>();
    MakeText(world, "stage window/hint", &Tr(board), {Anchor::Bottom, {0, 18}, {900, 30}}, Locale::Text("stage.hint"),
             20)
        .SetColor(TextDim);
    Button& close =
        MakeButton(world, "stage window/close", &Tr(board), {Anchor::TopRight, {-14, -14}, {56, 56}}, CloseColor, "X");
    Bind(close, window, &WindowStageController::OnclickClose);
    // The handler is on the Button, while the component keeps the object, so that it can also show
    // or hide the button.
    window.btnclose = close.GetObject();
}

/// A row of the co-op lobby: the room's name, its owner and a slot a player; a click joins it.
void BuildRoomRow(SceneObject& root) {
    World& world = root.GetWorld();
    // A row is 54 high, so one fits into the 60 high strip for the player's own room on the
    // defence board, and the same template serves the list below it.
    root.AddComponent<UiRect>().Place(Anchor::Top, {}, {760, 54});
    auto& background = root.AddComponent<Image>();
    background.SetColor(ButtonColor);
    auto& button = root.AddComponent<Button>();
    auto& row = root.AddComponent<RoomItem>();
    row.sprBackground = background;
    // Despite its name this holds the row's Button, not a collider. The whole row is that button,
    // so a click anywhere on it joins.
    row.boxCollider = button;
    Bind(button, row, &RoomItem::OnClickJoin);
    row.txtRoomName =
        MakeText(world, "row/room", &Tr(root), {Anchor::Left, {16, 0}, {200, 40}}, "", 22, TextAnchor::MiddleLeft);
    row.txtPlayerName =
        MakeText(world, "row/owner", &Tr(root), {Anchor::Left, {230, 0}, {260, 40}}, "", 22, TextAnchor::MiddleLeft);
    // Slots are laid out from the right edge: the last one at -20, the one before it at -70, and
    // so on, which keeps slot 1 leftmost. They are 36 wide in steps of 50, so 14 is left between
    // them. More slots grow to the left, towards the owner's name that ends at 490.
    for (int slot = 0; slot < RoomItem::Slots; ++slot)
        row.sprPlayerIcon[static_cast<std::size_t>(slot)] =
            MakeImage(world, "row/slot " + std::to_string(slot + 1), &Tr(root),
                      {Anchor::Right, {-20 - 50.0f * static_cast<float>(RoomItem::Slots - 1 - slot), 0}, {36, 36}},
                      Color::Hex(0x17202a));
}

void BuildStageButton(SceneObject& root) {
    World& world = root.GetWorld();
    root.AddComponent<UiRect>().Place(Anchor::Center, {}, {150, 120});
    auto& image = root.AddComponent<Image>();
    image.SetColor(ButtonColor);
    auto& button = root.AddComponent<Button>();
    auto& stage = root.AddComponent<StageController>();
    Bind(button, stage, &StageController::OnclickMyself);
    // The number stays empty until the component writes it; the button itself does not know its
    // stage here.
    stage.textMeshStage = MakeText(world, "stage/number", &Tr(root), {Anchor::Center, {0, 12}, {150, 60}}, "", 44);
    SceneObject& lock =
        MakeText(world, "stage/lock", &Tr(root), {Anchor::Bottom, {0, 8}, {150, 30}}, Locale::Text("stage.locked"), 20)
            .GetObject();
    lock.GetComponent<UiText>()->SetColor(TextDim);
    // The lock text starts visible, so a button that has not been set up yet reads as locked.
    stage.LockStage = lock;
}

// --- the missions ---------------------------------------------------------------------------------------------------

/// One mission row: its name, bar, progress, reward and claim button.
template <class Row>
Row& MissionRow(World& world, Transform& panel, const std::string& name, int index, float y) {
    // Serves the tiered and the daily rows with one layout. It compiles for a Row type only if
    // that type has these same fields and OnclickReceive, so a field renamed in one controller has
    // to be renamed in the other.
    SceneObject& rowObject = MakeScreenObject(world, name, &panel, {Anchor::Top, {0, y}, {1020, 46}});
    auto& row = rowObject.AddComponent<Row>();
    // Counted from 0, while the object names passed in count from 1: "tiered 1" has index 0.
    row.typeOfMission = index;
    Transform& r = Tr(rowObject);
    row.texhMeshnameMission =
        MakeText(world, name + "/name", &r, {Anchor::Left, {10, 0}, {380, 40}}, "", 21, TextAnchor::MiddleLeft);
    MakeImage(world, name + "/bar back", &r, {Anchor::Left, {400, 0}, {250, 20}}, BarBack);
    // The same rectangle as the dark back, made after it so as to lie on top. It fills
    // horizontally, and the back shows through where the bar has not reached; the row drives it
    // through clip.
    Image& bar = MakeImage(world, name + "/bar", &r, {Anchor::Left, {400, 0}, {250, 20}}, BarFill);
    bar.fillMethod = FillMethod::Horizontal;
    row.clip = bar;
    // Right-aligned and ending at 745, where the left-aligned target begins, so the two numbers
    // meet there whatever their length.
    row.texhMeshprogressMission =
        MakeText(world, name + "/progress", &r, {Anchor::Left, {655, 0}, {90, 40}}, "", 20, TextAnchor::MiddleRight);
    row.texhMeshMax =
        MakeText(world, name + "/target", &r, {Anchor::Left, {745, 0}, {90, 40}}, "", 20, TextAnchor::MiddleLeft);
    // Starts in the coin's colour. The row keeps the handle, as the reward can be coins or gems.
    Image& icon = MakeImage(world, name + "/icon", &r, {Anchor::Left, {840, 0}, {22, 22}}, CoinColor);
    icon.shape = Shape::Circle;
    row.SpriteGemAndCoin = icon;
    row.texhMeshCoin =
        MakeText(world, name + "/reward", &r, {Anchor::Left, {866, 0}, {60, 40}}, "", 20, TextAnchor::MiddleLeft);
    Button& claim = MakeButton(world, name + " claim", &r, {Anchor::Right, {-6, 0}, {92, 40}}, ButtonColor,
                               Locale::Text("mission.claim"));
    Bind(claim, row, &Row::OnclickReceive);
    row.buttonReceive = claim.GetObject();
    return row;
}

void BuildMissionDialog(SceneObject& root) {
    World& world = root.GetWorld();
    // Named before DialogBoard runs, because the names of the dialog's shade, board and title are
    // taken from it.
    root.SetName("mission dialog");
    SceneObject& board = DialogBoard(root, {1080, 640}, Locale::Text("missions.title"));
    auto& dialog = root.AddComponent<SystemMissionController>();
    dialog.board = board;
    Button& close =
        MakeButton(world, "missions/close", &Tr(board), {Anchor::TopRight, {-14, -14}, {56, 56}}, CloseColor, "X");
    Bind(close, dialog, &SystemMissionController::OnclickClose);
    dialog.btnclose = close.GetObject();
    const std::string tabs[MissionTabCount] = {Locale::Text("missions.title"), Locale::Text("missions.daily")};
    // Button, red dot, panel and rows are made together for each tab. btnAll and systemShopAll are
    // filled in the same order, so one tab number picks the button and its panel; 0 is the tiered
    // tab and 1 the daily one.
    for (int tab = 0; tab < MissionTabCount; ++tab) {
        const std::string name = tab == 0 ? "missions/tab tiered" : "missions/tab daily";
        Button& button = MakeButton(world, name, &Tr(board),
                                    {Anchor::TopLeft, {24 + 190.0f * static_cast<float>(tab), -70}, {180, 48}},
                                    ButtonColor, tabs[tab]);
        // The tab is captured by value, as the loop variable is gone by the time of a click.
        BindCall(button, dialog, [tab](SystemMissionController& d) { d.OnclickBtnAll(tab); });
        dialog.btnAll.push_back(button.GetObject());
        SceneObject& dot = Dot(world, name + "/dot", Tr(button.GetObject()));
        (tab == 0 ? dialog.pointRed : dialog.pointRed1) = dot;
        SceneObject& panel = MakeScreenObject(world, tab == 0 ? "missions/tiered" : "missions/daily", &Tr(board),
                                              {Anchor::Bottom, {0, 16}, {1040, 500}});
        dialog.systemShopAll.push_back(panel);
        for (int i = 0; i < (tab == 0 ? MissionTypeCount : DailyShownCount); ++i) {
            // Rows are 46 high in steps of 54, the first at -6 and the second at -60. The ninth
            // ends at 6 + 8 * 54 + 46 = 484 in a panel 500 high; a tenth would end at 538 and
            // stick out, so longer lists need a smaller step.
            const float y = -6 - 54.0f * static_cast<float>(i);
            if (tab == 0) {
                MissionRow<BonusMissionController>(world, Tr(panel), Prefixed("tiered ", std::to_string(i + 1)), i, y);
            } else {
                MissionRow<BonusMissionDailyController>(world, Tr(panel), Prefixed("daily ", std::to_string(i + 1)), i,
                                                        y);
            }
        }
    }
    // The tiered tab first.
    dialog.btnAll[0]->GetComponent<Button>()->SetInteractable(false);
    // The open tab is the one that cannot be pressed, shown in yellow. This sets up by hand the
    // state of tab 0, so that the dialog is right before any click.
    dialog.btnAll[0]->GetComponent<Image>()->SetColor(Color::Hex(0xf1c40f));
    // Hidden after its rows are built, so both tabs are complete from the start and changing tabs
    // is just a matter of showing one panel.
    dialog.systemShopAll[1]->SetActive(false);
}

// --- the gift -------------------------------------------------------------------------------------------------------

void BuildGiftDialog(SceneObject& root) {
    World& world = root.GetWorld();
    root.SetName("gift dialog");
    SceneObject& board = DialogBoard(root, {640, 420}, Locale::Text("gift.title"));
    auto& gift = root.AddComponent<SystemGiftController>();
    gift.board = board;
    // The three pictures lie on the same spot and start hidden, so no more than one should be
    // shown at a time. The lambda returns a pointer, which the lines below turn back into a
    // reference for the component's handles.
    auto picture = [&](const char* name, Color color, Shape shape) {
        Image& image = MakeImage(world, name, &Tr(board), {Anchor::Center, {0, 50}, {110, 110}}, color);
        image.shape = shape;
        image.GetObject().SetActive(false);
        return &image.GetObject();
    };
    gift.bonusCoin = *picture("gift/coins", CoinColor, Shape::Circle);
    gift.bonusHP = *picture("gift/potion", Color::Hex(0xe74c3c), Shape::Rect);
    gift.bonusGem = *picture("gift/gems", GemColor, Shape::Circle);
    // Empty until the component writes the amount; it sits just under the pictures.
    gift.textMesh = MakeText(world, "gift/amount", &Tr(board), {Anchor::Center, {0, -30}, {560, 40}}, "", 30);
    MakeText(world, "gift/how", &Tr(board), {Anchor::Center, {0, -72}, {600, 30}}, Locale::Text("gift.how"), 19)
        .SetColor(TextDim);
    Bind(MakeButton(world, "gift/watch", &Tr(board), {Anchor::Bottom, {0, 24}, {240, 56}}, ButtonColor,
                    Locale::Text("gift.watch")),
         gift, &SystemGiftController::OnclickWatch);
    Button& close =
        MakeButton(world, "gift/close", &Tr(board), {Anchor::TopRight, {-14, -14}, {56, 56}}, CloseColor, "X");
    Bind(close, gift, &SystemGiftController::OnclickClose);
    gift.btnclose = close.GetObject();
}

// --- the defence board ----------------------------------------------------------------------------------------------

void BuildDefenceBoard(SceneObject& root) {
    World& world = root.GetWorld();
    root.SetName("defence board");
    SceneObject& board = DialogBoard(root, {1000, 520}, Locale::Text("hub.defence"));
    // The offline tab holds the stage buttons and the online tab the co-op lobby. The name entry
    // is a separate panel on the board itself, not on a tab, so it can cover both.
    auto& defence = root.AddComponent<SystemDefenseController>();
    defence.board = board;
    Button& close =
        MakeButton(world, "defence/close", &Tr(board), {Anchor::TopRight, {-14, -14}, {56, 56}}, CloseColor, "X");
    Bind(close, defence, &SystemDefenseController::OnclickClose);
    defence.btnclose = close.GetObject();
    const std::string tabs[2] = {Locale::Text("defence.offline"), Locale::Text("defence.online")};
    // As in the mission dialog, the buttons and the panels are appended in tab order, and
    // OnclickBtnAll gets the same number. The two lists must stay the same length.
    for (int tab = 0; tab < 2; ++tab) {
        Button& button = MakeButton(world, tab == 0 ? "defence/tab offline" : "defence/tab online", &Tr(board),
                                    {Anchor::TopLeft, {24 + 190.0f * static_cast<float>(tab), -70}, {180, 48}},
                                    ButtonColor, tabs[tab]);
        BindCall(button, defence, [tab](SystemDefenseController& d) { d.OnclickBtnAll(tab); });
        defence.btnAll.push_back(button.GetObject());
        defence.systemShopAll.push_back(MakeScreenObject(world, tab == 0 ? "defence/offline" : "defence/online",
                                                         &Tr(board), {Anchor::Bottom, {0, 20}, {960, 360}}));
    }
    Transform& offline = Tr(*defence.systemShopAll[0]);
    for (int stage = 0; stage < DefenceTuning::StageCount; ++stage) {
        // Five to a row: index 7 is column 2, row 1, at x 30 + 2 * 185 = 400 and y -30 - 150 =
        // -180. The fifth column ends at 935 of the panel's 960, and the second row at 300 of its
        // 360. A third row would end at 450, so more than ten stages need another layout.
        const int column = stage % 5;
        const int row = stage / 5;
        Button& wave = MakeButton(world, Prefixed("defence stage ", std::to_string(stage + 1)), &offline,
                                  {Anchor::TopLeft,
                                   {30 + 185.0f * static_cast<float>(column), -30 - 150.0f * static_cast<float>(row)},
                                   {165, 120}},
                                  ButtonColor, GameTexts::Filled("defence.stage", stage + 1));
        // The index counts from 0, while the object's name and the label show stage + 1.
        wave.GetObject().AddComponent<IndexController>().index = stage;
        // OnclickWave takes the clicked button's object, not a number. BindCall guards the
        // component; the button is a second object with its own Ref and its own check.
        BindCall(wave, defence, [object = Ref<SceneObject>(wave.GetObject())](SystemDefenseController& d) {
            if (SceneObject* o = object.Get()) d.OnclickWave(*o);
        });
        defence.waveDefense.push_back(wave.GetObject());
    }
    Transform& online = Tr(*defence.systemShopAll[1]);
    MakeText(world, "defence/online text", &online, {Anchor::Top, {0, -6}, {900, 36}},
             Locale::Text("defence.online.text"), 24);
    // The lobby lives on the online tab: it connects as the tab opens and lets go as it closes.
    // Its view carries the master's call to break the room up.
    defence.systemShopAll[1]->AddComponent<NetworkView>().SetViewID(SystemDefenseOnline::LobbyViewId);
    auto& lobby = defence.systemShopAll[1]->AddComponent<SystemDefenseOnline>();
    // The player's own room at the top, the rooms to join under it.
    lobby.roomParent = MakeScreenObject(world, "defence/online own room", &online, {Anchor::Top, {0, -44}, {900, 60}});
    lobby.container = MakeScreenObject(world, "defence/online rooms", &online, {Anchor::Top, {0, -112}, {900, 190}});
    lobby.txtStatus =
        MakeText(world, "defence/online status", &online, {Anchor::Bottom, {-260, 20}, {420, 40}}, "", 22);
    Button& roomButton = MakeButton(world, "defence/online room", &online, {Anchor::Bottom, {220, 14}, {220, 56}},
                                    ButtonColor, Locale::Text("defence.create"));
    // Finds the label by the name MakeButton gives it, the button's name with "/label" after it.
    // If either name changes, txtButton stays unset and the lobby can no longer change what the
    // button says, so rename both together.
    if (Transform* label = roomButton.GetObject().GetTransform().Find("defence/online room/label"))
        lobby.txtButton = label->GetObject().GetComponent<UiText>();
    roomButton.onClick.Add(lobby, &SystemDefenseOnline::OnClickCreateRoom);
    // Hidden at the end, with its children already in place and bound. The lobby component sits on
    // this panel, so the tab's switch is also the lobby's.
    defence.systemShopAll[1]->SetActive(false);
    // The name entry: the online modes show this name to the other players.
    SceneObject& name =
        MakeImage(world, "defence/enter name", &Tr(board), {Anchor::Center, {}, {600, 260}}, BarColor).GetObject();
    // Made after the tabs and on the same board, so that it lies over them while the player enters
    // a name.
    auto& enter = name.AddComponent<EnterName>();
    MakeText(world, "defence/enter name text", &Tr(name), {Anchor::Top, {0, -20}, {560, 40}},
             Locale::Text("name.prompt"), 24);
    // The button is the field's frame and its label is the place where the typed text appears. A
    // space is passed as the label and cleared below, so the field starts blank but has a text to
    // write into.
    Button& field = MakeButton(world, "defence/enter name field", &Tr(name), {Anchor::Center, {0, 5}, {460, 52}},
                               Color::Hex(0x0b0f14), " ");
    auto& input = field.GetObject().AddComponent<InputField>();
    // Takes the button's first child as the label. Nothing may be added to the button before this
    // line, and there must be a child: front on an empty list is undefined.
    input.display = field.GetObject().GetTransform().Children().front()->GetObject().GetComponent<UiText>();
    if (UiText* shown = input.display.Get()) shown->text.clear();
    // A click gives the field the keyboard. The field is held by a Ref, so a click after it is
    // gone does nothing.
    field.onClick.Add([i = Ref<InputField>(input)] {
        if (InputField* live = i.Get()) live->Focus();
    });
    enter._txtEnterName = input;
    Bind(MakeButton(world, "defence/enter name ok", &Tr(name), {Anchor::Bottom, {0, 20}, {160, 50}}, ButtonColor,
                    Locale::Text("name.ok")),
         enter, &EnterName::EnteredName);
    // The entry starts hidden; the board's component holds it and decides when the player is
    // asked.
    name.SetActive(false);
    defence._EnterName = name;
    // The same starting state as in the mission dialog: tab 0 is open, so its button is disabled
    // and yellow, and the online panel was hidden above.
    defence.btnAll[0]->GetComponent<Button>()->SetInteractable(false);
    defence.btnAll[0]->GetComponent<Image>()->SetColor(Color::Hex(0xf1c40f));
}

// --- the hub --------------------------------------------------------------------------------------------------------

UiText& Counter(World& world, Transform& bar, const std::string& name, float x, Color color) {
    // The icon is 28 wide and the number starts 36 from its left edge, which leaves 8 between
    // them. A counter takes 176 in all; the hub places them 210 apart, so 34 stays free before the
    // next one.
    Image& icon = MakeImage(world, name + " icon", &bar, {Anchor::Left, {x, 0}, {28, 28}}, color);
    icon.shape = Shape::Circle;
    // Shows 0 until the hub writes the real amount through the returned text.
    return MakeText(world, name, &bar, {Anchor::Left, {x + 36, 0}, {140, 40}}, "0", 26, TextAnchor::MiddleLeft);
}

SceneObject& SlidePanel(World& world, Transform& parent, const std::string& name, const std::string& title,
                        const HubPanelHooks& hooks, SelectMapController& hub) {
    SceneObject& panel =
        MakeImage(world, name, &parent, {Anchor::Center, {0, 10}, {1240, 540}}, BoardColor).GetObject();
    // Moves the panel off to the right, at the height it was placed at. It is 1240 wide, so its
    // left edge is at 1400 - 620 = 780, past the screen's edge at 640. A wider panel needs a
    // larger start.
    panel.GetTransform().SetLocalPosition({1400, 10, 0});
    // A panel with a builder is filled by it, title included; without one it gets its title and a
    // "soon" line, so the hub's button still opens something. The builder runs while the panel is
    // active, and hiding it comes after.
    if (hooks.build) {
        hooks.build(panel, hub);
    } else {
        MakeText(world, name + "/title", &Tr(panel), {Anchor::Top, {0, -16}, {600, 50}}, title, 36);
        MakeText(world, name + "/empty", &Tr(panel), {Anchor::Center, {}, {900, 40}}, Locale::Text("hub.soon"), 24)
            .SetColor(TextDim);
    }
    panel.SetActive(false);
    return panel;
}

void BuildLanguageDialog(World& world, Transform& parent, SelectMapController& hub) {
    GameTexts::Ensure();
    // Built straight into the hub under the middle point, not as a template, so it exists once and
    // is switched on and off.
    SceneObject& root = world.CreateObject("language dialog", &parent);
    auto& languages = root.AddComponent<LanguageDialogController>();
    SceneObject& board = DialogBoard(root, {760, 420}, Locale::Text("start.language"));
    // Two columns: index 3 is column 1, row 1, at x 390 and y -142. The right column ends at 720
    // of 760. Five rows end at 80 + 4 * 62 + 52 = 380 of the board's 420, so there is room for ten
    // languages.
    for (std::size_t i = 0; i < Languages.size(); ++i) {
        // Each language is named in its own language, whatever the game's is.
        Button& button = MakeButton(world, Prefixed("language ", Languages[i].name), &Tr(board),
                                    {Anchor::TopLeft,
                                     {40 + 350.0f * static_cast<float>(i % 2), -80 - 62.0f * static_cast<float>(i / 2)},
                                     {330, 52}},
                                    ButtonColor, Locale::Table().Lookup("language_name", i));
        // Handlers is read with the same index as Languages and the language_name table, so the
        // three must keep the same order and cover every language; otherwise a button picks
        // another language than it shows.
        Bind(button, languages, LanguageDialogController::Handlers[i]);
    }
    root.SetActive(false);
    hub._dialogLanguage = root;

    // A sibling made after the list, so that the question lies over it. The list stays underneath,
    // and its component gets this object at the end to open it.
    SceneObject& confirmRoot = world.CreateObject("language confirm", &parent);
    auto& confirm = confirmRoot.AddComponent<DialogConfirmLanguage>();
    SceneObject& confirmBoard = DialogBoard(confirmRoot, {620, 260}, Locale::Text("language.confirm.title"));
    Bind(MakeButton(world, "language confirm/yes", &Tr(confirmBoard), {Anchor::Bottom, {-140, 30}, {220, 60}},
                    ButtonColor, Locale::Text("language.confirm.yes")),
         confirm, &DialogConfirmLanguage::ChangeLanguage);
    Bind(MakeButton(world, "language confirm/no", &Tr(confirmBoard), {Anchor::Bottom, {140, 30}, {220, 60}}, CloseColor,
                    Locale::Text("language.confirm.no")),
         confirm, &DialogConfirmLanguage::CancelChange);
    // Hidden like the list itself; the components are bound first, while the objects are active.
    confirmRoot.SetActive(false);
    languages.dialogConfirm = confirmRoot;
}

void BuildArenaDialog(World& world, Transform& parent, SelectMapController& hub) {
    SceneObject& root = world.CreateObject("arena dialog", &parent);
    SceneObject& board = DialogBoard(root, {700, 320}, Locale::Text("hub.arena"));
    MakeText(world, "arena dialog/text", &Tr(board), {Anchor::Center, {0, 10}, {640, 80}},
             Locale::Text("hub.arena.text"), 24);
    Button& close =
        MakeButton(world, "arena dialog/close", &Tr(board), {Anchor::TopRight, {-14, -14}, {56, 56}}, CloseColor, "X");
    // The buttons below call this component through a Ref, which comes to nothing if the dialog is
    // gone.
    auto& entry = root.AddComponent<PVPModeDialog>();
    // The way back from the dialog to the hub, which in turn gets the dialog as pvpDialog at the
    // end.
    entry._selectMapController = hub;
    close.onClick.Add([dialog = Ref<PVPModeDialog>(entry)] {
        if (PVPModeDialog* d = dialog.Get()) d->CloseDialog();
    });
    // The fee on the label is filled in from ArenaWire's constant, here and for the gems, so the
    // text follows a change of the fee.
    Button& coins = MakeButton(world, "arena dialog/coins", &Tr(board), {Anchor::Bottom, {-150, 30}, {260, 60}},
                               ButtonColor, GameTexts::Filled("arena.coins", ArenaWire::CoinFee));
    coins.onClick.Add([dialog = Ref<PVPModeDialog>(entry)] {
        if (PVPModeDialog* d = dialog.Get()) d->ChoiceModeCoin();
    });
    Button& gems = MakeButton(world, "arena dialog/gems", &Tr(board), {Anchor::Bottom, {150, 30}, {260, 60}},
                              ButtonColor, GameTexts::Filled("arena.gems", ArenaWire::GemFee));
    gems.onClick.Add([dialog = Ref<PVPModeDialog>(entry)] {
        if (PVPModeDialog* d = dialog.Get()) d->ChoiceModeGem();
    });
    // Unlike the defence board's name entry, this panel has no input field. It shows a text, and
    // its OK button just hides it again.
    SceneObject& name =
        MakeImage(world, "arena dialog/enter name", &Tr(board), {Anchor::Center, {}, {600, 200}}, BarColor).GetObject();
    MakeText(world, "arena dialog/enter name text", &Tr(name), {Anchor::Center, {0, 30}, {560, 40}},
             Locale::Text("arena.name"), 24);
    Button& done = MakeButton(world, "arena dialog/enter name ok", &Tr(name), {Anchor::Bottom, {0, 20}, {160, 50}},
                              ButtonColor, Locale::Text("menu.ok"));
    done.onClick.Add([n = Ref<SceneObject>(name)] {
        if (SceneObject* o = n.Get()) o->SetActive(false);
    });
    name.SetActive(false);
    entry._EnterName = name;
    root.SetActive(false);
    hub.pvpDialog = root;
}

// Map index 7 is column 2, row 1, so its tile is at x -105, y 20; it is called "map 8" and its
// label starts with "8.". Names and labels count from 1, idMap from 0. MapNames needs an entry for
// each of the MapCount maps.
void BuildMaps(World& world, Transform& screen, SelectMapController& hub) {
    for (int map = 0; map < MapCount; ++map) {
        const float x = MapX0 + MapDX * static_cast<float>(map % MapsPerRow);
        const float y = MapY0 + MapDY * static_cast<float>(map / MapsPerRow);
        Button& button = MakeButton(world, Prefixed("map ", std::to_string(map + 1)), &screen,
                                    {Anchor::Center, {x, y}, MapSize}, ButtonColor, "");
        SceneObject& object = button.GetObject();
        auto& controller = object.AddComponent<MapController>();
        controller.idMap = map;
        controller.selectMap = hub;
        MakeText(world, object.Name() + "/name", &Tr(object), {Anchor::Top, {0, -8}, {MapSize.x - 10, 30}},
                 std::to_string(map + 1) + ". " + Locale::Text(MapNames[map]), 20);
        // Every tile starts out as locked; the controller replaces this text once it knows the
        // progress.
        controller.textMeshStage =
            MakeText(world, object.Name() + "/progress", &Tr(object), {Anchor::Center, {0, -8}, {MapSize.x, 40}},
                     Locale::Text("stage.locked"), 28);
        Image& planet = MakeImage(world, object.Name() + "/planet", &Tr(object),
                                  {Anchor::BottomLeft, {10, 10}, {26, 26}}, Color::Hex(0x48c9b0));
        planet.shape = Shape::Circle;
        controller.Planet = planet.GetObject();
        if (map == 0) {
            // The first map's own handler: the tutorial's hand presses it too.
            Bind(button, hub, &SelectMapController::OnclickMap1);
            // The hub needs the first tile's object as well, so that the tutorial can point at it.
            hub.Map1 = object;
        } else {
            Bind(button, controller, &MapController::OnclickMap);
        }
        // Only the first BossStageCount maps have a boss button. On the others stBoss stays unset,
        // so the controller must check it before use.
        if (map < BossStageCount) {
            Button& boss = MakeButton(world, Prefixed("boss ", std::to_string(map + 1)), &Tr(object),
                                      {Anchor::BottomRight, {-6, 6}, {70, 34}}, BossColor, Locale::Text("hub.boss"));
            // Boss stages are numbered on from FirstBossStage: the first map's button carries that
            // number itself, the second map's the next one.
            boss.GetObject().AddComponent<IndexController>().index = FirstBossStage + map;
            // OnclickBoss gets the button's object, which carries the number in its
            // IndexController. Hub and button are guarded apart, as with the defence stages.
            BindCall(boss, hub, [b = Ref<SceneObject>(boss.GetObject())](SelectMapController& h) {
                if (SceneObject* o = b.Get()) h.OnclickBoss(*o);
            });
            controller.stBoss = boss.GetObject();
        }
    }
}

// The hub's component is added early and its handles are filled as the parts are made, so the
// helpers can already bind buttons to it. The middle point for the dialogs comes last.
void BuildMenu(World& world) {
    GameTexts::Ensure();
    SceneObject& cameraObject = world.CreateObject("camera");
    cameraObject.AddComponent<Camera>().backgroundColor = Backdrop;
    // No parent: this is the root of the hub, and the rest of the screen hangs on it.
    SceneObject& hubObject = MakeScreenObject(world, "hub", nullptr, {Anchor::Center, {}, {1280, 720}});
    Transform& screen = Tr(hubObject);
    MakeImage(world, "backdrop", &screen, {Anchor::Center, {}, {1280, 720}}, Backdrop);
    auto& hub = hubObject.AddComponent<SelectMapController>();
    hubObject.AddComponent<AdSetting>();

    // The counters along the top.
    SceneObject& top = MakeImage(world, "top bar", &screen, {Anchor::Top, {}, {1280, 64}}, BarColor).GetObject();
    hub.textLevel = MakeText(world, "level", &Tr(top), {Anchor::Left, {20, 0}, {120, 40}},
                             GameTexts::Filled("hub.level", 1), 28, TextAnchor::MiddleLeft);
    hub.textMeshCoin = Counter(world, Tr(top), "coins", 170, CoinColor);
    hub.textmeshGem = Counter(world, Tr(top), "gems", 380, GemColor);
    hub.textmeshMedal = Counter(world, Tr(top), "medals", 590, MedalColor);
    hub.textMeshSkillPoint = Counter(world, Tr(top), "points", 800, PointColor);
    MakeText(world, "hub title", &Tr(top), {Anchor::Right, {-20, 0}, {260, 40}}, Locale::Text("hub.title"), 28,
             TextAnchor::MiddleRight);

    BuildMaps(world, screen, hub);

    // The modes, on the right.
    auto mode = [&](const char* name, const char* label, float y, void (SelectMapController::*handler)()) {
        return &Bind(MakeButton(world, name, &screen, {Anchor::Right, {-24, y}, {180, 90}}, ModeColor,
                                Locale::Text(label)),
                     hub, handler)
                    .GetObject();
    };
    mode("endless", "hub.endless", 170, &SelectMapController::OnclickEndLess);
    mode("defence", "hub.defence", 50, &SelectMapController::OnclickModeDefense);
    SceneObject* arena = mode("arena", "hub.arena", -70, &SelectMapController::ShowPVPDialog);
    // Hangs 30 below the arena button and is 26 high, so it just fits the gap above the skill tree
    // entry. It shows dots until the hub has a state to report.
    hub.txtArena = MakeText(world, "arena/status", &Tr(*arena), {Anchor::Bottom, {0, -30}, {180, 26}}, "...", 18);

    // The bottom bar: the panels and the dialogs.
    SceneObject& down = MakeImage(world, "bottom bar", &screen, {Anchor::Bottom, {}, {1280, 84}}, BarColor).GetObject();
    hub.DOWN = down;
    // Buttons are 140 wide in steps of 155, from 200 to 1270 of the bar's 1280, so there is no
    // room for an eighth. The space left of 200 belongs to the settings button, which ends at 174.
    auto bar = [&](const char* name, const char* label, float x, void (SelectMapController::*handler)()) {
        return &Bind(MakeButton(world, name, &Tr(down), {Anchor::Left, {x, 0}, {140, 60}}, ButtonColor,
                                Locale::Text(label)),
                     hub, handler)
                    .GetObject();
    };
    hub.btnShop = *bar("shop", "hub.shop", 200, &SelectMapController::OnclickShop);
    hub.btnTalent = *bar("talent", "hub.talent", 355, &SelectMapController::OnclickTalent);
    SceneObject* missions = bar("missions", "hub.missions", 510, &SelectMapController::OnclickMission);
    hub.pointRed = Dot(world, "missions/dot", Tr(*missions));
    bar("gift", "hub.gift", 665, &SelectMapController::OnclickGift);
    bar("rate", "hub.rate", 820, &SelectMapController::OnclickRate);
    bar("rank", "hub.rank", 975, &SelectMapController::OnClickRank);
    bar("free gems", "hub.freegems", 1130, &SelectMapController::OnClickAdsReward);
    // The entry appears only if the dialog's template is already registered when the hub is built,
    // so that registration has to come first.
    if (Templates::Exists(SkillTreeDialogTemplate))
        mode("skill tree", "hub.skills", -190, &SelectMapController::OnclickSkillTree);

    // The settings button and its fan, at the bottom left.
    Button& settings = MakeButton(world, "settings", &screen, {Anchor::BottomLeft, {24, 12}, {150, 60}}, ButtonColor,
                                  Locale::Text("hub.settings"));
    Bind(settings, hub, &SelectMapController::OnclickSetting);
    hub.stbtn = settings.GetObject();
    auto toggle = [&](const char* name, const std::string& label, void (SelectMapController::*handler)()) {
        // The toggles are children of the settings button, placed right on it and hidden. The hub
        // fans them out from there, and moving the settings button takes them along.
        Button& button =
            MakeButton(world, name, &Tr(settings.GetObject()), {Anchor::Center, {}, {150, 60}}, ButtonColor, label);
        Bind(button, hub, handler);
        button.GetObject().SetActive(false);
        return &button.GetObject();
    };
    hub.btnSound = *toggle("sound", Locale::Text("hub.sound"), &SelectMapController::OnclickSound);
    hub.btnMusic = *toggle("music", Locale::Text("hub.music"), &SelectMapController::OnclickMusic);
    // "en" is just the label to start with; the hub keeps the button and can write the current
    // language on it.
    hub.btnLanguage = *toggle("language", "en", &SelectMapController::OpenSelectLanguage);

    // The panels, off screen until opened, and the back button that closes them.
    hub.Shop = SlidePanel(world, screen, "shop panel", Locale::Text("hub.shop"), ShopPanelHooks(), hub);
    hub.systemTalent = SlidePanel(world, screen, "talent panel", Locale::Text("hub.talents"), TalentPanelHooks(), hub);
    Button& back = MakeButton(world, "back", &screen, {Anchor::BottomLeft, {24, 12}, {150, 60}}, CloseColor,
                              Locale::Text("hub.back"));
    Bind(back, hub, &SelectMapController::OnclickBack);
    back.GetObject().GetTransform().SetLocalPosition({0, -140, 0});
    back.GetObject().SetActive(false);
    hub.btnBack = back.GetObject();

    // Dialogs draw over all of it.
    SceneObject& mid = MakeScreenObject(world, "point mid", &screen, {Anchor::Center, {}, {1280, 720}});
    // The order covers the objects under this point too, so a dialog opened here does not need an
    // order of its own to lie over the bars and panels.
    mid.GetComponent<UiRect>()->SetOrder(DialogOrder);
    hub.pointMid = mid;
    BuildLanguageDialog(world, Tr(mid), hub);
    BuildArenaDialog(world, Tr(mid), hub);
}

} // namespace

// Has to run before the hub is opened. The builders look up their texts when they run, not here,
// so a dialog is labelled in the language in use when it is built.
void RegisterMenus() {
    Templates::Register(std::string(MenuHandTemplate), BuildMenuHand);
    Templates::Register(std::string(NoticeTemplate), BuildNotice);
    Templates::Register(std::string(StageWindowTemplate), BuildStageWindow);
    Templates::Register(std::string(StageButtonTemplate), BuildStageButton);
    Templates::Register(std::string(RoomItem::RowTemplate), BuildRoomRow);
    Templates::Register(std::string(MissionDialogTemplate), BuildMissionDialog);
    Templates::Register(std::string(GiftDialogTemplate), BuildGiftDialog);
    Templates::Register(std::string(DefenceBoardTemplate), BuildDefenceBoard);
    Scenes::Register(std::string(MenuScene), BuildMenu);
}

} // namespace bg
