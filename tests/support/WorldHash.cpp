/*
 * Folds the state of a world into one 64-bit number. HashWorld passes a single Hasher over the
 * objects, and its running value carries from one field to the next, so the order of objects and
 * of fields counts as much as the values. Hero and enemy fields join in only where an object has
 * that component.
 */
#include "tests/support/WorldHash.hpp"

#include "enemies/EnemyController.hpp"
#include "hero/PlayerController.hpp"
#include "platform/physics/RigidBody2D.hpp"

#include <string_view>
#include <type_traits>

namespace bg::test {

namespace {

/// 64-bit FNV-1a over the values given, each by its bytes.
class Hasher {
public:
    // The comma fold runs left to right, so values enter in argument order; reordering a call's
    // arguments changes the fingerprint of the same world.
    template <class... Values>
    void Add(const Values&... values) {
        (AddOne(values), ...);
    }
    std::uint64_t Value() const { return hash_; }

private:
    void Bytes(const void* data, std::size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i) {
            hash_ ^= bytes[i];
            // Unsigned overflow wraps modulo 2^64, which FNV-1a relies on.
            hash_ *= 1099511628211ull;
        }
    }
    void AddOne(std::string_view text) {
        // The length goes first so neighbouring texts cannot run together: "ab", "c" enters as
        // 2ab1c, but "a", "bc" as 1a2bc.
        AddOne(text.size());
        Bytes(text.data(), text.size());
    }
    void AddOne(const std::string& text) { AddOne(std::string_view(text)); }
    void AddOne(Vector2 v) { Add(v.x, v.y); }
    void AddOne(Vector3 v) { Add(v.x, v.y, v.z); }
    // Takes the value's own bytes, so 0.0f and -0.0f hash differently although they compare equal.
    // The constraint rejects pointers, whose addresses could differ between runs.
    template <class T>
    requires std::is_arithmetic_v<T>
    void AddOne(T value) { Bytes(&value, sizeof value); }

    std::uint64_t hash_ = 14695981039346656037ull;
};

void AddHero(Hasher& hash, const PlayerController& hero) {
    hash.Add(hero.HealthMaxPlayer, hero.currentHealth, hero.countBullet, hero.damagePlayer, hero.damagePlayerGun,
             hero.damagePlayerWp, hero.speed, hero.Run, hero.numberAttack, hero.crrTime, hero.isright, hero.isComplete,
             hero.isAttack, hero.isGun, hero.isJump, hero.isSkill1, hero.isSkill2, hero.isSkill3, hero.isSwap,
             hero.isNga, hero.isSock, hero.isSlow, hero.isFire, hero.isDeath);
}

void AddEnemy(Hasher& hash, const EnemyController& enemy) {
    hash.Add(enemy.typeOfEnemy, enemy.HealthMaxEnemy, enemy.currentHealthMax, enemy.damageEnemy, enemy.speed,
             enemy.currentTime, enemy.distance, enemy.randomAtk, enemy.countAtk, enemy.coinDrop, enemy.isattack,
             enemy.ishurt, enemy.isdeath, enemy.isComplete, enemy.isRight, enemy.isInstance, enemy.isShield,
             enemy.isFire);
}

} // namespace

std::uint64_t HashWorld(const World& world) {
    Hasher hash;
    for (const auto& object : world.Objects()) {
        hash.Add(object->Name(), object->GetTransform().Position(), object->ActiveSelf());
        if (const auto* body = object->GetComponent<RigidBody2D>()) hash.Add(body->Velocity());
        if (const auto* hero = object->GetComponent<PlayerController>()) AddHero(hash, *hero);
        if (const auto* enemy = object->GetComponent<EnemyController>()) AddEnemy(hash, *enemy);
    }
    return hash.Value();
}

} // namespace bg::test
