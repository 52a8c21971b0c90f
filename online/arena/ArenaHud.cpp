// The arena's in-level display: the match clock, the flag-hold clocks, the team slot icons, the kill feed's rows,
// the emote panel and the emote over each hero. The director drives it from its frame (ArenaController::ShowHud).
#include "online/arena/ArenaHud.hpp"

#include "level/CameraFollow.hpp"
#include "level/LevelTuning.hpp"
#include "online/arena/ArenaController.hpp"
#include "online/arena/ArenaWire.hpp"
#include "online/arena/PlayerArena.hpp"
#include "platform/assets/Scenes.hpp"
#include "platform/assets/Templates.hpp"
#include "platform/net/RoomClient.hpp"
#include "platform/object/SceneObject.hpp"
#include "platform/object/Transform.hpp"
#include "platform/object/World.hpp"
#include "platform/render/TextMesh.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/UiText.hpp"

#include <cmath>
#include <string>

namespace bg {

using namespace ArenaHudTuning;

// Stops the build when the face table and the emote count drift apart. Without it, an emote
// numbered past the table would reach EmoteBubble::Update and be drawn as empty text.
static_assert(Faces.size() == ArenaWire::EmoteCount, "a face for every emote");

// --- kill feed rows ----------------------------------------------------------------------------------------------

Color LayerKill::TeamColor(int team) {
    // Two-way choice: a value other than Red, NoTeam included, comes out blue. A caller that may
    // hold no team yet has to check first, as TeamLabel::Update does.
    return team == ArenaWire::Red ? RedTeam : BlueTeam;
}

void LayerKill::Start() {
    // The delayed destroy is the row's whole lifetime handling, so the feed keeps no timer for it.
    // The rows below move up when ShowHud next lays out the children that remain.
    GetWorld().Destroy(GetObject(), ArenaController::FeedSeconds);
}

void LayerKill::SettingLayerKill(const std::string& nameKiller, int teamKiller, const std::string& nameVictim,
                                 int teamVictim) {
    if (UiText* killer = txtKiller.Get()) {
        killer->text = nameKiller;
        killer->SetColor(TeamColor(teamKiller));
    }
    if (UiText* victim = txtVictim.Get()) {
        victim->text = nameVictim;
        victim->SetColor(TeamColor(teamVictim));
    }
}

// --- the emote panel -----------------------------------------------------------------------------------------------

Vector3 EmotionControl::Slot(int index) {
    // The remainder picks the column and the integer quotient the row, filling left to right and
    // then downwards. Index 5 is column 1, row 1: x = 1 * 56 - 196 = -140, y = -56 * 1 - 64 =
    // -120.
    return {static_cast<float>(index % Columns) * CellWidth - OffsetX,
            -CellHeight * static_cast<float>(index / Columns) - OffsetY, Depth};
}

void EmotionControl::MoveTo(Vector3 to) {
    // A move still running ends where it was going before the next one starts.
    if (moveEmo_.IsActive()) moveEmo_.Kill(true);
    moveEmo_ = Tweens::MoveLocal(GetTransform(), to, MoveSeconds).SetUnscaled();
}

void EmotionControl::ShowEmotion() {
    MoveTo(Slot(indexEmo));
}

void EmotionControl::HideEmotion() {
    MoveTo(Rest);
}

void EmotionControl::MakeEmo() {
    // The button counts from its own index, while the director takes the number shifted by
    // EmoteOffset. The director also closes the panel, so the button does not move itself back
    // here.
    if (ArenaController* director = arena.Get()) director->MakeEmo(indexEmo + ArenaWire::EmoteOffset);
}

void TeamLabel::Update() {
    const PlayerArena* named = hero.Get();
    TextMesh* text = label.Get();
    // Returning before shown_ is stored means a label or hero that turns up late still gets its
    // colour. After that, the colour is set only when the team changes.
    if (!named || !text || named->team == shown_) return;
    shown_ = named->team;
    // A team that is neither red nor blue is remembered but leaves the text's colour alone,
    // because TeamColor would paint it blue.
    if (shown_ == ArenaWire::Red || shown_ == ArenaWire::Blue) text->SetColor(LayerKill::TeamColor(shown_));
}

void EmoteBubble::Update() {
    const PlayerArena* shownBy = hero.Get();
    // A hero that is gone counts as -1, no emote, so its last face is cleared instead of staying
    // up.
    const int now = shownBy ? shownBy->shownEmote : -1;
    if (now == shown_) return;
    shown_ = now;
    if (TextMesh* text = face.Get()) {
        // The range check guards the table index: 6 draws "GG", while -1 or 12 empties the text.
        text->text = now >= 0 && now < static_cast<int>(Faces.size())
                         ? std::string(Faces[static_cast<std::size_t>(now)])
                         : std::string();
    }
}

// --- the director's display ----------------------------------------------------------------------------------------

std::string ArenaController::ClockText(int minutes, int seconds) {
    // Plain numbers: the seconds show no leading zero.
    return std::to_string(minutes).append(ClockSeparator).append(std::to_string(seconds));
}

void ArenaController::CheckTeam() {
    const int red = TeamCount(ArenaWire::Red);
    const int blue = TeamCount(ArenaWire::Blue);
    for (std::size_t i = 0; i < team1Players.size(); ++i) {
        // Slots fill from the front by head count, not by player: with two red players, slots 0
        // and 1 are red and the rest free. One index serves both rows because both arrays are
        // TeamSize long.
        if (Image* slot = team1Players[i].Get()) slot->SetColor(static_cast<int>(i) < red ? RedSlot : FreeSlot);
        if (Image* slot = team2Players[i].Get()) slot->SetColor(static_cast<int>(i) < blue ? BlueSlot : FreeSlot);
    }
}

void ArenaController::ShowHud() {
    if (PlayerArena* hero = LocalHero()) {
        for (const Ref<CameraFollow>& follow : cameraFL) {
            // Assigns only on a difference, so a camera already following this hero is left
            // untouched from frame to frame.
            if (CameraFollow* camera = follow.Get(); camera && camera->Player.Get() != &hero->GetObject())
                camera->Player = hero->GetObject();
        }
    }
    // The notice should be active exactly while isCanMove is false, so equal values mean it is in
    // the wrong state and needs one switch.
    if (SceneObject* wait = _waitTxt.Get(); wait && wait->ActiveSelf() == isCanMove) wait->SetActive(!isCanMove);
    if (UiText* clock = timeArenaTxt.Get()) {
        // The fraction is cut off: 179.9 seconds left becomes 179 and reads "2:59". shownClock_
        // starts at -1, -1, so the first pass writes the text.
        const int remaining = static_cast<int>(Remaining());
        const int minutes = remaining / MinuteSeconds;
        const int seconds = remaining % MinuteSeconds;
        // The text is made again only when the second changes.
        if (minutes != shownClock_[0] || seconds != shownClock_[1]) {
            shownClock_ = {minutes, seconds};
            clock->text = ClockText(minutes, seconds);
        }
    }
    const int holder = isTeam == 0 ? ArenaWire::NoTeam : ArenaWire::TeamOfFlagCode(isTeam);
    // Indexed by team number below, so the order here has to agree with the numbers of Red and
    // Blue.
    UiText* holds[] = {_timeTeamRed.Get(), _timeTeamBlue.Get()};
    for (int team = 0; team < ArenaWire::TeamCount; ++team) {
        UiText* hold = holds[team];
        if (!hold) continue;
        const bool shown = team == holder;
        if (hold->GetObject().ActiveSelf() != shown) hold->GetObject().SetActive(shown);
        // A hidden clock keeps both its text and its shownHold_ entry, so the two still agree when
        // its team takes the flag again.
        if (!shown) continue;
        const int minutes = static_cast<int>(timeTeam / static_cast<float>(MinuteSeconds));
        const int seconds = static_cast<int>(std::fmod(timeTeam, static_cast<float>(MinuteSeconds)));
        auto& last = shownHold_[static_cast<std::size_t>(team)];
        if (minutes != last[0] || seconds != last[1]) {
            last = {minutes, seconds};
            hold->text = ClockText(minutes, seconds);
        }
    }
    CheckTeam();
    // The feed's layout: the rows in the order they came, one under another.
    if (SceneObject* feedObject = contentListKiller.Get()) {
        Transform* rows = &feedObject->GetTransform();
        // Positions are recomputed from the child order on each call, so a row that expires leaves
        // no gap. The third row sits at y = -52.
        for (int i = 0; i < rows->ChildCount(); ++i)
            rows->Child(i)->SetLocalPosition({0, -RowHeight * static_cast<float>(i), 0});
    }
}

void ArenaController::AddFeedRow(const KillRow& row) {
    SceneObject* rows = contentListKiller.Get();
    // With no feed object or no row template, the kill simply gets no row.
    if (!rows || !Templates::Exists(KillRowTemplate)) return;
    SceneObject& made = Instantiate(KillRowTemplate, {}, 0, nullptr);
    // Attached without keeping its world position, so the row takes the feed's space; its place
    // among the others comes from ShowHud.
    made.GetTransform().SetParent(&rows->GetTransform(), RowKeepsWorldPosition);
    if (LayerKill* layer = made.GetComponent<LayerKill>())
        layer->SettingLayerKill(row.killer, row.killerTeam, row.victim, row.victimTeam);
}

// Composes the text once from result, modePlay, the bonus fields and winnerTeam, so these must
// hold their final values before the call.
void ArenaController::ShowResult() {
    if (UiText* text = _resultTxt.Get()) {
        if (result > 0) {
            text->text = modePlay == ArenaWire::GemMode ? "Won! +" + std::to_string(gemBonus) + " gems"
                                                        : "Won! +" + std::to_string(coinBonus) + " coins";
        } else {
            text->text = winnerTeam == ArenaWire::NoTeam ? "Nobody held the flag" : "Lost";
        }
    }
    if (SceneObject* panel = _resultPanel.Get()) panel->SetActive(true);
}

void ArenaController::LeaveForHub() {
    // The room is left before the scene changes. Where the menu scene does not exist, the
    // disconnect still happens and the current scene stays.
    RoomClient::Instance().Disconnect();
    if (Scenes::Exists(LevelTuning::MenuScene)) GetWorld().LoadScene(std::string(LevelTuning::MenuScene));
}

void ArenaController::ShowEmotion() {
    // A toggle: the flag flips first, and the loop then sends the buttons the way the new value
    // says.
    isShowEmo = !isShowEmo;
    for (const Ref<EmotionControl>& icon : _listIcon) {
        if (EmotionControl* button = icon.Get()) isShowEmo ? button->ShowEmotion() : button->HideEmotion();
    }
}

void ArenaController::MakeEmo(int indexEmo) {
    if (PlayerArena* hero = LocalHero()) hero->ShowEmo(indexEmo);
    // Choosing closes the panel.
    if (isShowEmo) ShowEmotion();
}

} // namespace bg
