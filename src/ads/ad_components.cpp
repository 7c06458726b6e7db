/*
 * Makes the advertising components known to scene data by name, with the fields and handlers it
 * may use.
 */
#include "ads/ad_components.h"

#include "ads/ad.h"
#include "ads/advert_overlay.h"
#include "platform/scene_data/component_registry.h"

namespace beatpad {

void registerAdComponents(ComponentRegistry& registry) {
    registry.add<AD>("AD")
        .field("IsTest", &AD::IsTest, {.help = "passed to the advertising service as test mode"})
        .field("ad", &AD::ad, {.help = "the \"ShowAD\" value the latest request read"})
        .handler("ShowInterstitialAd", &AD::ShowInterstitialAd)
        .handler("HideBanner", &AD::HideBanner);
    // The close button built in AdvertOverlay::build() names this component and handler as
    // strings, so both spellings must agree.
    registry.add<AdvertOverlay>("AdvertOverlay")
        .handler("CloseAdvert", &AdvertOverlay::CloseAdvert);
}

}  // namespace beatpad
