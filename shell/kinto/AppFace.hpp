#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace bg {

/// What the account package asks of the game: its panels, its tips and its policy pages. The package calls the
/// game only through AppFace::Instance, so it works before the game's bridge registers.
class IAppFace {
public:
    virtual ~IAppFace() = default;
    /// Sets up the account services; `cb` runs once the configuration has arrived.
    virtual void Init(std::function<void()> cb) = 0;
    virtual void OpenUILoading() = 0;
    virtual void OpenUIMain() = 0;
    virtual void OpenUIAccount(std::function<void()> isLoginAction) = 0;
    virtual void OpenUIExit() = 0;
    virtual void OpenUITip(std::string_view msg) = 0;
    virtual void UserProtocolOnclick() = 0;
    virtual void PrivacyPolicyOnclick() = 0;
    virtual void RefundPolicyOnclick() = 0;
};

/// The holder of the registered bridge. Until one registers, the holder answers itself, doing nothing (and
/// calling no callback).
class AppFace final : public IAppFace {
public:
    static AppFace& Self();
    static IAppFace& Instance() { return *Self().iFace; }
    /// Registers the bridge; null goes back to the holder's own do-nothing answers.
    void AssembleAppFace(IAppFace* appFace) { iFace = appFace ? appFace : this; }
    bool Assembled() const { return iFace != this; }

    std::string userPrivacyUrl;

    void Init(std::function<void()> /*cb*/) override {}
    void OpenUILoading() override {}
    void OpenUIMain() override {}
    void OpenUIAccount(std::function<void()> /*isLoginAction*/) override {}
    void OpenUIExit() override {}
    void OpenUITip(std::string_view /*msg*/) override {}
    void UserProtocolOnclick() override {}
    void PrivacyPolicyOnclick() override {}
    void RefundPolicyOnclick() override {}

private:
    IAppFace* iFace = this;
};

} // namespace bg
