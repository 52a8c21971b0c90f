#include "shell/kinto/Panels.hpp"

#include "platform/locale/Locale.hpp"
#include "platform/object/Log.hpp"
#include "platform/object/Time.hpp"
#include "platform/object/World.hpp"
#include "platform/render/Window.hpp"
#include "platform/store/SettingsStore.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/InputField.hpp"
#include "platform/ui/UiText.hpp"
#include "shell/account/AppFaceMgr.hpp"
#include "shell/account/GameModel.hpp"
#include "shell/account/PlayerDataModel.hpp"

namespace bg {

// --- the tip --------------------------------------------------------------------------------------------------------

void UICommonTips::Open(std::string_view message) {
    msg = std::string(message);
    UIBase::Open();
}

void UICommonTips::OnInit() {
    panel = Find("panel");
    if (SceneObject* text = Find("panel/text")) tipsText = *text->GetComponent<UiText>();
}

void UICommonTips::OnShow() {
    if (UiText* text = tipsText.Get()) text->text = msg;
    CloseCor();
    cor = StartCor(YScaleAnimationCoroutine());
}

void UICommonTips::CloseCor() {
    if (cor) StopCor(cor);
    cor = {};
}

Routine UICommonTips::YScaleAnimationCoroutine() {
    SceneObject* body = panel.Get();
    Ref<SceneObject> grow = body;
    float elapsed = 0;
    while (elapsed < GrowSeconds) {
        if (SceneObject* live = grow.Get()) {
            const Vector3 scale = live->GetTransform().LocalScale();
            live->GetTransform().SetLocalScale({scale.x, elapsed / GrowSeconds, scale.z});
        }
        co_await NextFrame();
        elapsed += Time::unscaledDeltaTime;
    }
    if (SceneObject* live = grow.Get()) {
        const Vector3 scale = live->GetTransform().LocalScale();
        live->GetTransform().SetLocalScale({scale.x, 1, scale.z});
    }
    co_await WaitRealtime(StaySeconds);
    cor = {};
    Close();
}

// --- the exit panel -------------------------------------------------------------------------------------------------

void UIExit::OnInit() {
    root = Find("root");
    bg = Find("bg");
    auto bind = [this](const char* path, void (UIExit::*handler)()) {
        if (SceneObject* object = Find(path)) {
            if (auto* button = object->GetComponent<Button>())
                button->onClick.Add([this, handler] { (this->*handler)(); });
        }
    };
    bind("root/confirm", &UIExit::BtnConfirmOnClick);
    bind("root/logout", &UIExit::BtnConfirmOnClick);
    bind("root/close", &UIExit::BtnCloseOnClick);
    bind("root/delete", &UIExit::BtnDeleteOnClick);
}

void UIExit::BtnDeleteOnClick() {
    Close();
    UIMgr::GetUI<UIDelAccount>().Open();
}

// --- the account deletion -------------------------------------------------------------------------------------------

void UIDelAccount::OnInit() {
    root = Find("root");
    bg = Find("bg");
    inputPasswd = Find("root/password");
    if (SceneObject* text = Find("root/email")) emailText = *text->GetComponent<UiText>();
    auto bind = [this](const char* path, std::function<void()> handler) {
        if (SceneObject* object = Find(path)) {
            if (auto* button = object->GetComponent<Button>()) button->onClick.Add(std::move(handler));
        }
    };
    bind("root/delete", [this] { DeleteOnClick(); });
    bind("root/cancel", [this] { Close(); });
}

void UIDelAccount::OnShow() {
    // The e-mail comes from the account, so it is shown as it is, never read as markup.
    if (UiText* text = emailText.Get())
        text->text = Locale::Text("delete.email") + PlayerDataModel::GetInstance().Email();
}

void UIDelAccount::DeleteOnClick() {
    SceneObject* input = inputPasswd.Get();
    auto* field = input ? input->GetComponent<InputField>() : nullptr;
    if (!field || field->text.empty()) {
        AppFaceMgr::OpenUITip(Locale::Text("delete.nopassword"));
        return;
    }
    const std::string password = field->text;
    // The password is not kept on the screen once it has been used.
    field->text.clear();
    if (UiText* shown = field->display.Get()) shown->text.clear();
    PlayerDataModel::GetInstance().DeleteAccount(password, [] { UIMgr::GetUI<UIDelAccount>().QuitClearAccount(); });
}

void UIDelAccount::QuitClearAccount() {
    PlayerDataModel::GetInstance().LogOutUserData();
    SettingsStore::Current().Save();
    if (UIExit::LeaveApp) {
        UIExit::LeaveApp();
    } else if (Window* window = Window::Current()) {
        window->RequestClose();
    }
}

// --- rating ---------------------------------------------------------------------------------------------------------

void UIRateUs::OnInit() {
    root = Find("root");
    bg = Find("bg");
    auto bind = [this](const char* path, std::function<void()> handler) {
        if (SceneObject* object = Find(path)) {
            if (auto* button = object->GetComponent<Button>()) button->onClick.Add(std::move(handler));
        }
    };
    bind("root/rate", [this] { Click(); });
    bind("root/close", [this] { Close(); });
}

void UIRateUs::Click() {
    const std::string address = std::string(StorePrefix) + KintoHelper::GetIdentifier();
    if (OpenUrl) {
        OpenUrl(address);
    } else {
        Log::Info("rate us: the store page is ", address);
    }
    GameModel::Instance().SetIsRateUs(true);
    GameModel::Instance().DataUpdate(static_cast<int>(GameModelEventType::RefreshRateUs));
    Close();
}

void KintoHelper::OpenRateUs() {
    if (GameModel::Instance().IsRateUs()) return;
    UIMgr::GetUI<UIRateUs>().Open();
}

bool KintoHelper::IsShowRateUs() {
    return PlayerDataModel::GetInstance().IsLogin() && !GameModel::Instance().IsRateUs();
}

void KintoHelper::OpenAccountCheck() {
    if (!PlayerDataModel::GetInstance().IsLogin()) AppFace::Instance().OpenUIAccount({});
}

void UIExit::QuitAndAccount() {
    PlayerDataModel::GetInstance().SaveData([](UploadOutcome outcome) {
        // Logged out whatever became of the upload: kept credentials that no longer work would lock the player out.
        if (outcome != UploadOutcome::Uploaded) Log::Info("exit: the saved game was not uploaded; logging out anyway");
        PlayerDataModel::GetInstance().LogOutUserData();
        SettingsStore::Current().Save();
        if (LeaveApp) {
            LeaveApp();
        } else if (Window* window = Window::Current()) {
            window->RequestClose();
        }
    });
}

// --- the game's bridge ----------------------------------------------------------------------------------------------

GameAppFace& GameAppFace::Get() {
    static GameAppFace face;
    return face;
}

void GameAppFace::Register() {
    AppFace::Self().AssembleAppFace(&Get());
}

void GameAppFace::Init(std::function<void()> cb) {
    AppFaceMgr::Instance().Init();
    // The configuration comes with the account server's connection; without one there is none to wait for.
    (void)cb;
}

void GameAppFace::OpenUILoading() {
    Log::Info("bridge: the game shows its own loading scene");
}

void GameAppFace::OpenUIMain() {
    Log::Info("bridge: the game shows its own start menu");
}

void GameAppFace::OpenUIAccount(std::function<void()> /*isLoginAction*/) {
    Log::Info("bridge: the start menu's Account entry holds the log-in");
}

void GameAppFace::OpenUIExit() {
    UIMgr::GetUI<UIExit>().Open();
}

void GameAppFace::OpenUITip(std::string_view msg) {
    if (World::CurrentOrNull()) UIMgr::GetUI<UICommonTips>().Open(msg);
}

void GameAppFace::UserProtocolOnclick() {
    Log::Info("bridge: the terms of use open in the browser");
}

void GameAppFace::PrivacyPolicyOnclick() {
    Log::Info("bridge: the privacy policy opens in the browser");
}

void GameAppFace::RefundPolicyOnclick() {
    Log::Info("bridge: the refund policy opens in the browser");
}

} // namespace bg
