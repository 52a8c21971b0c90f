#include "level/TextmeshBlood.hpp"

#include "platform/assets/SpawnPool.hpp"
#include "platform/object/SceneObject.hpp"
#include "platform/object/World.hpp"
#include "platform/tween/Tween.hpp"

#include <string>

namespace bg {

namespace {
/// The number after an optional prefix; short enough to stay inside the text's own buffer.
void ShowNumber(std::string& text, std::string_view prefix, int number) {
    text.assign(prefix);
    text += std::to_string(number);
}
} // namespace

void TextmeshBlood::Start() {
    Appear();
}

void TextmeshBlood::OnSpawned() {
    // A fresh copy appears on its first frame; a reused one after its creator has set the new number.
    if (appeared_) Invoke(&TextmeshBlood::Appear, 0);
}

void TextmeshBlood::Appear() {
    appeared_ = true;
    if (!textmeshblood) return;
    if (type == DamageKind)
        ShowNumber(textmeshblood->text, isCrit ? CriticalPrefix : std::string_view{}, blood);
    else if (type == CoinKind)
        ShowNumber(textmeshblood->text, {}, blood);
    // Any other kind keeps the template's own text.
    pop_ = Tweens::Scale(textmeshblood->GetTransform(), PopScale, PopSeconds)
               .SetEase(Ease::OutQuad)
               .SetLoops(2, LoopMode::Yoyo)
               .OnComplete([this] { CompleteTween(); });
}

void TextmeshBlood::CompleteTween() {
    Transform& transform = GetTransform();
    rise_ = Tweens::MoveY(transform, transform.Position().y + RiseHeight, RiseSeconds)
                .SetDelay(RiseDelay)
                .SetEase(Ease::OutSine)
                .OnComplete([this] { DestroyObject(); });
}

void TextmeshBlood::OnDespawned() {
    pop_.Kill();
    rise_.Kill();
    CancelInvoke(&TextmeshBlood::Appear);
    if (textmeshblood) textmeshblood->GetTransform().SetLocalScale({1, 1, 1});
}

void TextmeshBlood::DestroyObject() {
    auto* member = GetComponent<PoolMember>();
    if (SpawnPool* pool = member ? member->pool.Get() : nullptr)
        pool->Despawn(GetObject());
    else
        Destroy(GetObject());
}

} // namespace bg
