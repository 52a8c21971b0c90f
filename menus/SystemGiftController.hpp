#pragma once

#include "platform/object/Component.hpp"
#include "platform/object/SceneObject.hpp"

#include <functional>
#include <string>

namespace bg {

class UiText;

/// The gift dialog: it draws a gift (coins, a potion or gems) as it opens and shows it; a watched rewarded advert
/// draws it again.
class SystemGiftController final : public Component {
public:
    Ref<SceneObject> board;
    Ref<SceneObject> btnclose;
    Ref<UiText> textMesh;
    Ref<SceneObject> bonusCoin;
    Ref<SceneObject> bonusGem;
    Ref<SceneObject> bonusHP;
    /// The draw, from 0 to GiftDrawRange - 1: the game's random stream unless a test sets another.
    static inline std::function<int()> draw;

    void Start() override;
    void randomGift();
    void OnclickWatch();
    void OnclickClose();
    void Delete();

    /// The kind a draw gives.
    static int KindOf(int draw);
    /// The amount label of a kind for a furthest stage.
    static std::string Label(int kind, int keyStage);
};

} // namespace bg
