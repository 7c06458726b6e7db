#pragma once

#include <cstdint>
#include <string>

#include "ads/advertising_service.h"
#include "platform/component.h"
#include "platform/object_ref.h"
#include "platform/sprite.h"

namespace beatpad {

class SimulatedAdvertising;

// What the simulated network draws with; a sprite left empty is drawn as a
// plain rectangle.
struct AdvertArt {
    SpriteRef banner;
    SpriteRef fullScreen;
    SpriteRef closeButton;
};

// The simulated network's presence in the world: a scene object kept across
// scene loads that holds the banner bar and the full-screen advert, follows
// the main camera so that both stay in view, and runs the network's update
// once a frame. Its children are laid out on a canvas of 5.4 x 9.6 units
// whatever the view's size.
//
// Adverts draw above everything, screen transitions included: these take the
// top sorting layer at order 32767, so the overlay shares that layer with
// orders beyond it.
class AdvertOverlay : public Component {
  public:
    static constexpr std::int32_t kFirstSortingOrder = 40000;

    // Creates the overlay object with its (hidden) banner and advert.
    static AdvertOverlay& create(World& world, SimulatedAdvertising& network, const AdvertArt& art);

    // The network stops being driven and called back.
    void disconnect() { network_ = nullptr; }

    void onFrame() override;
    // The full-screen advert's close button.
    void CloseAdvert();

    void showAdvert(bool testMode);
    void offerClose();
    void hideAdvert();
    void showBanner(BannerPosition position, bool testMode);
    void placeBanner(BannerPosition position);
    void hideBanner();

    SceneObject* banner() const { return banner_.get(); }
    SceneObject* advert() const { return advert_.get(); }
    SceneObject* closeButton() const { return close_.get(); }

  private:
    void build(const AdvertArt& art);
    void followCamera();

    SimulatedAdvertising* network_ = nullptr;
    ObjectRef banner_;
    ObjectRef bannerLabel_;
    ObjectRef advert_;
    ObjectRef advertTitle_;
    ObjectRef waitLabel_;
    ObjectRef close_;
    BannerPosition bannerPosition_ = BannerPosition::BottomCenter;
    float canvasHalfWidth_ = 2.7f;
};

}  // namespace beatpad
