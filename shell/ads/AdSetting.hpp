#pragma once

#include "platform/object/Component.hpp"

#include <functional>
#include <string>

namespace bg {

/// What the menus call for a rewarded advert. The advert is fetched and shown by the advert service; `success`
/// runs once, after an advert watched to its end, and never when none could be had, shown or was skipped.
class AdSetting final : public Component {
public:
    static inline Ref<AdSetting> instance;
    bool UseBanner = false;

    void Awake() override;
    void OnDestroy() override;

    void RequestBannerAd() {}
    void DestroyAd() {}
    void LoadInterstitialAd() {}
    void LoadRewardedAd();
    /// Asks for a rewarded advert; a request while one runs is refused (its `success` never runs).
    void ShowRewardedAd(std::function<void()> success);
    /// Through `instance`; dropped, with a log line, when there is no advert object.
    static void RequestRewarded(std::function<void()> success);
    bool Busy() const { return busy_; }

    void HandleOnBannerAdLoaded();
    void HandleOnAdClicked();
    void HandleOnAdImpressionRecorded();
    void HandleOnAdFullScreenContentOpened();
    void HandleOnAdFullScreenContentClosed();

private:
    bool busy_ = false;
};

/// The advert service's listener: its ids, its start and its log lines.
class ADSprovider1 final : public Component {
public:
    static inline Ref<ADSprovider1> Instance;
    const std::string _androidGameId = "bladeguard-android";
    const std::string _iOSGameId = "bladeguard-ios";
    static inline std::string interstitial = "interstitial";
    static inline std::string rewardedVedio = "rewarded";
    static inline std::string bannerI = "banner";
    bool _testMode = true;
    std::string _gameId;
    /// The platform the game runs on, as the ids are chosen by it.
    static inline bool runsOnIos = false;

    void Awake() override;
    void InitializeAds();
    void OnInitializationComplete();
    void LoadAd() { LoadBanner(); }
    void LoadBanner() {}
    void ShowInterstitial();
    void ShowRewardedAd();
    void OnAdLoaded(const std::string& placementId);
    void OnAdShowStart(const std::string& placementId);
    void OnAdShowClick(const std::string& /*placementId*/) {}
    void OnBannerLoaded();
    void OnBannerError(const std::string& message);
    void ShowBannerAd() {}
    void HideBannerAd() {}
    void OnBannerClicked() {}
    void OnBannerShown() {}
    void OnBannerHidden() {}
};

} // namespace bg
