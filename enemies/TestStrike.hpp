#pragma once

#include "platform/object/Component.hpp"
#include "platform/object/Tracked.hpp"
#include "platform/render/Keys.hpp"

#include <string>
#include <string_view>

namespace bg {

class PlayerController;
class UiText;

/// Blows for trying the enemies out in a scene before the hero's own attacks land: a key strikes every enemy in
/// reach in front of the hero with the hero's melee damage, each strike the next kind of blow (plain, heavy,
/// launch, knock-down, knock-back); another key's strike also sets them burning.
class TestStrike final : public Component {
public:
    static constexpr std::string_view StrikeKey = "T";
    static constexpr std::string_view BurnKey = "F";
    /// How far in front of the hero a strike reaches, and how far behind it still catches an enemy on top of it.
    static constexpr float Reach = 2.6f;
    static constexpr float BehindReach = 0.3f;
    /// The damage when the hero has none of its own set up.
    static constexpr int FallbackDamage = 40;

    Ref<PlayerController> hero;
    /// Shows the keys; may be empty.
    Ref<UiText> label;

    void Start() override;
    void Update() override;

    /// One strike; true when it hit an enemy.
    bool Strike(bool burn);
    /// The blow the next strike deals: a wayMove of the hits.
    int NextWay() const { return way_; }
    std::string Help() const;

private:
    KeyCode strikeKey_ = UnknownKey;
    KeyCode burnKey_ = UnknownKey;
    int way_ = 0;
};

} // namespace bg
