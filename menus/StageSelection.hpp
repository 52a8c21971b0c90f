#pragma once

#include "platform/object/Component.hpp"
#include "platform/object/SceneObject.hpp"

namespace bg {

class SelectMapController;
class UiText;

/// A map's button on the hub: locked until the player reaches the map, then open with the count of its cleared
/// stages, and its boss mark once every stage of it is cleared.
class MapController final : public Component {
public:
    int idMap = 0;
    Ref<SelectMapController> selectMap;
    Ref<UiText> textMeshStage;
    Ref<SceneObject> Planet;
    Ref<SceneObject> stBoss;

    void Start() override;
    void OnclickMap();
};

/// A map's window of stage buttons, made from its template by the hub.
class WindowStageController final : public Component {
public:
    int idWindow = 0;
    Ref<SceneObject> board;
    Ref<SceneObject> btnclose;
    Ref<UiText> textMeshtitle;

    void Start() override;
    void OnclickClose();
    void Delete();

private:
    void InstanceStage();
};

/// A stage's button in a map window: locked above the furthest stage; a tap plays the stage.
class StageController final : public Component {
public:
    int idStage = 0;
    int idMap = 0;
    Ref<SceneObject> LockStage;
    Ref<SceneObject> tu;
    Ref<UiText> textMeshStage;

    void Start() override;
    void OnclickMyself();
    void tutorial1();

    /// The global stage number of stage `stage` of map `map`.
    static int GlobalStage(int map, int stage);
};

/// The map titles.
extern const char* const MapNames[];

} // namespace bg
