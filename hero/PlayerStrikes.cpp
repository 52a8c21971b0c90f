/*
 * Turns the keyframe events of the hero's animations into blows, shots and moves by looking them
 * up in a table of strike rows. ActiveSkill maps the event's name to a kind, ChooseStrike picks
 * the row for the mode, the held item and the playing animation, and RunStrike carries it out,
 * handing gun rows to FireGun except the charged release. What must last from one keyframe to the
 * next sits in members of the hero: countSkill and count gate the once-only parts, countBullet is
 * the magazine and crrTime the charge. The order of the table's rows matters, since the first that
 * fits wins.
 */
#include "hero/PlayerController.hpp"

#include "content/HeroStrikes.hpp"
#include "core/Data.hpp"
#include "core/GameManager.hpp"
#include "hero/HeroAnimations.hpp"
#include "hero/HeroItems.hpp"
#include "hero/HeroRules.hpp"
#include "level/CameraFollow.hpp"
#include "platform/object/World.hpp"
#include "platform/physics/RigidBody2D.hpp"

#include <algorithm>
#include <array>

namespace bg {

using namespace HeroTuning;
using HeroRules::LevelOf;

namespace {

// The position of a name is the numeric value of its StrikeEvent, because StrikeEventOf casts the
// index straight to the enum. Reordering either one alone would send keyframes to the wrong rows.
constexpr std::array<std::string_view, 8> EventNames{
    HeroEvents::EventCombo,   HeroEvents::EventHit,     HeroEvents::EventAttackB, HeroEvents::EventAttackA,
    HeroEvents::EventAttackC, HeroEvents::EventRelease, HeroEvents::EventPush,    HeroEvents::EventDash};

/// The table's rows of one event kind: they lie together, so each kind's stretch is found once.
std::span<const StrikeRow> RowsOf(StrikeEvent event) {
    // Built on the first call and kept for good, so the table's storage must outlive it. A kind
    // without rows keeps an empty span, and ChooseStrike then finds nothing.
    static const auto stretches = [] {
        std::array<std::span<const StrikeRow>, EventNames.size()> found{};
        const std::span<const StrikeRow> table = StrikeTable();
        for (std::size_t i = 0; i < table.size();) {
            // Kinds 0, 0, 2 give kind 0 the span (0, 2) and kind 2 the span (2, 1). If a kind came
            // back later in the table, its second stretch would overwrite the first.
            std::size_t end = i;
            while (end < table.size() && table[end].event == table[i].event)
                ++end;
            found[static_cast<std::size_t>(table[i].event)] = table.subspan(i, end - i);
            i = end;
        }
        return found;
    }();
    return stretches[static_cast<std::size_t>(event)];
}

bool SameGroup(const StrikeRow& a, const StrikeRow& b) {
    return a.mode == b.mode && a.id == b.id;
}

// A row for Any mode fits both; otherwise being a gun row must equal the gun flag. This looks at
// mode and id alone, so the rows of one group hold or fail together.
bool Holds(const StrikeRow& row, bool gun, int id) {
    const bool mode = row.mode == StrikeMode::Any || (row.mode == StrikeMode::Gun) == gun;
    return mode && (row.id == AnyItem || row.id == id);
}

} // namespace

// An unknown name returns false and leaves event as it was, so the caller must test the result
// first.
bool StrikeEventOf(std::string_view name, StrikeEvent& event) {
    const auto* found = std::find(EventNames.begin(), EventNames.end(), name);
    if (found == EventNames.end()) return false;
    event = static_cast<StrikeEvent>(found - EventNames.begin());
    return true;
}

// The result can carry a sound without a row, when a group fits but none of its animations does.
// The search then goes on into later groups, and the first sound found is kept.
StrikeChoice ChooseStrike(StrikeEvent event, bool gun, int id, std::string_view animation) {
    StrikeChoice choice;
    const std::span<const StrikeRow> rows = RowsOf(event);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const StrikeRow& row = rows[i];
        if (!Holds(row, gun, id)) continue;
        // Reaching a group plays its sound, whichever of its rows holds, if any.
        if (!choice.groupSound && (i == 0 || !SameGroup(rows[i - 1], row)))
            for (std::size_t g = i; g < rows.size() && SameGroup(rows[g], row); ++g)
                if (rows[g].groupSound) {
                    choice.groupSound = rows[g].groupSound;
                    break;
                }
        // A row with no animation name takes whatever is playing, so within its group it has to
        // stand after the rows that name one.
        if (row.animation.empty() || row.animation == animation) {
            choice.row = &row;
            return choice;
        }
    }
    return choice;
}

