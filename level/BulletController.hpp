#pragma once

#include "level/BulletTuning.hpp"
#include "platform/assets/Templates.hpp"
#include "platform/object/Component.hpp"
#include "platform/object/SceneObject.hpp"

#include <array>
#include <string_view>

namespace bg {

struct BulletKind;

/// The one bullet of the hero, the enemies and the bosses. A shooter makes it from a template, sets damageBullet
/// and, as needed, type, _tar, _parent and isSkill in the same frame, and sends it off; from then on the bullet
/// runs by itself. On its first frame it sets its lifetime by its kind; on each trigger contact its kind's rules
/// (BulletKinds) decide whom it damages (an enemy shot hits the hero and, in defence, the tower), which blast it leaves
/// and whether it goes. A bullet that goes on a contact is spent at once, so later contacts of the same physics step
/// find it spent: it hits once and blasts once. A bullet handed out by a pool (the enemies' shots) goes back to it
/// instead of being destroyed, and starts afresh, as its template made it, each time it is handed out again.
class BulletController final : public Component {
public:
    /// The kind: a hero gun bullet carries its gun id, the music note its own kind, every other bullet its
    /// template's value (BulletKinds).
    int type = 0;
    int damageBullet = 0;
    /// The arena hero that fired it, on that hero's owner's client only: a copy without it strikes no hero.
    Ref<SceneObject> _parent;
    /// The enemy that fired it: the attacker the hero is told of, and the blast's.
    Ref<SceneObject> _tar;
    /// The column a column-dropping bullet leaves, set on its template.
    TemplateRef RK;
    bool isSkill = false;
    /// Spent: every later contact is ignored.
    bool isTrigger = false;
    /// The way a thrown shot flies, set by its thrower: kept on the shot, so that the tween of its flight holds a
    /// pointer to it rather than a copy (one the tween would have to allocate).
    struct Flight {
        Vector3 start;
        Vector3 control;
        Vector3 landing;
    };
    Flight flight;
    /// The whip skill's sprites, by whip level.
    std::array<std::string_view, BulletTuning::WhipSpriteCount> nameSpritesk2Whip;

    BulletController();

    void Start() override;
    /// What a bullet sets up by its kind on its first frame: its lifetime, its look, its spin. A pool that hands a
    /// copy out again calls it on the copy's next frame.
    void Begin();
    void OnSpawned() override;
    void OnDespawned() override;
    void OnTriggerEnter2D(Collider2D& other) override;

    void SetSpriteBullet();
    void Xoay();
    void DestroyObjectT(float time);
    void DestroyLocalObject(float time);

    // The blasts: the four that hurt the hero, the hammer's that hurts enemies, and the two visuals of the burn and
    // the slow.
    void ExplodeBoom();
    void ExplodeBoss7();
    void ExplodeBoom2();
    void ExplodeBoom3();
    void ExplodeHammer();
    void ExplodeSlow();
    void ExplodeFire();

private:
    void HitEnemy(SceneObject& enemy, const BulletKind& kind);
    /// An arena hero's shot on another hero, through the hero that fired it.
    void HitOtherHero(SceneObject& touched, const BulletKind& kind);
    /// A hero's shot on a boss fight's column.
    void HitColumn(SceneObject& column, const BulletKind& kind);
    /// A column-dropping shot on the ground: its column stands where it fell, and the shot goes.
    void DropColumn();
    void HitHero(SceneObject& hero, const BulletKind& kind);
    void HitTower(SceneObject& tower, const BulletKind& kind);
    /// The hit of an enemy shot on what it aims at, spent first unless it goes on, and the blast or visual of
    /// its kind after.
    template <class Hit>
    void Strike(const BulletKind& kind, Hit hit);
    void HitGround(const BulletKind& kind);
    void Blast(const BulletKind& kind);
    /// Spent, then gone at the end of the frame.
    void Vanish();

    void SpawnBlast(std::string_view resource, Vector3 at);
    Vector3 OnGround() const;

    bool begun_ = false;
    /// As the template made it, for a copy handed out again: the first hand-out records them.
    bool handedOut_ = false;
    Vector3 madeScale_{1, 1, 1};
    float madeGravity_ = 1;
};

} // namespace bg
