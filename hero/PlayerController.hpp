#pragma once

#include "hero/HeroStats.hpp"
#include "hero/HeroTuning.hpp"
#include "hero/SkillTuning.hpp"
#include "platform/assets/Templates.hpp"
#include "platform/object/Component.hpp"
#include "platform/object/SceneObject.hpp"
#include "platform/skeleton/AnimationState.hpp"
#include "platform/tween/Tween.hpp"

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace bg {

class AudioController;
class BulletController;
class CameraFollow;
class ClippedSprite;
class ComBoController;
class GhostTrail;
class IconSkillController;
class RigidBody2D;
class SkeletonAnimation;
class TextMesh;
class UIGamePlayController;
struct StrikeRow;
struct StrikeScan;
enum class StrikeStep : std::uint8_t;
enum class SkillObject : std::uint8_t;

/// The single-player hero. It sets itself up from the equipped items, levels, talents and zodiac sign when it is
/// created, and wears two skeletons as children: the melee weapon's (playerchild[0]) and the gun's
/// (playerchild[1]), one shown at a time. Every action follows one protocol: a control sets a request flag, the
/// frame step starts the matching animation once (the latch isComplete), the animation's keyframes do the work,
/// and the action ends in CheckFinish at a landing or at the end of the animation.
///
/// The code spreads over files by topic: PlayerSetup.cpp (set-up), PlayerActions.cpp (flags, facing, the melee
/// and gun swap, callbacks), PlayerInput.cpp (controls), PlayerFrame.cpp (frame step and animation ends),
/// PlayerPickups.cpp (drops), PlayerStrikes.cpp (what keyframes do), PlayerHits.cpp (hits on enemies), PlayerGun.cpp
/// (ammunition and the held guns), PlayerDamage.cpp (damage taken), PlayerStatus.cpp (burning, shock and slow) and
/// PlayerLevelUp.cpp (the level-up).
class PlayerController : public Component {
public:
    // --- set on the hero template, or by the scene that places the hero --------------------------------------------
    /// Base refill period of each gun's magazine, by gun id.
    std::vector<float> timeCdgun{HeroTuning::gunRefillSeconds.begin(), HeroTuning::gunRefillSeconds.end()};
    /// Live running speed; the speed talent raises this start value at set-up.
    float speed = HeroTuning::startSpeed;
    /// The skill buttons: skill 1's, skill 2's, and at skill3Slot skill 3's.
    std::array<Ref<IconSkillController>, 3> allSkill;
    Ref<TextMesh> textMeshlevelPlayer;
    Ref<TextMesh> textMeshBullet;
    /// The potion count.
    Ref<TextMesh> textmeshHP;
    Ref<SceneObject> btnAtk;
    Ref<SceneObject> btnGun;
    /// The ground shadow, which follows the hero's x on the ground.
    Ref<SceneObject> Shadow;
    /// The ammunition display, shown while the gun is held.
    Ref<SceneObject> systemBullet;
    /// The long sword of the long-sword weapon's skills, and its soul.
    Ref<SceneObject> lsword;
    Ref<SceneObject> SoulLsword;
    /// The attack-boost and defence-boost effects.
    Ref<SceneObject> effAtk;
    Ref<SceneObject> effDef;
    /// The joystick thumb's highlight and the arrow buttons' lamps.
    Ref<SceneObject> lightThumb;
    Ref<SceneObject> lightleft;
    Ref<SceneObject> lightright;
    /// The charge effect, the floating coin amount and the floating gem label.
    TemplateRef effRockMan;
    TemplateRef tmC;
    TemplateRef tmG;
    Ref<UIGamePlayController> _UIGamePlay;
    /// Blocks the first strike while set; nothing in the game sets it.
    bool isAttacking = false;

    // --- equipment and stats, from the set-up ----------------------------------------------------------------------
    int idWp = HeroTuning::defaultItemId;
    int idGun = HeroTuning::defaultItemId;
    int damageSkin = 0;
    float healthSkin = 0;
    /// Attack-speed points, damage percent and health percent of the skin's special and the pet.
    float percentatkSpeed = 0;
    int percentDmg = 0;
    float percentHp = 0;
    int damagePlayer = 0;
    int damagePlayerGun = 0;
    /// Melee damage of this frame, and as set up.
    int damagePlayerWp = 0;
    int curDamagePlayerWp = 0;
    float maxBulletGun = 0;
    int countBullet = 0;
    /// Chance that a melee hit carries the weapon's effect.
    int maxEff = 0;
    int dodge = 0;
    /// Base running speed.
    float currentSpeed = 0;
    /// LIVE health, in spite of its name; currentHealth is the MAXIMUM.
    float HealthMaxPlayer = 0;
    float currentHealth = 0;
    /// Seconds between two ammunition refills.
    float cdGun = 0;
    /// Health regained per enemy killed, and per tick of the regeneration talent.
    int hpEnemyDie = 0;
    int cdHP = 0;
    /// Length of the timed zodiac specials.
    float timeS = HeroTuning::defaultSpecialSeconds;
    /// Attack speeds as set up, and as applied now.
    float atkSpeedWp = 1;
    float atkSpeedGun = 1;
    float crrAtkSpeedWp = 1;
    float crrAtkSpeedGun = 1;
    /// The melee skeleton and the gun skeleton.
    std::array<Ref<SceneObject>, HeroTuning::childSkeletonCount> playerchild;
    /// The weapon's special effect object, for the special weapons.
    Ref<SceneObject> special;
    /// The tutorial hand, while the first-play tutorial runs.
    Ref<SceneObject> tu;

    // --- action state ----------------------------------------------------------------------------------------------
    /// The shown skeleton's animation, which every action plays on.
    Ref<SkeletonAnimation> skeletonAnimationHead;
    Ref<RigidBody2D> rigi;
    /// Run request: HeroTuning::runLeft, runRight or runStop.
    int Run = HeroTuning::runStop;
    /// Uses of skill 1 in the current long-sword window.
    int countSkillSword1 = 0;
    /// Keyframes counted in the current skill use.
    int countSkill = 0;
    /// Keyframe shots of the current gun hold.
    int count = 0;
    /// The combo step reached, and whether the next step may start.
    int numberAttack = 0;
    bool chuyen = false;
    /// The random strike variant of the starting sword.
    int rdAtk = 0;
    /// The charge timer of the charge gun.
    float crrTime = HeroTuning::crrTimeStart;
    /// Centre of the shield block that traps the hero.
    Vector3 posShield;
    /// The live charge effect.
    Ref<SceneObject> effRM;

    bool isright = true;
    bool isComplete = true;
    bool isAttack = false;
    /// Latch of the held fire: its loop starts once per action.
    bool isAttackinging = false;
    bool isGun = false;
    bool isMachine = false;
    /// A hold-to-fire gun is held, and the hold pose runs.
    bool isFocus = false;
    bool isFocus1 = false;
    /// The attack or gun button asked for the melee and gun swap.
    bool isChangeSDA = false;
    bool isJump = false;
    /// The air-strike window is open.
    bool isJumping = false;
    bool isJumpAtk = false;
    /// The combo's last step runs.
    bool isAtk4 = false;
    bool isSkill1 = false;
    bool isSkill2 = false;
    bool isSkill3 = false;
    /// Skill 3's second stage is wanted.
    bool isSkill33 = false;
    bool isSwap = false;
    /// A push move has been given and not yet ended.
    bool isMove = false;
    /// Knocked down, stunned, dead.
    bool isNga = false;
    bool isSock = false;
    bool isDeath = false;
    /// The defence boost is on.
    bool isDef = false;
    /// The ghost trail is wanted.
    bool isGhost = false;

    // --- strikes and hits -------------------------------------------------------------------------------------------
    /// The play camera, which some strikes shake.
    Ref<CameraFollow> CMR;
    /// |hero x - enemy x| of the enemy measured last.
    float distance = 0;

    // --- ammunition and shots --------------------------------------------------------------------------------------
    /// The ammunition gauge's segments, first segment first.
    std::vector<Ref<SceneObject>> bulletGunAll;
    /// The charge gun's power bar.
    Ref<ClippedSprite> clipPowerGun6;
    /// The live music stream and electric beam of the held guns.
    Ref<SceneObject> music;
    Ref<SceneObject> electric;
    /// The gun bullet, and the second gun's.
    TemplateRef bullet1;
    TemplateRef bullet2;
    /// The machine gun's spent shell.
    TemplateRef cartouche;
    /// The laser blast.
    TemplateRef laze;
    /// The charged shots, level 1 to 3.
    TemplateRef bulletRMlv1;
    TemplateRef bulletRMlv2;
    TemplateRef bulletRMlv3;
    /// The music gun's note, and its held stream; the electric gun's beam; the thrown hammer.
    TemplateRef bulletMusic1;
    TemplateRef bulletMusic2;
    TemplateRef bulletElectric;
    TemplateRef bulletHammer;
    /// The zodiac power state: shots spend nothing while it lasts.
    bool isPower = false;

    // --- damage taken ----------------------------------------------------------------------------------------------
    /// The health bar: its clip rectangle's x falls by the share of the maximum health lost.
    Ref<ClippedSprite> clipHealth;
    /// The floating damage number (with a TextmeshBlood) and the blood splash.
    TemplateRef blood;
    TemplateRef bloodForce;
    /// The zodiac shield is up and takes the hits, down to healthShield.
    bool isShield = false;
    float healthShield = 0;

    // --- lifecycle -------------------------------------------------------------------------------------------------
    /// The set-up: once, when the hero is created.
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    /// The frame step.
    void Update() override;
    /// The landing.
    void OnCollisionEnter2D(Collision2D& contact) override;
    /// The pickups.
    void OnTriggerEnter2D(Collider2D& other) override;

    // --- set-up (PlayerSetup.cpp) ----------------------------------------------------------------------------------
    virtual void SetDataPlayer();
    void SetskeletonData();
    void SettextLevel();
    void SettextHP();
    void tutorial1();
    /// One tick of the health-regeneration talent.
    void cooldownHPtalent();

    // --- flags, facing, swap and callbacks (PlayerActions.cpp) -----------------------------------------------------
    /// Ends the action: clears the action flags, unless the hero lies knocked down.
    void CheckFinish();
    /// One push in the facing direction, until the action ends.
    void MovePlayer(float a);
    /// Turns the shown skeleton, and the long sword while it is out, to isright.
    void FlipPlayer();
    /// Shows the skeleton of the mode isGun names and plays its draw.
    void ChangeSDA();
    /// Hooks the animation ends and the keyframes of the shown skeleton, once.
    void OnPlayer();
    void DisPlayer();
    /// The air-strike window after a jump.
    Routine CanAttackJump();

    // --- controls (PlayerInput.cpp) --------------------------------------------------------------------------------
    void MoveLeft();
    void MoveRight();
    void OnMoveJoy(Vector2 _vec);
    void OnStopPlayer();
    void OnclickAttack();
    void OnclickGun();
    void OnclickJump();
    void OnclickSkill1();
    void OnclickSkill2();
    void OnclickSkill3();
    /// The end of the long sword's skill-1 window.
    void CountDownSkill1Sword();

    // --- frame step and animation ends (PlayerFrame.cpp) -----------------------------------------------------------
    /// Plays the animation unless it is the one playing now.
    void SetAnim(std::string_view nameAnim, bool loop);
    void AnimationComplete(TrackEntry entry);
    /// The keyframes of the shown skeleton.
    void ActiveSkill(TrackEntry entry, const KeyframeEvent& e);
    /// The end of a knock-down.
    void EndNga();

    // --- hits on enemies (PlayerHits.cpp) ---------------------------------------------------------------------------
    /// Strikes the enemies in front within reach (strictly nearer along x), with the hero's gun flag.
    virtual void HitEnemyBefore(float distanceCanAttack, int way, int damage, bool isSkill);
    /// Strikes the enemies behind within reach, as melee hits.
    virtual void HitEnemyAfter(float distanceCanAttack, int way, int damage, bool isSkill);
    /// A gun's strike on every enemy in front within reach, shown or not.
    virtual void HitEnemyGun(float distanceCanAttack, int damage);
    /// Pushes the enemies in front within distanceDay away: to a distance from the hero, or a step further on.
    void DayEnemy(float distanceDay, int type);
    /// One push of the hero along its facing.
    void DayPlayer(float forceDay);
    /// The weapon's effect, now and then, on an enemy a melee strike just hit.
    void CheckEffWhenAttack(SceneObject& ene);

    // --- pickups (PlayerPickups.cpp) -------------------------------------------------------------------------------
    /// The attack boost (or the defence boost) a pickup gives, with its sound and its effect.
    void TakeBoost(bool attack);
    /// The ends of the attack boost and of the defence boost.
    void tangdamage();
    void tangthu();

    // --- ammunition and the held guns (PlayerGun.cpp) --------------------------------------------------------------
    /// One ammunition refill tick.
    void TinhBullet();
    /// One charge step of a held gun.
    void TinhTime();
    /// The release of a held gun.
    void Gun6();
    /// The end of a charge.
    void EndTime();
    /// Lights the gauge's segments by the share of the magazine left.
    void Checkbangdan();

    // --- gun shots (PlayerShots.cpp) -------------------------------------------------------------------------------
    /// One bullet from the muzzle `pos` (for the hero facing right); `sound` set: without the shot's sound.
    void ShowBulletPistol(Vector3 pos, bool sound);
    void ShowBulletShotGun();
    /// One pellet from `pos`, pushed along `dir` (not normalised) by `force`.
    void LoadBullet(Vector3 pos, Vector2 dir, float force);
    void ShowbulletLaze(Vector3 pos);
    /// The charged shot: level 1, 2 or 3 by `type` 0, 1 or any other, hitting `hs` shares of the gun damage.
    void ShowBulletRM(int type, int hs);
    void ShowBulletMusic();
    void ShowBulletMusic2();
    void ShowBulletElectric();
    void ShowBulletHammer();

    // --- level-up (PlayerLevelUp.cpp) ------------------------------------------------------------------------------
    /// Called right after the level director raised the player level: a talent point and a full heal.
    void LevelUp();

    // --- potions and the zodiac specials (PlayerLevelUp.cpp, PlayerZodiac.cpp) ---------------------------------
    /// The maximum health the level, the skin, the pet and the health talent give: what the set-up starts the hero
    /// at and a level-up raises it to.
    float MaxHealth() const;
    /// The heal button: one potion, if the hero lives and has one, heals fully.
    void OnclickBuffHealth();
    /// A full heal: the rage ends and the bar shows full.
    void BuffHealth();

    /// The aura round the hero while a zodiac special runs.
    Ref<SceneObject> zodiaceff;
    /// The special button: with the gauge full and no special running, a living hero spends the gauge on the
    /// special of its zodiac sign (PlayerZodiac.cpp).
    void OnclickSpecial();
    /// Shows the aura and the flash of zodiac effect `a`; OffZodiacEff hides the aura when a special ends.
    void ShowEffZodiac(int a);
    void OffZodiacEff();
    /// The lion's quicker attacks; back to the base speeds at its end, which a shock or slow holds until its own.
    void SetCrrAtkSpeedWhenLion();
    void SetCrrAttackSpeed();
    /// The ends of the lion and of the power, timeS seconds after each starts.
    Routine AfterLion();
    Routine AfterPower();
    /// The shield special's shield, standing or bursting.
    Ref<SceneObject> _shield;
    /// Raises the zodiac shield round the hero, with its share of the maximum health, until EndShield.
    void ShowShield();
    /// The zodiac shield's end: on its timer, or at once when a hit breaks it. It bursts with what it kept.
    void EndShield();
    /// Calls the zodiac assassin to fight beside the hero, striking with its share of the melee damage.
    void ShowAssassin();

    // --- damage taken (PlayerDamage.cpp) ---------------------------------------------------------------------------
    /// The hero's one damage entry; `_Enemy` is the attacker, or null for damage without one (burns, reflections).
    void getHit_Enemy(int damage, SceneObject* _Enemy);

    // --- status effects (PlayerStatus.cpp) ------------------------------------------------------------------------
    /// The enemies' burn runs; ticks it has dealt; ticks the boss's fire field has dealt in this life.
    bool isFire = false;
    int countFire = 0;
    int countF = 0;
    bool isSlow = false;
    /// The visuals of burning, shock and slow, attached to the hero. Each handle is cleared when its visual is
    /// destroyed, so an empty handle always means no visual.
    Ref<SceneObject> effFire;
    Ref<SceneObject> effSock;
    Ref<SceneObject> effSlow;

    void Fire();
    void Firerun();
    void FireBurn();
    void FireBurnRun();
    void End();
    void Sock();
    void EndSock();
    void Slow();
    void EndSlow();
    /// At death: the shock and slow visuals go and the speeds are restored.
    void CheckEndDead();
    /// Puts the current attack speeds back on the two weapon skeletons.
    void SetCrrAttackSpeedafterEff();

    // --- what the hero's hits bring it (PlayerHitRewards.cpp) ------------------------------------------------------
    /// The combo display of the level.
    Ref<ComBoController> combo;
    /// Counts a landed hit on the combo.
    void InstanceCombo();
    /// A critical hit starts the after-crit state; EndCrit ends it.
    void DmgAfterCrit();
    void EndCrit();
    /// A kill's reward: the kill heal, and the kill speed boost with its ghost trail.
    void AfterEnemyDie();
    /// The end of the kill speed boost.
    void changeSpeed();
    /// Heals `HP`, up to the maximum, and shows it on the bar; back above the rage threshold, the rage ends.
    void buffHP(float HP);
    /// A share of a blow on a thorned enemy comes back to the hero.
    void ReturnDamage(int damage);

    // --- the block shield an enemy raises round the hero (PlayerBlockShield.cpp) ----------------------------------
    /// The block's picture, and the block standing now.
    TemplateRef bigShieldBlock;
    Ref<SceneObject> shieldBlock;
    /// Traps the hero in a band round where it stands, for a while; a new block replaces the standing one.
    void InstanceShieldBlockPlayer();
    void AfterBlockPlayer();
    /// This hero stands in a block raised round it.
    bool Blocked() const { return blocked_; }

    // --- what the skills' keyframes make (PlayerSkills.cpp) --------------------------------------------------------
    /// The pieces of the skills' objects: the whip fan's, the scythe, the spin's blades, the cloud, the double
    /// blade and the sword-and-shield piece.
    TemplateRef skill2Whip;
    TemplateRef skill2Scythe;
    TemplateRef skill3Xoay;
    TemplateRef skill3Cloud;
    TemplateRef skill2Double;
    TemplateRef skill1SwordAndShield;
    /// The pieces of one whip fan; sk2Whip holds the newest fan's.
    using WhipFan = std::array<Ref<SceneObject>, SkillTuning::whipFanSize>;
    WhipFan sk2Whip;
    /// The rows of pieces the skills lay out, as routines for the caller to start; nothing shows until it does.
    Routine ShowSkill3Cloud();
    Routine ShowSkill2Double();
    Routine ShowSkill1SwordAndShield();
    /// Throws the spin's blades forward.
    void ShowSkill3Xoay();
    /// Brings the newest whip fan back to `posBack` and ends it there; started at once, it keeps that fan's
    /// pieces, whatever fans come after.
    Routine Skill2WhipReturn(Vector3 posBack);
    /// Destroys the pieces of the fan that still exist.
    static void DestroyBullet(const WhipFan& fan);
    /// Put the long sword and the soul away after a while.
    Routine HideLsword();
    Routine HideSoulLsword();

protected:
    /// Shows or hides a part that may be unset.
    static void Show(const Ref<SceneObject>& part, bool on);
    /// Plays a sound, when the scene has its sound player.
    static void PlaySound(void (AudioController::*sound)());
    // Blocking rules of the controls.
    bool MoveRefused() const;
    bool AttackRefused() const;
    bool GunRefused() const;
    bool JumpRefused() const;
    bool Skill1Refused() const;
    bool Skill2Refused() const;
    bool Skill3Refused() const;

    /// The item levels the stats and attack speeds are read at: the saved ones for the player's own hero.
    using Loadout = HeroLoadout;
    /// The saved levels of this client's player.
    Loadout SavedLoadout() const;
    virtual Loadout ItemLevels() const { return SavedLoadout(); }
    /// Whether this client steers the hero; the single-player hero is always its player's.
    virtual bool OwnsHero() const { return true; }
    /// A hit's knock-down roll came up: the single-player hero goes down at once.
    virtual void KnockDownFromHit() { KnockDown(); }
    /// Whether a hit can knock down a hero in the middle of an attack.
    bool knockDownWhileAttacking_ = false;
    /// Whether the ammunition tick adds rounds; a hero whose rounds come only with a new gun redraws the icons.
    bool refillsAmmo_ = true;
    /// The level of the weapon talent that strengthens the strikes (and opens the gated ones): the player's saved
    /// one.
    virtual int StrikeTalentLevel() const;

public:
    /// The hero that this hero's shots, skill pieces and blasts strike other heroes for: an arena hero's own object
    /// on the client that owns it; null for every other hero, whose shots strike enemies only.
    virtual SceneObject* StrikesFor() { return nullptr; }
    /// One of those shots touched `touched`: true when it struck a hero of the other team.
    virtual bool StrikeHero(SceneObject& /*touched*/, int /*damage*/) { return false; }
    /// A blast at `x` strikes the heroes of the other team within `reach` on its side (`side` 1 right, -1 left, 0
    /// both).
    virtual void StrikeHeroesNear(float /*x*/, float /*reach*/, int /*side*/, int /*damage*/) {}

protected:
    /// The end of an action as the co-op hero's: the press always ends, a knocked-down hero loses its jump and
    /// attack flags, a dead one keeps the rest.
    bool coopFinish_ = false;
    /// The two halves of the set-up: the body every copy of a hero needs, and the rest, which its player's alone
    /// runs.
    void StartBody();
    void StartOwner();
    /// The actions of the presses, without their refusals, sounds and tutorial steps.
    void AttackAction();
    void GunAction();
    void JumpAction();
    void Skill1Action();
    /// The special of zodiac sign `sign`, once the gauge is spent.
    void SpecialAction(int sign);
    void KnockDown();
    /// The level director ends the level in a loss.
    virtual void LoseLevel();

private:
    /// The three swap forms.
    void SwapToMelee();
    void SwapToGun();
    void SwapToMeleeForSkill();
    void StartCooldown(int slot);
    void PutHand(SceneObject& under, Vector3 offset);

    // Frame step parts.
    void PlaceShadowAndConfine();
    void ShowAmmunition();
    bool Move();
    void PlayAnimationRules(bool moved);
    void FollowCompanions();
    void ChargeHeldGun();
    void SetVelocityX(float x);
    void ShowSpecial(bool on);
    /// The end of an action: the action flags are cleared and the hero stands again.
    void Rest();
    std::string_view FirstAttack() const;
    /// The animation of combo step n; empty where the weapon's combo has no such step.
    std::string_view ComboStep(int n) const;

    // Keyframe strikes (PlayerStrikes.cpp).
    void RunStrike(const StrikeRow& row);
    void RunStep(StrikeStep step, float force);
    int ScanDamage(const StrikeScan& scan) const;
    void AirPush();
    void Blink();

    void FireGun(const StrikeRow& row);
    void ChargedRelease();

    // Shot parts (PlayerShots.cpp).
    /// A fresh shot of `shot` at `at`, turned by `rotation`, pushed by `push`, dealing `damage`; its kind becomes
    /// `type` unless that is KeepType. Null when the template is unset or carries no bullet.
    BulletController* Shoot(const TemplateRef& shot, Vector3 at, float rotation, Vector2 push, int damage, int type);
    static constexpr int KeepType = -1;
    /// The empty magazine's refusal.
    bool Empty();
    void Spend();
    void EjectShell();
    /// The hero's position plus an offset given for the hero facing right, its x turned over when facing left.
    Vector3 Muzzle(Vector3 pos) const;
    Vector3 Facing(Vector3 right, Vector3 left) const { return GetTransform().Position() + (isright ? right : left); }
    float Forward(float force) const { return isright ? force : -force; }

    // Hits parts (PlayerHits.cpp).
    /// Walks the live enemies that count for a melee scan, striking those `side` accepts.
    template <class Side>
    void StrikeEnemies(float reach, int way, int damage, bool isG, bool isSkill, Side side);
    /// The columns of GameManager::AllColumn that the same blow reaches.
    template <class Side>
    void StrikeColumns(float reach, bool isG, bool isSkill, Side side);
    bool InFront(float x) const;
    bool Behind(float x) const;

    // Status effect parts.
    Ref<SceneObject> AttachEffect(std::string_view resource, Vector3 at);
    static void DropEffect(Ref<SceneObject>& effect);
    /// One burn tick of a share of the maximum health, less the resist talent's part.
    virtual void BurnTick(float divisor, int resistTalent);
    /// A stun or slow duration, shortened by whole seconds of the resist talent's part.
    static float ResistedSeconds(float seconds, int resistTalent);
    void SetSkeletonTimeScale(int child, float scale);

    // Damage taken parts.
    int AdjustedDamage(int damage) const;
    void ShowDamage(int damage);
    void Die();

    /// Ends a hold of the music or electric gun (PlayerGun.cpp): its stream stops and fades, its beam fades, and
    /// the next hold makes its own.
    void EndHold();

    // Skill objects (PlayerSkills.cpp).
    void MakeSkillObject(SkillObject object);
    Routine LayRow(SkillTuning::SkillRow row, TemplateRef piece);
    void WhipFanOut();
    void WhipSwords();
    void LongSword();
    void SoulSword();
    void Scythe();
    void SkillEffect();
    /// The soul's slide to the hero, killed when a new one starts.
    Tween soulSlide_;

    Ref<GhostTrail> ghostTrail_;
    bool blocked_ = false;
    /// The hero landed while it lay knocked down, and the action waits for the end of the fall to end.
    bool landedWhileDown_ = false;
    /// The ammunition text is rebuilt every frame; its text keeps its room.
    char ammoText_[24]{};
};

} // namespace bg