int StrikeDamage(const StrikeScan& scan, int D, float talentValue, float talentScale) {
    using HeroRules::ScaledDamage;
    switch (scan.rule) {
    case DamageRule::Plain:
        return D;
    case DamageRule::Times:
        return ScaledDamage(D, scan.k, 1);
    case DamageRule::Over:
        return ScaledDamage(D, 1, scan.d);
    case DamageRule::Scaled:
        return ScaledDamage(D, scan.k, scan.d);
    case DamageRule::Talent:
        // The product is cut to a whole number: a value of 150, a D of 45 and a scale of 100 give
        // 67, not 67.5.
        return HeroRules::TruncToInt(talentValue * static_cast<float>(D) / talentScale);
    }
    return D;
}

void PlayerController::ActiveSkill(TrackEntry entry, const KeyframeEvent& e) {
    StrikeEvent event{};
    if (isDeath || !StrikeEventOf(e.name, event)) return;
    // The two kinds of item have ids of their own, so the mode decides which one is matched.
    const StrikeChoice choice = ChooseStrike(event, isGun, isGun ? idGun : idWp, entry.AnimationName());
    if (choice.groupSound) PlaySound(choice.groupSound);
    if (choice.row) RunStrike(*choice.row);
}

int PlayerController::StrikeTalentLevel() const {
    return LevelOf(GameManager::levelTalentWp, skillHitTalent);
}

int PlayerController::ScanDamage(const StrikeScan& scan) const {
    const int level = StrikeTalentLevel();
    return StrikeDamage(scan, damagePlayerWp, Data::TalentWp.At(skillHitTalent, level), talentDamageScale);
}

void PlayerController::RunStrike(const StrikeRow& row) {
    // Gun rows leave before the sound below, because FireGun plays it only once the magazine has
    // passed its test.
    if (row.mode == StrikeMode::Gun && row.action != StrikeAction::ChargedRelease) {
        FireGun(row);
        return;
    }
    if (row.sound) PlaySound(row.sound);
    switch (row.action) {
    case StrikeAction::Strike:
        RunStep(row.before, row.force);
        // A skill with several hit keyframes runs this step on the first alone: countSkill is no
        // longer 0 afterwards. A CountSkill row raises the same counter and so closes the step
        // too.
        if (row.once != StrikeStep::None && countSkill == 0) {
            RunStep(row.once, row.force);
            ++countSkill;
        }
        if (row.objectFirst) MakeSkillObject(row.object);
        if (row.front.on) HitEnemyBefore(row.front.reach, row.front.way, ScanDamage(row.front), row.front.isSkill);
        if (row.back.on) HitEnemyAfter(row.back.reach, row.back.way, ScanDamage(row.back), row.back.isSkill);
        if (!row.objectFirst) MakeSkillObject(row.object);
        RunStep(row.after, row.force);
        break;
    // An unlearned talent swaps in the row's ungated scan instead of dropping the blow.
    case StrikeAction::TalentGate: {
        RunStep(row.before, row.force);
        const bool learned = StrikeTalentLevel() > 0;
        const StrikeScan& scan = learned ? row.front : row.ungated;
        HitEnemyBefore(scan.reach, scan.way, ScanDamage(scan), false);
        break;
    }
    case StrikeAction::Combo:
        ++numberAttack;
        chuyen = true;
        break;
    case StrikeAction::Blink:
        Blink();
        break;
    case StrikeAction::Flip:
        FlipPlayer();
        break;
    case StrikeAction::CountSkill:
        ++countSkill;
        break;
    case StrikeAction::ChargedRelease:
        ChargedRelease();
        break;
    default:
        // The guns' actions are FireGun's.
        break;
    }
}

