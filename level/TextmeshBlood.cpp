#include "level/TextmeshBlood.hpp"

#include "platform/object/SceneObject.hpp"
#include "platform/object/World.hpp"
#include "platform/render/TextMesh.hpp"
#include "platform/tween/Tween.hpp"

#include <string>

namespace bg {

void TextmeshBlood::Start() {
    if (textmeshblood && (type == DamageKind || type == CoinKind)) {
        std::string text(type == DamageKind && isCrit ? CriticalPrefix : std::string_view{});
        text += std::to_string(blood);
        textmeshblood->text = std::move(text);
    }
    Transform& transform = GetTransform();
    Tweens::MoveY(transform, transform.Position().y + RiseHeight, RiseSeconds);
    Destroy(GetObject(), RiseSeconds);
}

} // namespace bg
