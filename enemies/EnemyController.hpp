#pragma once

#include "core/EnemyKinds.hpp"
#include "enemies/EnemyTuning.hpp"
#include "platform/assets/Templates.hpp"
#include "platform/object/Component.hpp"
#include "platform/object/Event.hpp"
#include "platform/object/Math.hpp"
#include "platform/object/Tracked.hpp"
#include "platform/skeleton/AnimationState.hpp"

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace bg {

class ClippedSprite;
class EnemyEquipmentClothes;
class EnemyLink;
class ExplosionRagdoll2D;
class PlayerController;
class Renderer;
class EnemyTargets;
class RigidBody2D;
class SkeletonAnimation;

/// The attack code every hit on an enemy carries (Hit_Player's wayMove): it picks the enemy's reaction. Every
/// caller uses these values.
struct HitWay {
    /// A plain blow and a heavier one: the two branches of the ordinary reactions.
    static constexpr int Plain = 0;
    static constexpr int Heavy = 1;
    static constexpr int Launch = 2;
    static constexpr int KnockDown = 3;
    static constexpr int KnockBack = 4;
    /// Not a blow but a tick: burns, lightning, reflected damage, pets and some skill effects. A tick feeds no
    /// combo, triggers no thorns and staggers nobody.
    static constexpr int Tick = 5;
};

/// One later boss class's frame numbers: its attack clock threshold, and how many attack choices it draws from.
struct BossFrame {
    float attackClock;
    int choices;
};

/// What the enemy-death event carries besides its sender: nothing.
struct EnemyKilledArgs {};

/// One enemy of a single-player level: every ordinary kind and the early bosses, told apart by typeOfEnemy (the kind
/// ids of EnemyKinds), whose row of rules (EnemyKindRules) it reads wherever kinds differ and whose attack
/// (enemies/kinds/) it calls at the attack event. It sets itself up from its template and the stage, chases its target,
/// and acts through its skeleton's animations: a behaviour starts an animation and sets action flags, the animation's
/// keyframe events carry its attacks, and the animation's end clears the flags. The later bosses derive from it and
/// override the virtual operations (the first-frame set-up is Start); each has a file in enemies/kinds/ and names its
/// class in its kind's row.
///
/// The fields keep the names the rest of the game knows them by: HealthMaxEnemy holds the CURRENT hit points and
/// currentHealthMax the maximum.
class EnemyController : public Component {
public:
    /// Raised once, at the enemy's death, with the enemy as sender. The level director counts kills from it.
    Event<EnemyController&, const EnemyKilledArgs&> EnemyKilled;
    /// The line to the other clients of the co-op match, or null.
    EnemyLink* link = nullptr;

    // --- targets (run time) ---
    /// The hero, found by its tag when enabled and kept up by FindPlayer and ChangeTarget.
    Ref<SceneObject> player;
    /// The level director.
    Ref<SceneObject> _UIGamePlay;
    /// What the enemy chases: the hero, or in defence mode the nearer of hero and tower.
    Ref<SceneObject> _target;
    /// The defence tower.
    Ref<SceneObject> _tower;
    /// The wounded ally the witch means to heal.
    Ref<SceneObject> target;
    /// The health bar's object, hidden at death.
    Ref<SceneObject> barHP;

    // --- numbers (template, then set-up) ---
    /// |own x - target x|, refreshed every frame.
    float distance = 0;
    /// The live speed; status effects lower it and restore it from crrSpeed.
    float speed = 0;
    float crrSpeed = 0;
    /// The second speed of the stalkers and skirmishers.
    float speedA = 0;
    /// An attack starts only while the target is nearer than this; the enemy chases again once the target is
    /// beyond distanceAttackNone.
    float distanceAttack = 0;
    float distanceAttackNone = 0;
    float HealthMaxEnemy = 0;
    float currentHealthMax = 0;
    /// The behaviour clock: it runs every frame and restarts when an attack ends.
    float currentTime = 0;
    /// The hero's crit chances on this enemy, melee and gun, and the part of both from the hero's skin and pet.
    float critWp = 0;
    float critGun = 0;
    float percentCrit = 0;
    /// The spawner's multipliers, kept for the successors spawned at death.
    float crrhpB = 1;
    float crrdmgB = 1;

    int AItype = 0;
    int typeOfEnemy = 0;
    int damageEnemy = 0;
    int randomHurt = 0;
    int countFall = 0;
    int typeMove = 0;
    /// The next boss attack, drawn when an attack ends.
    int randomAtk = 0;
    int crrStage = 0;
    int coinDrop = 0;
    int countBullet = 0;
    /// Attacks finished, for the tired cycle.
    int countAtk = 0;
    int idColor = 0;
    int idWear = 0;
    int idMap = 0;
    /// One heal of this enemy.
    int HP = 0;
    int cWave = 0;
    /// The step of a combo.
    int countAttack = 0;
    int countFire = 0;
    int dmgFire = 0;

    // --- action flags ---
    bool isattack = false;
    bool ishurt = false;
    bool isdeath = false;
    bool isSkill = false;
    bool isAttacking = false;
    bool isAtking = false;
    bool isFall = false;
    bool isFly = false;
    bool isShield = false;
    /// The last action's animation has ended: the behaviours start a new action only then.
    bool isComplete = true;
    bool isRun = false;
    bool isRight = false;
    bool isMove = false;
    bool isDown = false;
    bool isJump = false;
    /// Still appearing: hits and the behaviours wait until the appearing animation ends.
    bool isInstance = false;
    bool isGun = false;
    bool isKillyourself = false;
    /// A combo step follows.
    bool next = false;
    /// A status effect holds: no further one starts.
    bool isFire = false;

    // --- parts (template) ---
    Ref<SkeletonAnimation> skeletonAnimationHead;
    Ref<RigidBody2D> rigi;
    Ref<EnemyEquipmentClothes> clothes;
    /// The health bar's fill: its clip rectangle's first coordinate grows as hit points fall.
    Ref<ClippedSprite> ClipHealthEnemy;
    /// A remembered target position: the goal of the self-destroying run and of the boss dash.
    Vector3 posPlayer;

    // --- built-in tables: base stats by kind, factors by stage, tint colours ---
    static const std::array<float, EnemyKinds::HealthTableLength> healthAllEnemy;
    static const std::array<float, EnemyKinds::DamageTableLength> damageAllEnemy;
    static const std::array<float, EnemyTuning::StageFactorCount> hesoH;
    static const std::array<float, EnemyTuning::StageFactorCount> hesoD;
    static const std::array<Color, 4> colorE;

    // --- lifecycle ---
    void Awake() override;
    void OnEnable() override;
    /// The first-frame set-up.
    void Start() override;
    /// The per-frame handler of the ordinary kinds and the early bosses.
    void Update() override;

    // --- the virtual operations the bosses override ---
    /// The skeleton's animation-end callback.
    virtual void AnimationComplete(TrackEntry entry);
    /// The skeleton's keyframe-event callback.
    virtual void ActiveSkill(TrackEntry entry, const KeyframeEvent& e);
    /// One hit on the enemy: damage, death and reaction. isG marks a gun hit, isSkill a hit of the hero's skills.
    virtual void Hit_Player(int damage, int wayMove, bool isG, bool isSkill);
    /// A death of the enemy's own, run in the death sequence; nothing for the ordinary kinds.
    virtual void DieSpecial() {}

    // --- stats ---
    void SetDataEnemy();
    void SetDataEndless(float hpB, float dmgB, int numbercoin);
    void SetDataDefense(float hpB, float dmgB, int countwave);
    /// The death every copy runs when the link says the enemy has died: the kill without the enemy's own drops,
    /// which the match decides. Nothing for an enemy already dead.
    void DieOnline();
    /// The enemy fights the defenders' tower: offline defence, or the co-op match.
    static bool DefendsTower();
    void SetColor();
    void InstanceEffShow();

    // --- targets and behaviours ---
    void ChangeTarget();
    /// The hero and the tower this enemy measures itself against, each null while there is none in the scene;
    /// found ones are kept in player and _tower. Nothing is chosen.
    struct Sights {
        SceneObject* hero;
        SceneObject* tower;
    };
    Sights FindSights();
    void FindPlayer();
    void EnemyNorMal();
    void Witch();
    void FindEnemyBuff();
    void Boss();
    void Boss1Move();
    void EndBoss1Move();
    void BossStick();
    /// Turns to face the target.
    void FlipEnemy();
    void Killyourself();
    void EndRun();

    // --- status effects, the hero's entry points ---
    void Fire(int dmg);
    void Firerun();
    void Sock();
    void Ice();
    void Slow();
    void EndHurt(float time);
    void End();
    void LightingHit(int damage);

    // --- damage intake, death, drops and successors ---
    /// The floating damage numbers, normal and critical, and the blood splash of every hit (template).
    TemplateRef blood;
    TemplateRef bloodCrit;
    TemplateRef bloodforce;
    /// The coin and gem pickups it drops (template).
    TemplateRef coin;
    TemplateRef gem;
    /// The one effect object a status effect shows on the enemy, or none.
    Ref<SceneObject> eff;
    /// Above zero once the first-hit talent has been paid on this enemy.
    int countHit = 0;
    /// The current hit's roll: a critical hit, or a gun head-shot; never both.
    bool havecrit = false;
    bool isHS = false;

    void randomCrit();
    /// The damage formula, the number and splash, and the hit points and bar; only Hit_Player calls it.
    void Showblood(int dmg, int way);
    /// Knock-up; nothing while already in the air.
    void Fly(float min, float max);
    /// Knock-back, away from the target.
    void ForceEnemy(float vec2x, float vec2y, float min, float max);
    void DeathRagdoll(bool isG);
    void DeathExplode();
    /// Rolls for a drop: at most one of the six drops.
    void checkDropItem();
    void InstanceCoinDrop();
    void InstanceGemDrop();
    void InstanceDefDrop();
    void InstanceDmgDrop();
    void InstanceMedalDrop();
    void InstanceDiamondDrop();
    /// The shield-block effect, on the hero's side of the enemy.
    void InstanceShield(Vector3 pos);
    /// The successors: each replaces the dead enemy, which is gone afterwards.
    void AfterShieldDie();
    void AfterGiantDie();
    void AfterNormalDie(int idE);
    /// Heals by HP, up to the maximum.
    void BuffHP();
    /// Pushes the hero away by posx, when it is in reach.
    void DayPlayer(float posx);
    /// Gets up after a fall.
    Routine AfterNga();
    /// The landing of a fall.
    void OnCollisionEnter2D(Collision2D& contact) override;

    // --- attacks and projectiles (EnemyAttack.cpp, EnemyAttackShots.cpp) ---
    /// The kind's two projectiles; the second is also the laser.
    TemplateRef bullet;
    TemplateRef bullet2;
    /// The muzzle, and a point behind it that sets the barrel's direction with it.
    Ref<SceneObject> pointAttack;
    Ref<SceneObject> pointEnd;
    /// The launch points of the multi-point shot, taken in turn by countBullet.
    std::vector<Ref<SceneObject>> pointAtkBoss5;
    /// The live laser, fire breath and newest poison shot.
    Ref<SceneObject> lazeBoss;
    Ref<SceneObject> firee;
    Ref<SceneObject> hm;
    /// The arc being shot: its high point, then its landing point.
    std::array<Vector3, 2> posAttack{};
    /// Arc shots so far: each lands further out.
    int countbulletBoss7 = 0;
    /// The fire breath is on.
    bool isRay = false;
    /// The aim at the target (TinhAngle): its angle in degrees and its direction.
    float angle = 0;
    Vector2 vecAngleFow;

    /// The melee strike: the hero in front, in reach and at the same height, or in defence mode the target.
    void attackPlayer();
    /// typeB picks the origin: posA itself (EnemyAttackTuning::WorldMode) or posA from the enemy, mirrored with
    /// the facing (OffsetMode).
    void ShowBullet(Vector3 posA, int typeB);
    void ShowBullet2(Vector3 posA);
    void LoadBullet(Vector3 pos, Vector2 dir, float force);
    void ShowBulletEnemy3();
    void ShowBulletEnemy13();
    void ShowBulletBoss5();
    void SetWayBulletBoss7();
    void SetWayBullet1Boss7();
    void SetWayPoison();
    void FirePlayer();
    /// The end of a poison arc: the slowing blast where that shot came down, then the shot goes. It needs
    /// nothing of the enemy, which may be gone by then.
    static void ExplodeSlow(SceneObject& poison);
    /// A volley of paired arcs, salvo by salvo; it stops with its enemy's death or the run's end.
    Routine ShowBullet2Boss5();
    void MoveEnemy(float forceMove);
    void InstanceBlockShield();
    /// Aims at the target: angle and vecAngleFow.
    void TinhAngle();
    /// One shot along the aim at `speedBullet`.
    void SetWayBullet(float speedBullet);
    /// One frame of the fire breath's ray.
    void RayFireBoss4();

    // --- the steps the kinds' attacks are built from (enemies/kinds/, EnemyAttack*.cpp) ---
    /// The hero's controller, when there is a hero.
    PlayerController* Hero();
    /// Refreshes distance: to the hero (FindPlayer), or in defence mode to the target.
    void MeasureReach();
    /// The reach test: distance < distanceAttack + margin.
    bool InReach(float margin);
    /// distance < range.
    bool Within(float range);
    /// The hero stands at most `tolerance` above or below.
    bool SameHeight(float tolerance) const;
    /// The kind's strike; true when it struck the hero.
    bool Strike();
    /// The strike that opens the attack, once in an animation whatever number of attack events it has.
    void StrikeOnce();
    /// One step of a combo: the behaviour goes on with the next.
    void NextComboStep();
    void HitHero();
    void StunHero();
    void ShootLaser();
    void ThrowBomb();
    void HealAlly();
    /// One shot along the barrel, from pointEnd through pointAttack.
    void BarrelShot();
    /// The multi-point shot: one point per event, the counter starting again after the last.
    void MultiShot();
    /// Where a point of the enemy stands now: the points are placed for a right-facing enemy, and a left-facing
    /// one mirrors them about its x. The enemy's own position for a point it lacks.
    Vector3 PointOf(const Ref<SceneObject>& point) const;
    /// A copy of the template at a point and turn (under `parent` when given), carrying this enemy's damage and
    /// object as the shooter; null for a kind without that template.
    SceneObject* Shoot(const TemplateRef& shot, Vector3 at, float rotation, Transform* parent = nullptr);
    /// As Shoot, for a shot the enemy lets go of: a copy from the scene's shot pool. A handle kept to it (the last
    /// poison, the last beam) may see it back in the pool, or handed out again.
    SceneObject* Fire(const TemplateRef& shot, Vector3 at, float rotation);
    /// A shot from a point aimed at the hero plus `aim`, turned by its corrections, scaled and launched.
    void AimedShot(Vector3 from, Vector3 aim, float correction, float spriteCorrection, Vector3 scale, float shotSpeed);
    /// A shot sent through its high point down on its landing point; `landed` runs when it arrives, and never
    /// if the shot is gone first.
    static void Arc(SceneObject& shot, Vector3 high, Vector3 landing, float seconds, void (*landed)(SceneObject&));
    /// The self-destroying kind's blast: the enemy is gone, and no kill is counted.
    void SelfDestruct();

protected:
    /// Plays the animation on track 0, looped or once, unless it is already playing: a looping animation, or a
    /// once-played one that has not reached its end. A once-played animation that has ended plays again.
    void SetAnim(std::string_view nameAnim, bool loop);

    // Timed routines.
    Routine afterInstance();
    Routine afterSkill();
    Routine AfterMet();
    Routine EndDown();

    // Behaviour steps shared by several behaviours.
    /// Sets the body's run along the floor, keeping its fall. Only a change is written: any write of a motion wakes
    /// the body, and an enemy that stands still should be let fall asleep.
    void SetRunVelocity(float x);
    void StandStill();
    void RunTowards(float x);
    void MoveAway(float x, float moveSpeed, std::string_view loop);
    /// Faces right or left, whichever way the kind's art is drawn.
    void Face(bool right);
    void Fight();
    void StartAttack(std::string_view animation);
    void SetTimeScale(float scale);
    /// Reacting or recovering: no new movement or attack starts.
    bool Busy() const { return ishurt || isFall || isFly || isJump || isDown || isInstance; }
    /// Chases the target until it is inside the reach, then stands facing it: true once it stands there.
    bool StandInReach(const SceneObject& aim);

    /// The death form of the ordinary kinds: the death animation, then the fade-out.
    void DeathNormal();
    /// One step of the fade-out; the last one takes the enemy out of the level.
    void changeColor();

    // --- the later bosses' shared frame (enemies/bosses/BossFrame.cpp) ---
    /// The common start of a later boss's frame: nothing while dead, idle while the game stops; then the depth,
    /// the distance and the clock. False when the boss does nothing more this frame.
    bool BossFrameStep();
    /// The guards of the attack part: a target in reach and the boss free to act. needsAtkingClear for the bosses
    /// whose long attacks hold isAtking.
    bool BossFreeToAttack(bool needsAtkingClear) const;
    /// Starts an attack: stands, faces the target, plays it once.
    void BossStartAttack(std::string_view animation, bool setsAtking);
    /// The attack part's clock test: above the threshold true; below it the idle plays and false; at it false.
    bool BossClockReady(const BossFrame& frame);
    /// The chase part: true when the decision ends here (busy, no target, or walking after the target).
    bool BossChase(bool walkTestsAtking);
    /// The common end of an animation: false for the end of a loop, the idle or the walk, which change nothing;
    /// otherwise the clean-up, and for an attack of the boss's (attackEnded) the clock and a new draw unless dead.
    bool BossAnimationEnded(TrackEntry entry, const BossFrame& frame, bool attackEnded);
    /// The end of the appearing animation: the boss is in the fight.
    bool BossAppeared(std::string_view name);
    /// The velocity to nought, the fall kept.
    void BossStop();
    /// Melee hits on the hero: in front within the reach; in front within a ring (both ends in); on either side.
    bool AtkPlayer(float distanceA);
    bool AtkPlayer2(float distanceMax, float distanceMin);
    bool AtkPlayer3(float distanceA);
    /// The hero stands on the side the boss faces.
    bool HeroInFront() const;
    float HeroX() const;

    /// Puts out the fire breath: its object, its ray and the skill it holds.
    void StopFireBreath();
    /// The breath's frame: its ray while the enemy fights, put out once it is dead, on its last run or stopped.
    void FireBreathFrame();

private:
    /// Checks the kind against the stat tables once, so a bad template reads the first kind's stats.
    void CheckKind();
    void SetCritChances();
    /// Puts on the outfit: the parent's for a successor that inherits it, else one drawn for the map.
    void DressForMap();
    /// Adds one draw of the spread to both ranges alike.
    void SpreadRanges(EnemyTuning::FloatRange spread);
    void SpreadSpeed();
    /// The endless and defence stats: the kind's base times the stage column's factor times the spawner's.
    void SpawnerStats(float hpB, float dmgB, int stageColumn);
    /// The intake stage of a hit on a living enemy: roll, shield block, damage and thorns.
    void Intake(int damage, int wayMove, bool skillHit);
    void React(int wayMove);
    /// The hurt reaction: the hurt animation, standing still.
    void Hurt();
    void KnockDown();
    /// A shock or freeze: stunned in place, the skeleton slowed to `timeScale`, for `seconds`, with its effect.
    void Hold(float timeScale, float seconds, std::string_view effect, bool keepEffect);
    /// The effect object of a status effect, on the enemy.
    void ShowEffect(std::string_view effect);
    void ClearEffect();
    void ShowNumber(int damage);
    void Splash();
    /// The one kind's step at low hit points.
    void Enrage();
    void Die(bool skillHit);
    void CountKill();
    void ShowDeath(bool skillHit);
    /// Stops the body where it fell and makes it kinematic, its collider off.
    void StopBody();
    /// The ragdoll the death forms hand the skeleton to; made on first use.
    ExplosionRagdoll2D& Ragdoll();
    /// Starts the successor of the kinds that have one, once, at the end of the death animation.
    void SpawnSuccessors();
    /// A successor of kind `kind` at the enemy's place, set up as the dead enemy's heir and in the level's list;
    /// a rising one appears as it falls in.
    EnemyController* Successor(int kind, bool rising);
    /// Takes the dead enemy out of the level.
    void Leave();
    void WinLevel();
    /// A drop thrown up from the enemy's place; null when the template is missing.
    SceneObject* Drop(const TemplateRef& pickup, const EnemyTuning::DropThrow& throwing);
    void BecomeTired();
    /// Moves the drawn skeleton's height within the enemy: the tired slump and standing up again.
    void MovePose(float y, float seconds);

    /// Keeps the drawing order with the horizontal position.
    void UpdateDepth();

    EnemyTargets* targets_ = nullptr;
    Ref<Renderer> drawn_;
    int depthOrder_ = 0;
    /// The distance a skirmisher backs off to, drawn after each of its attacks.
    float keepDistance_ = 0;
    /// When the witch looks for a wounded ally next.
    double nextSearch_ = 0;
    /// The enemy's place in the order enemies came into the level, and whether the healers' list holds it.
    friend class EnemyTargets;
    std::uint64_t arrival_ = 0;
    bool woundListed_ = false;
    /// The hero's controller, found from `player` when it changes.
    Ref<PlayerController> hero_;
    bool successorsSpawned_ = false;
    /// A successor of an enemy in the map's clothing: it keeps the idWear it was given rather than drawing one.
    bool inheritsWear_ = false;
    bool enraged_ = false;
    /// The link has been told of the death: later hits on the dying copy tell it nothing more.
    bool deathSent_ = false;
};

} // namespace bg
