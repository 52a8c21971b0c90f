#pragma once

#include "platform/object/Component.hpp"
#include "platform/object/SceneObject.hpp"

#include <vector>

namespace bg {

/// The defence modes' board: the offline stages on one tab, opened up to the best defence stage reached, and the
/// online co-op lobby on the other, behind the same gate of configuration, version, level and name.
class SystemDefenseController final : public Component {
public:
    Ref<SceneObject> board;
    std::vector<Ref<SceneObject>> btnAll;
    std::vector<Ref<SceneObject>> systemShopAll;
    Ref<SceneObject> btnclose;
    std::vector<Ref<SceneObject>> waveDefense;
    Ref<SceneObject> _EnterName;

    void Start() override;
    void SetWaveDefense();
    /// Plays the defence stage of the wave button.
    void OnclickWave(SceneObject& button);
    void OnclickBtnAll(int tab);
    void OnclickClose();
    void Delete();

private:
    void SelectTab(int tab);
};

} // namespace bg
