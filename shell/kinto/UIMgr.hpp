#pragma once

#include "platform/object/Component.hpp"
#include "platform/schedule/Routine.hpp"

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

namespace bg {

class Image;
class Transform;

/// The account package's panel layers, back to front.
enum class UILayer { Ground = 0, Meun = 1, Middle = 2, Top = 3, Guide = 4, Other = 5 };
inline constexpr int UILayerCount = 6;

/// A panel of the account package: a plain object whose scene object is made from its template on the first Open,
/// and hidden, not destroyed, by Close.
class UIBase {
public:
    virtual ~UIBase() = default;
    virtual UILayer Layer() const = 0;
    virtual std::string UIPath() const = 0;

    /// First time: makes the scene object (a missing template is logged and the panel stays closed) and runs
    /// OnInit; then Show.
    virtual void Open();
    virtual void Show();
    virtual void Close();
    void Destroy();

    bool IsInit() const { return isInit; }
    bool IsShow() const { return isShow; }
    bool IsUpdate = false;
    SceneObject* game() const { return m_GameObject.Get(); }

    /// The child at `path` ("a/b") under the panel, or null.
    SceneObject* Find(const std::string& path) const;
    /// Routines run on the manager (panels are not components) and are stopped when the panel closes.
    RoutineHandle StartCor(Routine routine);
    void StopCor(const RoutineHandle& cor);
    void ClearAllCoroutine();
    /// Runs `action` after `duration` seconds of scaled time, unless the panel closes first.
    void Wait(float duration, std::function<void()> action);

protected:
    virtual void OnInit() {}
    virtual void OnShow() {}
    virtual void OnClose() {}

public:
    virtual void OnUpdate() {}

protected:
    Ref<SceneObject> m_GameObject;
    bool isInit = false;
    bool isShow = false;
    std::vector<RoutineHandle> coroutines;
};

/// A dialog panel: its background fades in and its body scales in with an overshoot; closing scales the body down
/// first and hides the panel at the end of it.
class UIBase_Size : public UIBase {
public:
    enum class EaseType { Linear, OutQuad, OutBack };
    static constexpr float SmallScale = 0.3f;
    static constexpr float ShowSeconds = 0.25f;
    static constexpr float CloseSeconds = 0.15f;
    static constexpr float BackgroundFrom = 0.0f;
    static constexpr float BackgroundTo = 0.6f;
    static constexpr float OutBackOvershoot = 1.70158f;

    /// The eased share at `t`, with t held to [0, 1].
    static float GetEaseValue(float t, EaseType easeType);
    /// Sets `trans`'s scale from start to target over `duration` (at once for none), ending exactly at target.
    static Routine ScaleTo(Ref<SceneObject> trans, float startScale, float targetScale, float duration,
                           EaseType easeType);

    void Show() override;
    void Close() override;
    void CloseCor();

    /// The dialog's body and dimming background, found under these names in the panel.
    Ref<SceneObject> root;
    Ref<SceneObject> bg;

private:
    Routine CloseAfterScale();
    RoutineHandle rootSizeCor;
    RoutineHandle closeSizeCor;
};

/// Keeps the account package's panels: made on first use by type, on six layers of its own over the game's screens;
/// it stays through scene loads.
class UIMgr final : public Component {
public:
    static inline Ref<UIMgr> instance;
    /// The live manager, made (and kept across scene loads) in the current world when there is none.
    static UIMgr& Instance();

    template <class T>
    static T& GetUI() {
        UIMgr& mgr = Instance();
        const std::type_index type(typeid(T));
        auto path = mgr.s_TypeToUIPath.find(type);
        if (path == mgr.s_TypeToUIPath.end()) {
            T fresh;
            path = mgr.s_TypeToUIPath.emplace(type, fresh.UIPath()).first;
        }
        auto found = mgr.m_AllUIDict.find(path->second);
        if (found == mgr.m_AllUIDict.end()) found = mgr.m_AllUIDict.emplace(path->second, std::make_unique<T>()).first;
        return static_cast<T&>(*found->second);
    }

    /// Makes the panel's scene object from the template at `uiPath` on its layer, named after the path's last part;
    /// null, with a log line, when there is no such template.
    SceneObject* LoadView(const std::string& uiPath, UILayer layer);
    Transform& GetLayer(UILayer layer);
    /// Panels close themselves; this leaves them as they are.
    static void CloseUI(UIBase& /*ui*/) {}
    static void DestroyUI(UIBase& ui);
    bool HasOpenUI() const;
    void NoteOpened(UIBase& ui) { m_openUIDict[ui.UIPath()] = &ui; }
    /// Brings a panel's object to the front of its layer.
    void ToFront(SceneObject& object);

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    std::map<std::string, std::unique_ptr<UIBase>> m_AllUIDict;
    std::map<std::string, UIBase*> m_openUIDict;
    std::array<Ref<SceneObject>, UILayerCount> layers;
    std::map<std::type_index, std::string> s_TypeToUIPath;
    int frontOrder = 0;
};

} // namespace bg
