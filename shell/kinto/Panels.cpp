/*
 * Drives the account package's screens, from the loading bar and the main panel to log-in, exit,
 * account deletion, rating and tips. Kinto_Loading::Start copies the scene's settings into statics
 * and asks AppFace::Instance for the loading panel; with GameAppFace registered, such calls come
 * back here and open panels through UIMgr. OnInit finds the widgets and binds the buttons, while
 * OnShow refreshes what is displayed. The panels share the log-in state through PlayerDataModel.
 * GameAppFace::Register has to run before Kinto_Loading::Start, or the holder's empty answers mean
 * that no loading panel opens.
 */
#include "shell/kinto/Panels.hpp"

#include "core/GameTexts.hpp"
#include "platform/locale/Locale.hpp"
#include "platform/object/Log.hpp"
#include "platform/object/Time.hpp"
#include "platform/object/World.hpp"
#include "platform/render/Window.hpp"
#include "platform/store/SettingsStore.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/InputField.hpp"
#include "platform/ui/Toggle.hpp"
#include "platform/ui/UiText.hpp"
#include "shell/account/AccountProtocol.hpp"
#include "shell/account/AppFaceMgr.hpp"
#include "shell/account/GameModel.hpp"
#include "shell/account/HttpDataManager.hpp"
#include "shell/account/PlayerDataModel.hpp"

#include <algorithm>
#include <cmath>

