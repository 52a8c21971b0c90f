#include "hero/Skill3Xoay.hpp"

#include "hero/HeroRules.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/tween/Tween.hpp"

namespace bg {

using namespace SkillTuning;

namespace {

constexpr std::array<std::string_view, SpinTiers> UpperPictures{"spinBlade0", "spinBlade1", "spinBlade2",
                                                                "spinBlade3", "spinBlade4", "spinBlade5"};
constexpr std::array<std::string_view, SpinTiers> BasePictures{"spinBase0", "spinBase1", "spinBase2",
                                                               "spinBase3", "spinBase4", "spinBase5"};

void Dress(const Ref<SceneObject>& part, std::string_view picture) {
    if (!part) return;
    if (auto* sprite = part->GetComponent<SpriteRenderer>()) sprite->sprite.assign(picture);
}

void Spin(const Ref<SceneObject>& part, float degrees, float seconds) {
    if (part) Tweens::Rotate(part->GetTransform(), degrees, seconds).SetLoops(-1);
}

} // namespace

Skill3Xoay::Skill3Xoay() : nameSpriteUP(UpperPictures), nameSpriteUnder(BasePictures) {}

void Skill3Xoay::Start() {
    SetIndex();
    Spin(Up1, SpinUpperDegrees, SpinUpperSeconds);
    Spin(Up2, SpinLowerDegrees, SpinLowerSeconds);
}

void Skill3Xoay::SetIndex() {
    // A tier past the tables' end shows the last pictures.
    const auto tier = static_cast<std::size_t>(HeroRules::TierOf(indexXoay, 1, SpinTiers));
    Dress(Up1, nameSpriteUP[tier]);
    Dress(Up2, nameSpriteUP[tier]);
    Dress(Under, nameSpriteUnder[tier]);
}

} // namespace bg
