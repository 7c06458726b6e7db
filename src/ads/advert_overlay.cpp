/*
 * Draws the simulated network's banner and full-screen advert as scene objects under one root.
 * build() makes them once and hides them; the show and hide methods then switch them on and off
 * and set their labels. Each frame the network runs first and may call those methods, then
 * followCamera() fits the root to the main camera. Positions inside the root are in fixed canvas
 * units, so the root's scale alone adapts them to the view's height. A click on the close button
 * goes through CloseAdvert() to the network, which decides whether the advert may end.
 */
#include "ads/advert_overlay.h"

#include <glm/glm.hpp>

#include "ads/simulated_advertising.h"
#include "platform/camera.h"
#include "platform/screen.h"
#include "platform/sprite_renderer.h"
#include "platform/text_label.h"
#include "platform/ui/button.h"
#include "platform/ui/pointer_blocker.h"
#include "platform/world.h"

namespace beatpad {
namespace {

// The canvas origin is its centre, so its top edge is at y = 4.8 and its bottom edge at -4.8.
constexpr float kCanvasHalfHeight = 4.8f;
// The advert's half width on a 9:16 view (4.8 * 9 / 16); followCamera() stretches it for other
// shapes.
constexpr float kFullScreenHalfWidth = 2.7f;
constexpr glm::vec2 kBannerHalfSize{2.4f, 0.4f};
constexpr float kBannerMargin = 0.08f;
// Far enough beyond the near clip plane not to be clipped, in front of the
// screen transition's blocks, which hang just beyond it too.
constexpr float kDistanceBeyondNearPlane = 0.005f;
constexpr float kCloseButtonY = -3.55f;

// Names are listed from back to front, counting up from 40000: the advert at 40002 covers the
// banner, and the close button at 40004 lies over the advert.
enum DrawOrder : std::int32_t {
    kBanner = AdvertOverlay::kFirstSortingOrder,
    kBannerText,
    kAdvert,
    kAdvertText,
    kClose,
    kCloseText
};

constexpr Colour kInk{0.27f, 0.18f, 0.55f, 1.0f};
constexpr Colour kWhite{1.0f, 1.0f, 1.0f, 1.0f};

SceneObject& addPicture(World& world, std::string name, Transform& parent, glm::vec3 position,
                        const SpriteRef& sprite, glm::vec2 plainSize, std::int32_t order) {
    ObjectRef object = world.createObject(std::move(name), &parent);
    object->transform().setLocalPosition(position);
    auto& renderer = object->addComponent<SpriteRenderer>();
    renderer.sprite = sprite;
    renderer.plainSize = plainSize;
    renderer.setSortingLayerName(world.sortingLayers().back());
    renderer.sortingOrder = order;
    return *object;
}

TextLabel& addText(World& world, std::string name, Transform& parent, glm::vec3 position,
                   float fontSize, glm::vec2 box, Colour colour, std::int32_t order) {
    ObjectRef object = world.createObject(std::move(name), &parent);
    object->transform().setLocalPosition(position);
    auto& label = object->addComponent<TextLabel>();
    label.fontSize = fontSize;
    label.boxSize = box;
    label.colour = colour;
    label.setSortingLayerName(world.sortingLayers().back());
    label.sortingOrder = order;
    return label;
}

// For objects made by addText() only, since the label is dereferenced without a test.
TextLabel& labelOf(const ObjectRef& object) {
    return *object->getComponent<TextLabel>();
}

}  // namespace

AdvertOverlay& AdvertOverlay::create(World& world, SimulatedAdvertising& network,
                                     const AdvertArt& art) {
    ObjectRef root = world.createObject("Advertising");
    world.keepAcrossSceneLoads(*root);
    auto& overlay = root->addComponent<AdvertOverlay>();
    // The pointer is only stored here. create() runs inside the network's constructor, before its
    // placements exist, so nothing on this path may call the network.
    overlay.network_ = &network;
    overlay.build(art);
    return overlay;
}

void AdvertOverlay::build(const AdvertArt& art) {
    World& w = world();
    Transform& root = transform();

    SceneObject& banner =
        addPicture(w, "Banner Advert", root, {}, art.banner, kBannerHalfSize * 2.0f, kBanner);
    banner_ = &banner;
    bannerLabel_ = &addText(w, "Banner Text", banner.transform(), {0.0f, 0.0f, 0.0f}, 26.0f,
                            {3.8f, 0.6f}, kWhite, kBannerText)
                        .object();
    banner.setActive(false);

    SceneObject& advert =
        addPicture(w, "Full-Screen Advert", root, {}, art.fullScreen,
                   {kFullScreenHalfWidth * 2.0f, kCanvasHalfHeight * 2.0f}, kAdvert);
    advert.addComponent<PointerBlocker>();
    advert_ = &advert;
    advertTitle_ = &addText(w, "Advert Title", advert.transform(), {0.0f, 0.9f, 0.0f}, 44.0f,
                            {4.0f, 1.0f}, kInk, kAdvertText)
                        .object();
    addText(w, "Advert Text", advert.transform(), {0.0f, -0.2f, 0.0f}, 24.0f, {4.0f, 1.2f}, kInk,
            kAdvertText)
        .text = "Brought to you by\nthe pretend advert network";
    // Shares its position with the close button, so offerClose() swaps one for the other on the
    // spot.
    waitLabel_ = &addText(w, "Advert Wait", advert.transform(), {0.0f, kCloseButtonY, 0.0f}, 28.0f,
                          {3.4f, 0.8f}, kInk, kAdvertText)
                      .object();
    labelOf(waitLabel_).text = "Please wait";

    // A child of the root, not of the advert, so the advert's sideways stretch does not distort
    // it. For the same reason hiding the advert does not hide it, and it has to be switched
    // separately.
    SceneObject& close = addPicture(w, "Close Advert", root, {0.0f, kCloseButtonY, 0.0f},
                                    art.closeButton, {3.6f, 1.1f}, kClose);
    auto& button = close.addComponent<Button>();
    // The back key leaves the advert as a phone's back button would, once
    // it may be left.
    button.keys = {KeyCode::Escape};
    button.bindings.push_back(
        {ClickAction::CallHandler, &object(), "AdvertOverlay", "CloseAdvert"});
    addText(w, "Close Text", close.transform(), {}, 34.0f, {3.4f, 0.9f}, kInk, kCloseText).text =
        "Close  X";
    close_ = &close;
    close.setActive(false);
    advert.setActive(false);
}

void AdvertOverlay::onFrame() {
    // Null after disconnect(); the overlay then still follows the camera.
    if (network_ != nullptr) {
        network_->update();
    }
    followCamera();
}

void AdvertOverlay::CloseAdvert() {
    if (network_ != nullptr) {
        network_->closeAdvert();
    }
}

void AdvertOverlay::showAdvert(bool testMode) {
    labelOf(advertTitle_).text = testMode ? "Test Advert" : "Advert";
    // Undoes what offerClose() left behind from an earlier advert, so each one starts with the
    // wait text and no way to close it.
    waitLabel_->setActive(true);
    close_->setActive(false);
    advert_->setActive(true);
    // Fits the advert at once, as the network can be asked to show it outside onFrame().
    followCamera();
}

void AdvertOverlay::offerClose() {
    waitLabel_->setActive(false);
    close_->setActive(true);
}

void AdvertOverlay::hideAdvert() {
    close_->setActive(false);
    advert_->setActive(false);
}

void AdvertOverlay::showBanner(BannerPosition position, bool testMode) {
    labelOf(bannerLabel_).text = testMode ? "Test Banner" : "Banner";
    banner_->setActive(true);
    placeBanner(position);
    followCamera();
}

void AdvertOverlay::placeBanner(BannerPosition position) {
    // Remembered because followCamera() places the banner again whenever it runs.
    bannerPosition_ = position;
    // Distance from the centre that leaves the margin between banner and edge. With a half width
    // of 2.7, x is 2.7 - 2.4 - 0.08 = 0.22; y is 4.8 - 0.4 - 0.08 = 4.32. The corners and edges
    // differ only in sign.
    float x = canvasHalfWidth_ - kBannerHalfSize.x - kBannerMargin;
    float y = kCanvasHalfHeight - kBannerHalfSize.y - kBannerMargin;
    glm::vec2 at{0.0f};
    switch (position) {
        case BannerPosition::TopLeft:
            at = {-x, y};
            break;
        case BannerPosition::TopCenter:
            at = {0.0f, y};
            break;
        case BannerPosition::TopRight:
            at = {x, y};
            break;
        case BannerPosition::BottomLeft:
            at = {-x, -y};
            break;
        case BannerPosition::BottomCenter:
            at = {0.0f, -y};
            break;
        case BannerPosition::BottomRight:
            at = {x, -y};
            break;
        case BannerPosition::Center:
            break;
    }
    banner_->transform().setLocalPosition({at, 0.0f});
}

void AdvertOverlay::hideBanner() {
    banner_->setActive(false);
}

void AdvertOverlay::followCamera() {
    Camera* camera = world().mainCamera();
    // Without a main camera the overlay stays where it was last put.
    if (camera == nullptr) {
        return;
    }
    const Screen& screen = world().screen();
    glm::vec2 view(static_cast<float>(screen.width()), static_cast<float>(screen.height()));
    // Measured from the near plane, so a camera with another clip distance still shows the
    // overlay.
    float distance = camera->nearClipPlane + kDistanceBeyondNearPlane;
    glm::vec3 centre = camera->viewportToWorld(view * 0.5f, view, distance);
    glm::vec3 top = camera->viewportToWorld({view.x * 0.5f, 0.0f}, view, distance);
    // World units per canvas unit. If the view's top edge is 0.24 from its centre at this
    // distance, the scale is 0.24 / 4.8 = 0.05, and the canvas fills the height exactly.
    float scale = glm::length(top - centre) / kCanvasHalfHeight;

    Transform& t = transform();
    t.setPosition(centre);
    t.setRotation(camera->transform().rotation());
    t.setLocalScale(glm::vec3(scale));

    canvasHalfWidth_ = kCanvasHalfHeight * camera->aspect();
    // Only the width needs stretching, as the root's scale already fits the height. At an aspect
    // of 0.5 the half width is 2.4 and the factor 2.4 / 2.7, about 0.89.
    advert_->transform().setLocalScale({canvasHalfWidth_ / kFullScreenHalfWidth, 1.0f, 1.0f});
    // Must follow the new canvasHalfWidth_, from which the left and right positions are worked
    // out.
    placeBanner(bannerPosition_);
}

}  // namespace beatpad