void PlayerController::FireGun(const StrikeRow& row) {
    switch (row.action) {
    // These shots return before the magazine test and the row's sound below, so neither applies to
    // them here.
    case StrikeAction::PistolShot:
        ShowBulletPistol(row.muzzle, false);
        return;
    case StrikeAction::SilentPistolShot:
        ShowBulletPistol(row.muzzle, true);
        return;
    case StrikeAction::LaserShot:
        ShowbulletLaze(row.muzzle);
        return;
    case StrikeAction::ShotgunVolley:
        ShowBulletShotGun();
        return;
    default:
        break;
    }
    // The charge gun's shot at the hold pose's keyframe is the quick tap's: a press let go before it. Held on,
    // the gun charges instead.
    if (row.action == StrikeAction::ChargeTap && isFocus) return;
    // The rows without a shot of their own test the magazine themselves.
    if (countBullet <= 0) return;
    if (row.sound) PlaySound(row.sound);
    switch (row.action) {
    case StrikeAction::ChargeTap:
        ShowBulletRM(0, chargeTapHs);
        Spend();
        // The time held up to the tap must not count towards a later charged release.
        crrTime = crrTimeStart;
        break;
    case StrikeAction::HoldFire:
        HitEnemyGun(row.front.reach, damagePlayerGun);
        // The stream or beam is made once per hold; the release retires it.
        if (count == 0) {
            if (idGun == HeroItems::musicGunId) ShowBulletMusic2();
            if (idGun == HeroItems::electricGunId) ShowBulletElectric();
            ++count;
        }
        --countBullet;
        break;
    case StrikeAction::MusicNote:
        ShowBulletMusic();
        Spend();
        break;
    case StrikeAction::CloseShot:
        HitEnemyGun(row.front.reach, damagePlayerGun);
        --countBullet;
        break;
    case StrikeAction::PushShot:
        // The talent value passed is 0, so a push row with the Talent rule would deal no damage.
        HitEnemyGun(row.front.reach, StrikeDamage(row.front, damagePlayerGun, 0, talentDamageScale));
        DayEnemy(row.force, pushStepType);
        --countBullet;
        break;
    default:
        break;
    }
}

// A full charge fires the top shot if the magazine can pay for it, else all that is left, with a
// lone bullet getting its own shot. A shorter charge is worth its time multiplied by the rate, cut
// to whole bullets: 1.7 at a rate of 2 asks for 3, so a magazine of 5 keeps 2 and a magazine of 2
// is emptied.
void PlayerController::ChargedRelease() {
    if (crrTime >= chargeFullTime) {
        if (countBullet >= chargeTopCost) {
            ShowBulletRM(chargeTopType, chargeTopCost);
            countBullet -= chargeTopCost;
        } else if (countBullet > 1) {
            ShowBulletRM(1, countBullet);
            countBullet = 0;
        } else if (countBullet == 1) {
            ShowBulletRM(0, chargeLastBulletHs);
            countBullet = 0;
        }
    } else if (const int n = std::max(0, HeroRules::TruncToInt(crrTime * chargeBulletRate)); n > 0 && countBullet > 0) {
        // An empty magazine, or a charge already reset when the keyframe comes, fires nothing rather than a shot
        // of no damage, as the full charge's ladder does.
        if (countBullet >= n) {
            ShowBulletRM(1, n);
            // While isPower is set, this shot leaves the magazine as it was.
            if (!isPower) countBullet -= n;
        } else if (countBullet == 1) {
            ShowBulletRM(0, chargeLastBulletHs);
            countBullet = 0;
        } else {
            ShowBulletRM(1, countBullet);
            countBullet = 0;
        }
    }
    // The release spends the charge.
    crrTime = crrTimeStart;
    if (effRM) {
        Destroy(*effRM);
        effRM = nullptr;
    }
}

void PlayerController::RunStep(StrikeStep step, float force) {
    switch (step) {
    case StrikeStep::None:
        break;
    case StrikeStep::Lunge:
        DayPlayer(force);
        break;
    case StrikeStep::EnemyPush:
        DayEnemy(force, pushFromHeroType);
        break;
    case StrikeStep::Shake:
        if (CMR) CMR->ShakeCamera();
        break;
    case StrikeStep::AirPush:
        AirPush();
        break;
    }
}

// The jump ends even when there is no body to push. The gravity scale set here stays on the body
// after the push.
void PlayerController::AirPush() {
    isJumping = false;
    if (!rigi) return;
    rigi->SetGravityScale(airGravity);
    rigi->AddForce(-airPushDirection * airPushForce);
}

void PlayerController::Blink() {
    Transform& self = GetTransform();
    const Vector3 at = self.Position();
    // A blink past the edge is shortened, not refused: from 9, a step of 3 with a limit of 10
    // lands at 10.
    const float x = std::clamp(at.x + Forward(blinkDistance), blinkMinX, blinkMaxX);
    self.SetPosition({x, at.y, at.z});
}

} // namespace bg
