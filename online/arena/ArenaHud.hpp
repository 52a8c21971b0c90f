#pragma once

#include "platform/object/Component.hpp"
#include "platform/object/Math.hpp"
#include "platform/object/Tracked.hpp"
#include "platform/tween/Tween.hpp"

#include <array>
#include <string>
#include <string_view>

namespace bg {

class ArenaController;
class PlayerArena;
class TextMesh;
class UiText;

/// What the arena's display shows, and where: the kill feed's colours and rows, the slot icons' colours, the
/// emote panel's grid and the emote faces.
namespace ArenaHudTuning {
inline constexpr Color RedTeam{0.95f, 0.3f, 0.25f, 1};
inline constexpr Color BlueTeam{0.3f, 0.6f, 1.0f, 1};
/// A slot of a team's row with a player in it, and a free one.
inline constexpr Color RedSlot = RedTeam;
inline constexpr Color BlueSlot = BlueTeam;
inline constexpr Color FreeSlot{0.35f, 0.35f, 0.4f, 0.8f};
/// The kill feed: rows this far apart, newest at the bottom; a row is laid out in its feed, not where it was made.
inline constexpr float RowHeight = 26;
inline constexpr bool RowKeepsWorldPosition = false;
/// The emote panel: a grid of Columns, cells CellWidth by CellHeight from (-OffsetX, -OffsetY), moved out and
/// back in MoveSeconds; the buttons rest at Rest, behind the panel's toggle.
inline constexpr int Columns = 4;
inline constexpr float CellWidth = 56;
inline constexpr float CellHeight = 56;
inline constexpr float OffsetX = 196;
inline constexpr float OffsetY = 64;
inline constexpr float Depth = 0;
inline constexpr Vector3 Rest{0, 0, 0};
inline constexpr float MoveSeconds = 0.25f;
/// The face drawn for each emote, by its number.
inline constexpr std::array<std::string_view, 12> Faces{":)", ":(", ":D", ";)", ":P", "<3",
                                                        "GG", "!!", "??", ":O", "^^", "zz"};
} // namespace ArenaHudTuning

/// One row of the kill feed: the killer's name and the victim's, each in its team's colour. It leaves the feed
/// on its own after ArenaController::FeedSeconds.
class LayerKill final : public Component {
public:
    Ref<UiText> txtKiller;
    Ref<UiText> txtVictim;

    void Start() override;
    void SettingLayerKill(const std::string& nameKiller, int teamKiller, const std::string& nameVictim, int teamVictim);
    static Color TeamColor(int team);
};

/// One button of the emote panel: it moves out to its place in the panel's grid and back, and makes its emote.
class EmotionControl final : public Component {
public:
    int indexEmo = 0;
    Ref<ArenaController> arena;

    void ShowEmotion();
    void HideEmotion();
    void MakeEmo();
    /// Where the panel's grid puts the button of place `index`.
    static Vector3 Slot(int index);

private:
    void MoveTo(Vector3 to);
    Tween moveEmo_;
};

/// The name over an arena hero, in its team's colour once the master has given it a team, so the teams tell apart.
class TeamLabel final : public Component {
public:
    Ref<PlayerArena> hero;
    Ref<TextMesh> label;

    void Update() override;

private:
    int shown_ = -2;
};

/// The emote over an arena hero, on every copy: the face of the emote it shows, while it shows one.
class EmoteBubble final : public Component {
public:
    Ref<PlayerArena> hero;
    Ref<TextMesh> face;

    void Update() override;

private:
    int shown_ = -1;
};

} // namespace bg
