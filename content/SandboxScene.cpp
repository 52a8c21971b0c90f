/*
 * Registers a small scene that exercises pooled spawning, tweens and repeated calls. Its one
 * object holds a pool and a fountain; the fountain takes sparks from the pool on a timer and books
 * each one's return as it spawns it. The spark only starts its own climb and leaves its removal to
 * the fountain.
 */
#include "content/Registration.hpp"

#include "platform/assets/Scenes.hpp"
#include "platform/assets/SpawnPool.hpp"
#include "platform/assets/Templates.hpp"
#include "platform/object/Random.hpp"
#include "platform/object/Time.hpp"
#include "platform/object/World.hpp"
#include "platform/tween/Tween.hpp"

namespace bg {

namespace {

constexpr const char* SparkTemplate = "sandbox/spark";
constexpr float SparkSpawnPeriod = 0.25f;
constexpr float SparkLifetime = 1.5f;
constexpr float SparkRise = 2.0f;
constexpr float FieldHalfWidth = 8.0f;

/// Rises and fades back into its pool: a spawn, a tween and a delayed despawn each second.
class Spark final : public Component {
public:
    // Runs on every spawn, so a reused spark climbs again. The target is relative to where it was
    // placed: from y 0 it ends at y 2.
    void OnSpawned() override {
        Tweens::Move(GetTransform(), GetTransform().Position() + Vector3{0, SparkRise, 0}, SparkLifetime)
            .SetEase(Ease::OutQuad);
    }
};

/// Drops a spark at a random spot a few times a second.
class SparkFountain final : public Component {
public:
    void Start() override {
        pool_ = GetComponent<SpawnPool>();
        spark_ = Templates::Find(SparkTemplate);
        InvokeRepeating(&SparkFountain::Emit, SparkSpawnPeriod, SparkSpawnPeriod);
    }
    int Emitted() const { return emitted_; }

private:
    void Emit() {
        SceneObject& spark = pool_->Spawn(spark_, {Random::Range(-FieldHalfWidth, FieldHalfWidth), 0, 0});
        // The delay equals the climb's length, so a spark leaves as it arrives. At one spawn per
        // 0.25 s and 1.5 s each, about six are out at once.
        pool_->Despawn(spark, SparkLifetime);
        ++emitted_;
    }
    SpawnPool* pool_ = nullptr;
    TemplateRef spark_;
    int emitted_ = 0;
};

} // namespace

void RegisterSandbox() {
    Templates::Register(SparkTemplate, [](SceneObject& root) { root.AddComponent<Spark>(); });
    Scenes::Register("sandbox", [](World& world) {
        SceneObject& fountain = world.CreateObject("fountain");
        fountain.AddComponent<SpawnPool>();
        fountain.AddComponent<SparkFountain>();
    });
}

} // namespace bg
