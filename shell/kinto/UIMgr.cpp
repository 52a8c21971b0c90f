/*
 * Keeps the package's panels on layer objects under one manager that stays through scene loads. A
 * panel's first Open loads its view onto its layer; each later one reuses that view, and both end
 * in Show, which raises the panel over those shown before. Panels are not components, so their
 * timed work runs as routines on the manager, and the panel keeps the handles so that closing it
 * can stop them. Dialogs wrap a scale animation around this, so hiding one finishes some frames
 * after the call. The manager owns the panels, and destroying one ends with the manager freeing
 * it.
 */
#include "shell/kinto/UIMgr.hpp"

#include "platform/assets/Templates.hpp"
#include "platform/object/Log.hpp"
#include "platform/object/Time.hpp"
#include "platform/object/World.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/UiRect.hpp"

#include <algorithm>
#include <cmath>

namespace bg {
namespace {

/// The package's layers draw over every screen of the game.
constexpr int PackageOrder = 1000;
constexpr const char* LayerNames[UILayerCount] = {"Ground", "Meun", "Middle", "Top", "Guide", "Other"};

} // namespace

// --- the manager ----------------------------------------------------------------------------------------------------

UIMgr& UIMgr::Instance() {
    if (UIMgr* live = instance.Get()) return *live;
    World& world = World::Current();
    SceneObject& object = world.CreateObject("KintoUIMgr");
    object.AddComponent<UiRect>().Place(Anchor::Center, {}, {1280, 720});
    object.GetComponent<UiRect>()->SetOrder(PackageOrder);
    world.DontDestroyOnLoad(object);
    return object.AddComponent<UIMgr>();
}

void UIMgr::Awake() {
    instance = *this;
    for (int i = 0; i < UILayerCount; ++i) {
        SceneObject& layer = GetWorld().CreateObject(std::string("KintoUIMgr/") + LayerNames[i], &GetTransform());
        layer.AddComponent<UiRect>().Place(Anchor::Center, {}, {1280, 720});
        layer.GetComponent<UiRect>()->SetOrder(i);
        layers[static_cast<std::size_t>(i)] = layer;
    }
}

void UIMgr::OnDestroy() {
    // Another manager may have registered itself since; clearing without this check would lose it.
    if (instance.Get() == this) instance = {};
}

void UIMgr::Update() {
    for (auto& [path, ui] : m_AllUIDict) {
        if (ui->IsShow() && ui->IsUpdate) ui->OnUpdate();
    }
}

Transform& UIMgr::GetLayer(UILayer layer) {
    SceneObject* object = layers[static_cast<std::size_t>(layer)].Get();
    // With the layer's object gone, the panel hangs directly under the manager.
    return object ? object->GetTransform() : GetTransform();
}

SceneObject* UIMgr::LoadView(const std::string& uiPath, UILayer layer) {
    if (!Templates::Exists(uiPath)) {
        Log::Warning("panels: no template '", uiPath, "'; the panel stays closed");
        return nullptr;
    }
    SceneObject& view = Instantiate(uiPath, {}, 0, &GetLayer(layer));
    const auto slash = uiPath.find_last_of('/');
    view.SetName(slash == std::string::npos ? uiPath : uiPath.substr(slash + 1));
    return &view;
}

void UIMgr::DestroyUI(UIBase& ui) {
    UIMgr* mgr = instance.Get();
    if (!mgr) return;
    // The path is copied first because erasing the owning entry frees `ui`. The map of open panels
    // holds a plain pointer to it, so that entry goes before the owner does.
    const std::string path = ui.UIPath();
    mgr->m_openUIDict.erase(path);
    auto found = mgr->m_AllUIDict.find(path);
    // Comparing the pointers keeps a different panel stored under the same path from being freed.
    if (found != mgr->m_AllUIDict.end() && found->second.get() == &ui) mgr->m_AllUIDict.erase(found);
}

bool UIMgr::HasOpenUI() const {
    // Close leaves a panel's entry in the map, so being listed does not mean being shown.
    return std::any_of(m_openUIDict.begin(), m_openUIDict.end(),
                       [](const auto& entry) { return entry.second->IsShow(); });
}

void UIMgr::ToFront(SceneObject& object) {
    // One counter serves the whole manager and only grows: the first panel shown gets 1, the next
    // 2, and showing the first again gives it 3.
    if (auto* rect = object.GetComponent<UiRect>()) rect->SetOrder(++frontOrder);
}

// --- the base panel -------------------------------------------------------------------------------------------------

void UIBase::Open() {
    UIMgr& mgr = UIMgr::Instance();
    if (!isInit) {
        SceneObject* view = mgr.LoadView(UIPath(), Layer());
        // isInit is still false here, so the next Open tries the template again.
        if (!view) return;
        m_GameObject = *view;
        OnInit();
        isInit = true;
    }
    mgr.NoteOpened(*this);
    Show();
}

void UIBase::Show() {
    SceneObject* object = m_GameObject.Get();
    if (!object) return;
    object->SetActive(true);
    UIMgr::Instance().ToFront(*object);
    isShow = true;
    OnShow();
}

void UIBase::Close() {
    SceneObject* object = m_GameObject.Get();
    if (!object) return;
    isShow = false;
    object->SetActive(false);
    // Stopping the routines before OnClose keeps a delayed action from running on the hidden
    // panel.
    ClearAllCoroutine();
    OnClose();
}

void UIBase::Destroy() {
    ClearAllCoroutine();
    if (SceneObject* object = m_GameObject.Get()) bg::Destroy(*object);
    // The manager drops this panel last: nothing of it is touched after.
    UIMgr::DestroyUI(*this);
}

SceneObject* UIBase::Find(const std::string& path) const {
    SceneObject* at = m_GameObject.Get();
    std::size_t start = 0;
    while (at && start <= path.size()) {
        // For "a/b" the first pass takes "a" and moves start to 2; the second finds no slash,
        // takes "b" up to the path's end and stops. A part that matches no child leaves `at` null,
        // which ends the walk.
        const std::size_t end = std::min(path.find('/', start), path.size());
        const std::string part = path.substr(start, end - start);
        SceneObject* next = nullptr;
        for (Transform* child : at->GetTransform().Children()) {
            if (child->GetObject().Name() == part || child->GetObject().Name() == at->Name() + "/" + part)
                next = &child->GetObject();
        }
        at = next;
        start = end + 1;
        if (end == path.size()) break;
    }
    return at;
}

RoutineHandle UIBase::StartCor(Routine routine) {
    RoutineHandle handle = UIMgr::Instance().StartRoutine(std::move(routine));
    coroutines.push_back(handle);
    return handle;
}

void UIBase::StopCor(const RoutineHandle& cor) {
    // Asks for the live manager, not Instance(), which would make a new one just to stop a
    // routine.
    if (UIMgr* mgr = UIMgr::instance.Get()) mgr->GetWorld().GetRoutines().Stop(cor);
    std::erase_if(coroutines, [&](const RoutineHandle& h) { return h.id == cor.id; });
}

void UIBase::ClearAllCoroutine() {
    if (UIMgr* mgr = UIMgr::instance.Get()) {
        for (const RoutineHandle& handle : coroutines)
            mgr->GetWorld().GetRoutines().Stop(handle);
    }
    coroutines.clear();
}

namespace {
// The parameters are taken by value so that the routine holds its own copy of the action after the
// Wait call has returned.
Routine WaitThen(float duration, std::function<void()> action) {
    co_await Wait(duration);
    if (action) action();
}
} // namespace

void UIBase::Wait(float duration, std::function<void()> action) {
    StartCor(WaitThen(duration, std::move(action)));
}

// --- the dialog panel -----------------------------------------------------------------------------------------------

float UIBase_Size::GetEaseValue(float t, EaseType easeType) {
    // A NaN share counts as finished, since clamp would pass it through.
    t = std::isnan(t) ? 1.0f : std::clamp(t, 0.0f, 1.0f);
    switch (easeType) {
    case EaseType::Linear:
        return t;
    case EaseType::OutQuad:
        return 1 - (1 - t) * (1 - t);
    case EaseType::OutBack: {
        const float c = OutBackOvershoot;
        const float u = t - 1;
        // Starts at 0 and ends at 1 but passes above 1 on the way: t = 0.5 gives about 1.09, so a
        // scale going from 0.3 to 1 stands near 1.06 at half time.
        return 1 + (c + 1) * u * u * u + c * u * u;
    }
    }
    return t;
}

Routine UIBase_Size::ScaleTo(Ref<SceneObject> trans, float startScale, float targetScale, float duration,
                             EaseType easeType) {
    auto set = [&](float scale) {
        if (SceneObject* object = trans.Get()) object->GetTransform().SetLocalScale({scale, scale, 1});
    };
    float elapsed = 0;
    // Without a duration the loop is skipped, which also avoids dividing by zero. The last pass
    // usually stops short of the target, so the target is set once more after it.
    while (duration > 0 && elapsed < duration) {
        set(startScale + (targetScale - startScale) * GetEaseValue(elapsed / duration, easeType));
        co_await NextFrame();
        elapsed += Time::deltaTime;
    }
    set(targetScale);
}

void UIBase_Size::Show() {
    UIBase::Show();
    if (!game()) return;
    if (SceneObject* back = bg.Get()) {
        if (auto* image = back->GetComponent<Image>()) {
            image->SetColor(image->GetColor().WithAlpha(BackgroundFrom));
            Ref<Image> fading = *image;
            Wait(0, [fading] {
                if (Image* live = fading.Get()) live->SetColor(live->GetColor().WithAlpha(BackgroundTo));
            });
        }
    }
    // A closing animation still running would hide the panel again when it ended, so it is stopped
    // before the new one starts.
    CloseCor();
    rootSizeCor = StartCor(ScaleTo(root, SmallScale, 1, ShowSeconds, EaseType::OutBack));
}

void UIBase_Size::Close() {
    // isShow stays true until the shrinking ends, so the panel still gets updates and counts as
    // open meanwhile. A second Close in that time starts the shrinking over.
    if (!game() || !isShow) return UIBase::Close();
    CloseCor();
    closeSizeCor = StartCor(CloseAfterScale());
}

Routine UIBase_Size::CloseAfterScale() {
    co_await ScaleTo(root, 1, SmallScale, CloseSeconds, EaseType::Linear);
    // Names the base version on purpose: the virtual Close would find isShow still true and start
    // shrinking again, without ever hiding the panel.
    UIBase::Close();
}

void UIBase_Size::CloseCor() {
    if (rootSizeCor) StopCor(rootSizeCor);
    if (closeSizeCor) StopCor(closeSizeCor);
    rootSizeCor = {};
    closeSizeCor = {};
}

} // namespace bg
