#pragma once

#include <cstdint>
#include <string>

#include "ads/advertising_service.h"
#include "platform/component.h"

namespace beatpad {

// Connects the scene to the advertising service: shows the banner whenever
// it is ready and an interstitial on every second request, the alternation
// kept in the preference "ShowAD".
class AD : public Component, public AdvertisingListener {
  public:
    AD();

    bool IsTest = false;
    std::int32_t ad = 0;

    void onCreate() override;
    void onStart() override;
    void onDestroy() override;

    void ShowInterstitialAd();
    void HideBanner();

    void OnPlacementReady(const std::string& placementId) override;
    void OnAdError(const std::string& message) override;
    void OnAdStarted(const std::string& placementId) override;
    void OnAdFinished(const std::string& placementId, ShowResult result) override;

  private:
    std::string _gameId;
    std::string _bannerPlacement;
    std::string _interstitialPlacement;
};

}  // namespace beatpad
