#pragma once

#include "platform/object/Component.hpp"
#include "platform/object/Tracked.hpp"
#include "platform/render/Keys.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace bg {

class EnemyController;
class UiText;

/// Puts enemies into a scene to watch them chase the hero: a key picks the kind, another drops one of it near the
/// hero, on alternate sides. The kinds in `startingKinds` are dropped on the first frame.
class EnemyPlacer final : public Component {
public:
    static constexpr std::string_view DropKey = "E";
    static constexpr std::string_view NextKindKey = "Q";
    /// How far from the hero an enemy lands, kept on the floor.
    static constexpr float DropDistance = 6;

    /// The kind the next drop brings.
    int kind = 0;
    std::vector<int> startingKinds;
    /// Shows the kind and the keys; may be empty.
    Ref<UiText> label;

    void Start() override;
    void Update() override;

    /// One enemy of the chosen kind near the hero, registered with the level's enemies; null without a hero.
    EnemyController* Drop();
    void NextKind();
    /// What the label says.
    std::string Help() const;

private:
    KeyCode dropKey_ = UnknownKey;
    KeyCode nextKindKey_ = UnknownKey;
    bool nextOnRight_ = true;
};

} // namespace bg
