/*
 * Ties a scene component to the world's advertising service. The game identifier is read in
 * onCreate() because onStart() hands it to the service, after registering this component as a
 * listener. From then on the banner follows the service's ready notices, while interstitials wait
 * for calls to ShowInterstitialAd().
 */
#include "ads/ad.h"

#include "ads/advertising_settings.h"
#include "platform/log.h"
#include "platform/preferences_store.h"
#include "platform/world.h"

namespace beatpad {
namespace {

constexpr const char* kShowAdKey = "ShowAD";

}  // namespace

AD::AD() : _bannerPlacement("Banner_Android"), _interstitialPlacement("Interstitial_Android") {}

void AD::onCreate() {
    _gameId = advertisingSettingsOf(world()).gameId;
}

void AD::onStart() {
    AdvertisingService& service = advertisingOf(world());
    service.addListener(*this);
    service.initialise(_gameId, IsTest);
}

void AD::onDestroy() {
    // A service may keep a plain pointer to its listener, as the simulated one does, so it must be
    // dropped before this component goes.
    advertisingOf(world()).removeListener(*this);
}

void AD::ShowInterstitialAd() {
    PreferencesStore& preferences = world().preferences();
    ad = preferences.getInt(kShowAdKey, 0);
    if (ad == 1) {
        // The turn is used up even when no advert is ready. From 0, three requests store 1, 0, 1
        // and only the second can show one.
        preferences.setInt(kShowAdKey, 0);
        AdvertisingService& service = advertisingOf(world());
        if (service.isReady(_interstitialPlacement)) {
            log::info("AAA");
            service.show(_interstitialPlacement);
        }
    } else if (ad == 0) {
        preferences.setInt(kShowAdKey, 1);
    }
}

void AD::HideBanner() {
    advertisingOf(world()).hideBanner(false);
}

void AD::OnPlacementReady(const std::string& placementId) {
    if (placementId != _bannerPlacement) {
        return;
    }
    AdvertisingService& service = advertisingOf(world());
    // Set before showing, so the banner appears in its place.
    service.setBannerPosition(BannerPosition::BottomCenter);
    service.showBanner(_bannerPlacement);
}

void AD::OnAdError(const std::string&) {}

void AD::OnAdStarted(const std::string&) {}

void AD::OnAdFinished(const std::string&, ShowResult) {}

}  // namespace beatpad