namespace bg {

namespace {

/// Runs `handler` on a click of the button at `path` under the panel.
void BindButton(UIBase& panel, const char* path, std::function<void()> handler) {
    // If the object or its Button is missing, the handler stays unbound without a log line, so a
    // renamed path shows up only as a button that does nothing.
    if (SceneObject* object = panel.Find(path)) {
        if (auto* button = object->GetComponent<Button>()) button->onClick.Add(std::move(handler));
    }
}

} // namespace

// --- the package's loading scene ------------------------------------------------------------------------------------

void Kinto_Loading::Start() {
    // The statics are filled before the bridge is called, because the panels read them: UIMain
    // uses GameSceneName and IsTourist, and UIAccount uses ReloadSceneName. Being static, they are
    // still there after this component has gone.
    GameSceneName = nextSceneName;
    ReloadSceneName = reloadSceneName;
    IsTourist = isTourist;
    // The loading panel serves both: it runs the automatic log-in itself.
    const bool login = PlayerDataModel::GetInstance().IsLogin();
    Log::Info("package: loading, ", login ? "with a kept log-in" : "as a guest");
    AppFace::Instance().OpenUILoading();
}

// --- the loading panel ----------------------------------------------------------------------------------------------

void UILoading::Open(std::function<void()> completed) {
    // A callback given here replaces the hand-over to the main panel; the plain Open leaves
    // loadingCompleted as it was.
    loadingCompleted = std::move(completed);
    UIBase::Open();
}

void UILoading::OnInit() {
    IsUpdate = true;
    if (SceneObject* bar = Find("panel/bar")) fillImg = *bar->GetComponent<Image>();
    if (SceneObject* text = Find("panel/text")) fillText = *text->GetComponent<UiText>();
    loadPanel = Find("panel");
    // The answer may come late or, as GameAppFace::Init shows, not at all, so the bar must be able
    // to finish without it. The weak pointer expires with the panel, and testing it first keeps
    // the callback from touching members of a destroyed object.
    AppFace::Instance().Init([this, live = std::weak_ptr<bool>(alive)] {
        if (live.expired()) return;
        isGetconfig = true;
        Log::Info("package: the configuration has arrived");
        FastLoad();
    });
}

// Starts a fresh run of the bar. isGetconfig is left alone, since the configuration is requested
// in OnInit and not here; once it has arrived, a reopened panel waits only for the log-in before
// going fast.
void UILoading::OnShow() {
    isLoadEnd = false;
    isFastMode = false;
    isPass = false;
    progress = StartValue;
    if (SceneObject* panel = loadPanel.Get()) panel->SetActive(true);
    ShowProgress();
    isLogin = PlayerDataModel::GetInstance().IsLogin();
    // Called after the flags are reset, so that even an immediate answer would not be overwritten
    // by the reset.
    PlayerDataModel::GetInstance().AutoLogin([this, live = std::weak_ptr<bool>(alive)](bool ok) {
        if (live.expired()) return;
        isPass = true;
        isLogin = ok;
        Log::Info("package: the automatic log-in ", ok ? "succeeded" : "did not log in");
        FastLoad();
    });
}

// Both answers call this, so whichever comes second turns the fast mode on.
void UILoading::FastLoad() {
    if (isGetconfig && isPass && !isLoadEnd) isFastMode = true;
}

void UILoading::OnUpdate() {
    if (isLoadEnd) return;
    if (isFastMode) {
        progress = std::min(1.0f, progress + FastLoadSpeed * Time::deltaTime);
    } else {
        progress = std::min(1.0f, progress + Time::deltaTime * (1.0f / DefaultLoadTime));
        if (!isPass) progress = std::min(progress, Cap);
    }
    ShowProgress();
    if (progress < 1.0f) return;
    // Set before the hand-over, so that updates during the wait that follows return early and
    // LoadingCompleted is not called again on each frame.
    isLoadEnd = true;
    LoadingCompleted();
}

void UILoading::ShowProgress() {
    if (Image* bar = fillImg.Get()) bar->SetFillAmount(progress);
    if (UiText* text = fillText.Get()) {
        // The small addition makes up for float rounding: a product of 28.99999 shows as 29 and
        // not as 28. The starting value of 0.05 shows as 5%.
        text->text = std::to_string(static_cast<int>(std::floor(progress * 100.0f + 1e-4f)));
        text->text += '%';
    }
}

void UILoading::LoadingCompleted() {
    // With a callback, the main panel is not opened and this panel is not closed here; both are
    // left to the callback.
    if (loadingCompleted) {
        loadingCompleted();
        return;
    }
    Wait(HandOverSeconds, [this] {
        AppFace::Instance().OpenUIMain();
        Close();
    });
}

// --- the main panel -------------------------------------------------------------------------------------------------

void UIMain::Open(std::string gameSceneName, std::string /*loginSceneName*/) {
    nextSceneName = std::move(gameSceneName);
    UIBase::Open();
}

void UIMain::OnInit() {
    if (SceneObject* text = Find("user")) textId = *text->GetComponent<UiText>();
    BindButton(*this, "head", [this] { HeadOnClick(); });
    BindButton(*this, "play", [this] { PlayClick(); });
}

void UIMain::OnShow() {
    // A name given to Open is kept; an empty one falls back to the scene that Kinto_Loading has
    // set.
    if (nextSceneName.empty()) nextSceneName = Kinto_Loading::GameSceneName;
    RefreshUserData();
}

void UIMain::RefreshUserData() {
    if (UiText* text = textId.Get()) KintoHelper::ShowUserLine(*text);
}

void UIMain::HeadOnClick() {
    KintoHelper::HeadOnClick([this] { RefreshUserData(); });
}

void UIMain::PlayClick() {
    // A guest goes straight in when the loading scene allows it. Otherwise the scene change is
    // handed to the account panel as its log-in action, so it waits for a successful log-in and
    // takes the place of the reload that panel would do without an action.
    if (Kinto_Loading::IsTourist || PlayerDataModel::GetInstance().IsLogin()) {
        EnterNextScene();
        return;
    }
    AppFace::Instance().OpenUIAccount([this] { EnterNextScene(); });
}

void UIMain::EnterNextScene() {
    // Scenes load whole between two frames here: the panel goes as the game's first scene comes.
    if (World* world = World::CurrentOrNull()) world->LoadScene(nextSceneName);
    Close();
}

// --- the account panel --------------------------------------------------------------------------------------------

void UIAccount::Open(std::function<void()> loginAction, std::function<void()> registerAction) {
    // Both callbacks are replaced on each call, so empty arguments also drop those left from an
    // earlier opening.
    isLoginAction = std::move(loginAction);
    isRegisterAction = std::move(registerAction);
    UIBase::Open();
}

bool UIAccount::CheckUserData(std::string_view mail) {
    const auto at = mail.find('@');
    const bool oneAt = at != std::string_view::npos && at > 0 && mail.find('@', at + 1) == std::string_view::npos;
    const std::string_view domain = oneAt ? mail.substr(at + 1) : std::string_view();
    const auto dot = domain.find('.');
    const bool blank = mail.find_first_of(" \t\r\n") != std::string_view::npos;
    return oneAt && !blank && dot != std::string_view::npos && dot != 0 && dot + 1 != domain.size() &&
           mail.size() <= account::MaxEmailBytes;
}

// The order decides which single problem is reported: an empty field first, then the shape of the
// e-mail, then the length of the password. The result is a text key, which Ready looks up through
// Locale::Text.
std::string_view UIAccount::Check(std::string_view mail, std::string_view secret) {
    if (mail.empty() || secret.empty()) return "login.empty";
    if (!CheckUserData(mail)) return "login.bademail";
    if (InputField::Utf16Length(secret) < MinPasswordLength) return "login.shortpassword";
    return {};
}

void UIAccount::OnInit() {
    root = Find("root");
    bg = Find("bg");
    // A missing object or component gives null here, so code that uses these references has to
    // test them first.
    auto field = [this](const char* path) {
        SceneObject* object = Find(path);
        return object ? object->GetComponent<InputField>() : nullptr;
    };
    InputEmail = field("root/email");
    InputPasswd = field("root/password");
    SignGroup = Find("root/sign group");
    LoginGroup = Find("root/login group");
    if (SceneObject* agree = Find("root/agree")) ToggleAgree = agree->GetComponent<Toggle>();
    auto text = [this](const char* path) {
        SceneObject* object = Find(path);
        return object ? object->GetComponent<UiText>() : nullptr;
    };
    contactUsText = text("root/contact");
    addressText = text("root/address");
    loggingInText = text("root/logging in");
    BindButton(*this, "root/to login", [this] { BtnLoginOnclick(); });
    BindButton(*this, "root/to sign up", [this] { BtnSignUpOnclick(); });
    BindButton(*this, "root/login group/confirm", [this] { LoginByServiceOnclick(); });
    BindButton(*this, "root/sign group/sign up", [this] { SignUpByServiceOnclick(); });
    BindButton(*this, "root/close", [this] { Close(); });
    BindButton(*this, "root/terms", [] { AppFace::Instance().UserProtocolOnclick(); });
    BindButton(*this, "root/privacy", [] { AppFace::Instance().PrivacyPolicyOnclick(); });
    // The panel starts on the log-in group. OnShow does not touch the groups, so showing the same
    // panel again keeps the one chosen last.
    BtnLoginOnclick();
}

void UIAccount::OnShow() {
    const PlayerDataModel& model = PlayerDataModel::GetInstance();
    // An empty value blanks the whole line, so that no label stands there without its address or
    // e-mail.
    auto line = [](const Ref<UiText>& text, const char* key, const std::string& value) {
        if (UiText* shown = text.Get()) shown->text = value.empty() ? std::string() : GameTexts::Filled(key, {value});
    };
    line(addressText, "account.address", model.EnterpriseAddress());
    line(contactUsText, "account.contact", model.EnterpriseEmail());
    isLogAccountSuccess = false;
    SetLoggingInState(false, {});
}

void UIAccount::BtnLoginOnclick() {
    if (SceneObject* group = LoginGroup.Get()) group->SetActive(true);
    if (SceneObject* group = SignGroup.Get()) group->SetActive(false);
}

void UIAccount::BtnSignUpOnclick() {
    if (SceneObject* group = SignGroup.Get()) group->SetActive(true);
    if (SceneObject* group = LoginGroup.Get()) group->SetActive(false);
}

// A request already under way is refused silently; the other refusals show a tip. The outputs are
// filled before they are checked, so after a false return they may hold text that must not be
// sent.
bool UIAccount::Ready(std::string& mail, std::string& secret) {
    if (isLoggingIn) return false;
    if (Toggle* agree = ToggleAgree.Get(); agree && !agree->IsOn()) {
        AppFace::Instance().OpenUITip(Locale::Text("account.agree"));
        return false;
    }
    mail = InputEmail ? InputEmail->text : std::string();
    secret = InputPasswd ? InputPasswd->text : std::string();
    if (const std::string_view wrong = Check(mail, secret); !wrong.empty()) {
        AppFace::Instance().OpenUITip(Locale::Text(wrong));
        return false;
    }
    return true;
}

void UIAccount::LoginByServiceOnclick() {
    std::string mail;
    std::string secret;
    if (!Ready(mail, secret)) return;
    // Ready has copied the entry into local strings, so clearing the password field in this call
    // does not affect what UserLogin receives. After a failure the buttons come back, but the
    // password has to be typed again.
    SetLoggingInState(true, Locale::Text("login.waiting"));
    std::weak_ptr<bool> live = alive;
    PlayerDataModel::GetInstance().UserLogin(
        mail, secret,
        [this, live] {
            if (live.expired()) return;
            SetLoggingInState(false, {});
            // The model has told the game already, before anything could save the old record over the new one.
            LogAccountSuccess(false);
        },
        [this, live](int) {
            if (!live.expired()) SetLoggingInState(false, {});
        });
}

// Follows the same steps as the log-in, except that it runs the register action and has
// LogAccountSuccess send the LogSuccess event.
void UIAccount::SignUpByServiceOnclick() {
    std::string mail;
    std::string secret;
    if (!Ready(mail, secret)) return;
    SetLoggingInState(true, Locale::Text("login.waiting"));
    std::weak_ptr<bool> live = alive;
    PlayerDataModel::GetInstance().UserRegister(
        mail, secret,
        [this, live] {
            if (live.expired()) return;
            SetLoggingInState(false, {});
            // Runs before LogAccountSuccess, which may load another scene and ends by closing the
            // panel.
            if (isRegisterAction) isRegisterAction();
            LogAccountSuccess(true);
        },
        [this, live](std::string) {
            if (!live.expired()) SetLoggingInState(false, {});
        });
}

// Keeps a second request from starting while one runs: isLoggingIn makes Ready refuse, and the
// hidden buttons take no clicks. The e-mail stays in its field for another try.
void UIAccount::SetLoggingInState(bool loggingIn, const std::string& text) {
    isLoggingIn = loggingIn;
    if (UiText* shown = loggingInText.Get()) shown->text = text;
    for (const char* path : {"root/login group/confirm", "root/sign group/sign up"}) {
        if (SceneObject* button = Find(path)) button->SetActive(!loggingIn);
    }
    // The password leaves the screen once it has been sent.
    if (loggingIn) {
        if (InputField* field = InputPasswd.Get()) field->text.clear();
    }
}

void UIAccount::LogAccountSuccess(bool tellGame) {
    isLogAccountSuccess = true;
    // Sent before the action or the scene change below, so the game is told of the new account
    // before play goes on.
    if (tellGame) GameModel::Instance().DataUpdate(GameModelEventType::LogSuccess);
    if (isLoginAction) {
        // The action is taken out of the member before it runs, so it runs once for each Open that
        // sets it. A moved-from std::function has unspecified contents, hence the explicit null.
        auto action = std::move(isLoginAction);
        isLoginAction = nullptr;
        action();
    } else if (World* world = World::CurrentOrNull()) {
        // Reached when the panel was opened without a log-in action, as
        // KintoHelper::OpenAccountCheck does.
        world->LoadScene(Kinto_Loading::ReloadSceneName.empty() ? Kinto_Loading::GameSceneName
                                                                : Kinto_Loading::ReloadSceneName);
    }
    Close();
}

// --- the user line elsewhere ----------------------------------------------------------------------------------------

void UIUserHeadInfo::OnInit() {
    if (SceneObject* text = Find("info user")) textId = *text->GetComponent<UiText>();
    BindButton(*this, "info head", [this] { KintoHelper::HeadOnClick([this] { RefreshUserData(); }); });
}

void UIUserHeadInfo::RefreshUserData() {
    if (UiText* text = textId.Get()) KintoHelper::ShowUserLine(*text);
}

void AccountInfo::Start() {
    if (UiText* text = textId.Get()) KintoHelper::ShowUserLine(*text);
    if (Button* head = btnHead.Get()) head->onClick.Add(*this, &AccountInfo::HeadOnClick);
}

void AccountInfo::HeadOnClick() {
    // The log-in may finish after this component has gone with its scene, so the callback holds a
    // Ref instead of a bare this.
    KintoHelper::HeadOnClick([self = Ref<AccountInfo>(this)] {
        if (AccountInfo* live = self.Get()) {
            if (UiText* text = live->textId.Get()) KintoHelper::ShowUserLine(*text);
        }
    });
}

void UIUserHead::Start() {
    // The line is read once at the start; this component does not refresh it after a later log-in.
    if (UiText* text = textId.Get()) KintoHelper::ShowUserLine(*text);
}

// --- the tip --------------------------------------------------------------------------------------------------------

void UICommonTips::Open(std::string_view message) {
    // Copied, since a string_view does not own its text, and stored before UIBase::Open, since
    // OnShow reads msg.
    msg = std::string(message);
    UIBase::Open();
}

void UICommonTips::OnInit() {
    panel = Find("panel");
    if (SceneObject* text = Find("panel/text")) tipsText = *text->GetComponent<UiText>();
}

void UICommonTips::OnShow() {
    if (UiText* text = tipsText.Get()) text->text = msg;
    // The routine of an earlier tip is stopped first; left running, it would close the new tip
    // when its own stay ended.
    CloseCor();
    cor = StartCor(YScaleAnimationCoroutine());
}

void UICommonTips::CloseCor() {
    if (cor) StopCor(cor);
    cor = {};
}

// Sets the height from elapsed time, keeping the width and depth. With frames of 0.08 seconds the
// height goes 0, 0.4, 0.8 and then 1, as 0.24 is past the 0.2 seconds of growth.
Routine UICommonTips::YScaleAnimationCoroutine() {
    SceneObject* body = panel.Get();
    Ref<SceneObject> grow = body;
    float elapsed = 0;
    while (elapsed < GrowSeconds) {
        // Looked up again after each wait, because the panel object can be destroyed between two
        // frames.
        if (SceneObject* live = grow.Get()) {
            const Vector3 scale = live->GetTransform().LocalScale();
            live->GetTransform().SetLocalScale({scale.x, elapsed / GrowSeconds, scale.z});
        }
        co_await NextFrame();
        // Unscaled time lets the tip grow at its usual speed even when the game's time is slowed
        // or stopped.
        elapsed += Time::unscaledDeltaTime;
    }
    // The loop ends without writing the full height, so it is set to exactly 1 here.
    if (SceneObject* live = grow.Get()) {
        const Vector3 scale = live->GetTransform().LocalScale();
        live->GetTransform().SetLocalScale({scale.x, 1, scale.z});
    }
    co_await WaitRealtime(StaySeconds);
    // The handle is dropped before closing, so that a later CloseCor does not try to stop a
    // routine that has run out.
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
    // Confirm and log-out share one handler, so either button logs out and leaves the game.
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
    // A copy, not a reference: the field is emptied before the password is passed on.
    const std::string password = field->text;
    // The password is not kept on the screen once it has been used.
    field->text.clear();
    if (UiText* shown = field->display.Get()) shown->text.clear();
    // The callback captures nothing and reaches the panel through UIMgr, so it does not rely on
    // this pointer when the answer comes.
    PlayerDataModel::GetInstance().DeleteAccount(password, [] { UIMgr::GetUI<UIDelAccount>().QuitClearAccount(); });
}

void UIDelAccount::QuitClearAccount() {
    PlayerDataModel::GetInstance().LogOutUserData();
    // Saved after the log-out, so that whatever the log-out changes in the settings is part of
    // what is saved.
    SettingsStore::Current().Save();
    // A LeaveApp hook, when set, takes the place of closing the window; with neither a hook nor a
    // window, nothing is closed here.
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
    // The click itself counts as the rating, whether or not a page was opened. The flag is set
    // before the event goes out, so that listeners asking IsShowRateUs already get false.
    GameModel::Instance().SetIsRateUs(true);
    GameModel::Instance().DataUpdate(static_cast<int>(GameModelEventType::RefreshRateUs));
    Close();
}

void KintoHelper::OpenRateUs() {
    // Unlike IsShowRateUs, this does not ask for a log-in, so a guest can be shown the prompt too.
    if (GameModel::Instance().IsRateUs()) return;
    UIMgr::GetUI<UIRateUs>().Open();
}

bool KintoHelper::IsShowRateUs() {
    return PlayerDataModel::GetInstance().IsLogin() && !GameModel::Instance().IsRateUs();
}

// Both branches set the text and the colour, because the same line is reused when the player
// changes from guest to logged in, and a colour left from before would not match.
void KintoHelper::ShowUserLine(UiText& text) {
    const PlayerDataModel& model = PlayerDataModel::GetInstance();
    if (model.IsLogin()) {
        text.text = GameTexts::Filled("account.user", {model.UserID()});
        text.SetColor(UserColor);
    } else {
        text.text = Locale::Text("account.guest");
        text.SetColor(GuestColor);
    }
}

// For a logged-in player refresh is dropped, as nothing changes until the exit panel acts. For a
// guest it becomes the log-in action of the account panel, which then refreshes the line instead
// of loading a scene.
void KintoHelper::HeadOnClick(std::function<void()> refresh) {
    if (PlayerDataModel::GetInstance().IsLogin()) {
        AppFace::Instance().OpenUIExit();
    } else {
        AppFace::Instance().OpenUIAccount(std::move(refresh));
    }
}

void KintoHelper::OpenAccountCheck() {
    // The empty action means that, with the game's bridge registered, a successful log-in loads
    // the reload scene.
    if (!PlayerDataModel::GetInstance().IsLogin()) AppFace::Instance().OpenUIAccount({});
}

void UIExit::QuitAndAccount() {
    // The upload comes first because it belongs to the account that is about to be logged out. The
    // callback uses only statics and singletons and captures no this, so it can still finish if
    // the panel has gone by then.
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
    // A function-local static is built on first use and lives until the program ends, so the
    // pointer that Register gives to the holder stays valid while the game runs.
    static GameAppFace face;
    return face;
}

void GameAppFace::Register() {
    AppFace::Self().AssembleAppFace(&Get());
}

// Without an account server cb is dropped and never runs. UILoading then does not enter its fast
// mode and fills at normal speed, held at the cap only until the log-in answers.
void GameAppFace::Init(std::function<void()> cb) {
    AppFaceMgr::Instance().Init();
    // The configuration comes from the account server; with none connected there is none to wait for.
    if (HttpDataManager::instance() && !HttpDataManager::UrlHost.empty()) {
        PlayerDataModel::GetInstance().GetConfigInfo(std::move(cb));
    } else {
        Log::Info("bridge: no account server; no configuration to fetch");
    }
}

void GameAppFace::OpenUILoading() {
    UIMgr::GetUI<UILoading>().Open();
}

void GameAppFace::OpenUIMain() {
    UIMgr::GetUI<UIMain>().Open(Kinto_Loading::GameSceneName, {});
}

void GameAppFace::OpenUIAccount(std::function<void()> isLoginAction) {
    // No register action is passed, so a sign-up made through the bridge goes on with the log-in
    // action alone.
    UIMgr::GetUI<UIAccount>().Open(std::move(isLoginAction), {});
}

void GameAppFace::OpenUIExit() {
    UIMgr::GetUI<UIExit>().Open();
}

void GameAppFace::OpenUITip(std::string_view msg) {
    // A panel needs a world to live in, so a tip asked for while there is none is dropped.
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
