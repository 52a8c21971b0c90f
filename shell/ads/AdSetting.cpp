/*
 * Fetches and shows rewarded adverts through the Adverts service and pays out only for those
 * watched to the end. RequestRewarded finds the current AdSetting through the static instance and
 * passes the callback to ShowRewardedAd, which loads the advert if needed, shows it and then runs
 * the callback. busy_ stays set from the request to its result, so one request runs at a time.
 * ADSprovider1 supplies the placement names and starts the service.
 */
#include "shell/ads/AdSetting.hpp"

#include "platform/object/Log.hpp"
#include "platform/object/World.hpp"
#include "platform/services/Adverts.hpp"

namespace bg {

void AdSetting::Awake() {
    instance = *this;
}

void AdSetting::OnDestroy() {
    // Another AdSetting may have taken over instance since Awake; only the object that still holds
    // it clears it.
    if (instance.Get() == this) instance = {};
}

void AdSetting::LoadRewardedAd() {
    GetWorld().GetSystem<Adverts>().Load(ADSprovider1::rewardedVedio, {});
}

void AdSetting::RequestRewarded(std::function<void()> success) {
    AdSetting* ads = instance.Get();
    if (!ads) {
        Log::Info("adverts: no advert object; the request is dropped");
        return;
    }
    ads->ShowRewardedAd(std::move(success));
}

void AdSetting::ShowRewardedAd(std::function<void()> success) {
    if (busy_) {
        Log::Info("adverts: a rewarded advert is on its way already");
        return;
    }
    busy_ = true;
    Adverts& adverts = GetWorld().GetSystem<Adverts>();
    // The service may answer when this component is already gone, so the callbacks hold a Ref and
    // test it.
    Ref<AdSetting> self = this;
    auto finish = [self](Adverts::Shown shown, const std::function<void()>& reward) {
        // busy_ is cleared before the reward runs, so the reward callback may ask for another
        // advert at once. The reward itself does not depend on the component still being there.
        if (AdSetting* live = self.Get()) live->busy_ = false;
        if (shown != Adverts::Shown::Completed) {
            Log::Info(shown == Adverts::Shown::Skipped ? "adverts: skipped; no reward" : "adverts: failed; no reward");
            return;
        }
        if (AdSetting* live = self.Get()) live->HandleOnAdFullScreenContentClosed();
        if (reward) reward();
    };
    auto show = [self, &adverts, finish, success = std::move(success)](bool loaded) {
        // A failed load ends here through finish, without the reward callback, which also frees
        // busy_ for the next request.
        if (!loaded || !self.Get()) return finish(Adverts::Shown::Failed, {});
        self->HandleOnAdFullScreenContentOpened();
        adverts.Show(ADSprovider1::rewardedVedio, [finish, success](Adverts::Shown shown) { finish(shown, success); });
    };
    if (adverts.IsLoaded(ADSprovider1::rewardedVedio)) {
        show(true);
    } else {
        adverts.Load(ADSprovider1::rewardedVedio, show);
    }
}

void AdSetting::HandleOnBannerAdLoaded() {
    Log::Info("adverts: banner loaded");
}
void AdSetting::HandleOnAdClicked() {
    Log::Info("adverts: advert clicked");
}
void AdSetting::HandleOnAdImpressionRecorded() {
    Log::Info("adverts: impression recorded");
}
void AdSetting::HandleOnAdFullScreenContentOpened() {
    Log::Info("adverts: full-screen advert opened");
}
void AdSetting::HandleOnAdFullScreenContentClosed() {
    Log::Info("adverts: full-screen advert closed");
}

void ADSprovider1::Awake() {
    Instance = *this;
}

void ADSprovider1::InitializeAds() {
    // Chosen at the time of this call, so runsOnIos has to be set before it.
    _gameId = runsOnIos ? _iOSGameId : _androidGameId;
    Ref<ADSprovider1> self = this;
    GetWorld().GetSystem<Adverts>().Initialize(_gameId, [self](bool ready) {
        if (ready && self.Get()) self->OnInitializationComplete();
    });
}

void ADSprovider1::OnInitializationComplete() {
    Log::Info("adverts: service ready");
}

void ADSprovider1::ShowInterstitial() {
    Log::Info("adverts: showing ", interstitial);
    LoadAd();
}

void ADSprovider1::ShowRewardedAd() {
    Log::Info("adverts: showing ", rewardedVedio);
    LoadAd();
}

void ADSprovider1::OnAdLoaded(const std::string& /*placementId*/) {
    Log::Info("adverts: loaded ", rewardedVedio);
}

void ADSprovider1::OnAdShowStart(const std::string& /*placementId*/) {
    Log::Info("adverts: advert started");
}

void ADSprovider1::OnBannerLoaded() {
    Log::Info("adverts: banner loaded");
}

void ADSprovider1::OnBannerError(const std::string& message) {
    Log::Warning("adverts: banner error: ", message);
}

} // namespace bg
