/*
 * Acts as an advertising network driven by a clock. initialise() starts loading the placements,
 * and update() marks each one ready once its fill time has passed. Showing a full-screen advert
 * uses its placement up, and closing it starts the next load. Calls change the state and the
 * overlay at once, but report() only queues what listeners should hear; update() hands it out
 * last, so show() has returned before its listeners are told. An empty showing_ means that no
 * full-screen advert is up.
 */
#include "ads/simulated_advertising.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "platform/log.h"
#include "platform/world.h"

namespace beatpad {

// The overlay is made from settings_.art, so settings_ must stay declared before overlay_ in the
// class.
SimulatedAdvertising::SimulatedAdvertising(World& world, SimulatedAdvertisingSettings settings,
                                           Clock clock)
    : world_(world),
      settings_(std::move(settings)),
      clock_(std::move(clock)),
      overlay_(&AdvertOverlay::create(world, *this, settings_.art)) {
    for (const std::string& id : settings_.placements) {
        // Starts as NotLoaded; nothing loads before initialise().
        placements_.push_back({id});
    }
}

SimulatedAdvertising::~SimulatedAdvertising() {
    // Null when the overlay is already gone, and then nothing is left to undo. Otherwise it is
    // disconnected first, so that it holds no pointer to this object while it is being destroyed.
    if (AdvertOverlay* overlay = overlay_.get()) {
        overlay->disconnect();
        world_.destroy(&overlay->object());
    }
}

void SimulatedAdvertising::addListener(AdvertisingListener& listener) {
    // Adding a listener twice has no effect, so it hears each notice once.
    if (std::find(listeners_.begin(), listeners_.end(), &listener) != listeners_.end()) {
        return;
    }
    listeners_.push_back(&listener);
    // A placement that became ready before this listener came is news to it.
    for (const Placement& placement : placements_) {
        if (placement.state == State::Ready) {
            report({Notice::Kind::Ready, placement.id, ShowResult::Finished, &listener});
        }
    }
}

void SimulatedAdvertising::removeListener(AdvertisingListener& listener) {
    listeners_.erase(std::remove(listeners_.begin(), listeners_.end(), &listener),
                     listeners_.end());
}

void SimulatedAdvertising::initialise(const std::string& gameId, bool testMode) {
    if (initialised_) {
        return;
    }
    // Leaves initialised_ false, so a later call with an identifier can still succeed.
    if (gameId.empty()) {
        report({Notice::Kind::Error, "initialise: no game identifier"});
        return;
    }
    initialised_ = true;
    // Either side can turn test mode on; neither can turn it off for the other.
    testMode_ = testMode || settings_.testMode;
    for (Placement& placement : placements_) {
        load(placement);
    }
}

bool SimulatedAdvertising::isReady(std::string_view placementId) const {
    const Placement* placement = find(placementId);
    return placement != nullptr && placement->state == State::Ready;
}

void SimulatedAdvertising::show(std::string_view placementId) {
    Placement* placement = find(placementId);
    if (placement == nullptr || placement->state != State::Ready) {
        report({Notice::Kind::Error, "show: " + std::string(placementId) + " is not ready"});
        // A refused show() still ends in a Finished notice, so a listener waiting for the end of
        // its advert gets one.
        report({Notice::Kind::Finished, std::string(placementId), ShowResult::Failed});
        return;
    }
    // Checked before the placement is touched, so a refused one stays ready for a later call.
    if (isShowingAdvert()) {
        report({Notice::Kind::Error, "show: another advert is being shown"});
        report({Notice::Kind::Finished, std::string(placementId), ShowResult::Failed});
        return;
    }
    // Used up from here on: a second show() of it fails until closeAdvert() has loaded it again.
    placement->state = State::NotLoaded;
    showing_ = placement->id;
    shownAt_ = clock_();
    overlay_->showAdvert(testMode_);
    trace("ad-shown", showing_);
    report({Notice::Kind::Started, showing_});
}

void SimulatedAdvertising::closeAdvert() {
    // With the default 3 seconds, an advert shown at 10.0 ignores a close at 12.9 and accepts one
    // at 13.0.
    if (!isShowingAdvert() || clock_() - shownAt_ < settings_.advertSeconds) {
        return;
    }
    // Clears showing_ but keeps the name, which the notice and the reload below still need.
    std::string finished = std::exchange(showing_, {});
    overlay_->hideAdvert();
    trace("ad-finished", finished);
    report({Notice::Kind::Finished, finished, ShowResult::Finished});
    if (Placement* placement = find(finished)) {
        load(*placement);
    }
}

void SimulatedAdvertising::setBannerPosition(BannerPosition position) {
    bannerPosition_ = position;
    overlay_->placeBanner(position);
}

void SimulatedAdvertising::showBanner(std::string_view placementId) {
    if (!isReady(placementId)) {
        report({Notice::Kind::Error, "banner: " + std::string(placementId) + " is not ready"});
        return;
    }
    // Kept after hideBanner(false), so that a later hideBanner(true) still knows which placement
    // to load again. The placement stays Ready while its banner is up.
    banner_ = std::string(placementId);
    bannerShown_ = true;
    overlay_->showBanner(bannerPosition_, testMode_);
    trace("banner-shown", banner_);
}

void SimulatedAdvertising::hideBanner(bool destroy) {
    if (bannerShown_) {
        bannerShown_ = false;
        overlay_->hideBanner();
        trace("banner-hidden");
    }
    // Separate from the hiding above, so a banner that is already hidden can still be destroyed.
    if (destroy && !banner_.empty()) {
        // A destroyed banner is fetched again, as a network refreshes its fill.
        if (Placement* placement = find(banner_)) {
            load(*placement);
        }
        banner_.clear();
    }
}

void SimulatedAdvertising::update() {
    double now = clock_();
    for (Placement& placement : placements_) {
        if (placement.state == State::Loading && now >= placement.readyAt) {
            placement.state = State::Ready;
            trace("ad-ready", placement.id);
            report({Notice::Kind::Ready, placement.id});
        }
    }
    // closeAdvert() reads the clock again; as time never goes back, its own length test passes
    // too.
    if (isShowingAdvert() && now - shownAt_ >= settings_.advertSeconds) {
        if (settings_.closesItself) {
            closeAdvert();
        } else {
            // Repeated each frame until the advert is closed, which merely sets the same objects
            // active again.
            overlay_->offerClose();
        }
    }
    // Comes last, so a placement that became ready above is announced in the same frame.
    deliver();
}

SimulatedAdvertising::Placement* SimulatedAdvertising::find(std::string_view placementId) {
    for (Placement& placement : placements_) {
        if (placement.id == placementId) {
            return &placement;
        }
    }
    return nullptr;
}

const SimulatedAdvertising::Placement* SimulatedAdvertising::find(
    std::string_view placementId) const {
    // The cast is harmless because the other overload changes nothing; this one hands its result
    // back as const.
    return const_cast<SimulatedAdvertising*>(this)->find(placementId);
}

void SimulatedAdvertising::load(Placement& placement) {
    placement.state = State::Loading;
    placement.readyAt = clock_() + settings_.fillSeconds;
}

void SimulatedAdvertising::report(Notice notice) {
    notices_.push_back(std::move(notice));
}

void SimulatedAdvertising::deliver() {
    // A listener may add or remove listeners, or cause new notices, while it
    // is being told; those wait for the next frame.
    std::vector<Notice> notices = std::exchange(notices_, {});
    for (const Notice& notice : notices) {
        // A copy keeps the loop valid when a listener changes listeners_. The search in the live
        // list below then skips one that was removed by a listener told before it, whose pointer
        // may no longer be valid.
        std::vector<AdvertisingListener*> listeners = listeners_;
        for (AdvertisingListener* listener : listeners) {
            if ((notice.only != nullptr && notice.only != listener) ||
                std::find(listeners_.begin(), listeners_.end(), listener) == listeners_.end()) {
                continue;
            }
            try {
                tell(*listener, notice);
            } catch (const std::exception& e) {
                log::error(e.what());
            }
        }
    }
}

void SimulatedAdvertising::tell(AdvertisingListener& listener, const Notice& notice) {
    switch (notice.kind) {
        case Notice::Kind::Ready:
            listener.OnPlacementReady(notice.text);
            break;
        case Notice::Kind::Error:
            listener.OnAdError(notice.text);
            break;
        case Notice::Kind::Started:
            listener.OnAdStarted(notice.text);
            break;
        case Notice::Kind::Finished:
            listener.OnAdFinished(notice.text, notice.result);
            break;
    }
}

void SimulatedAdvertising::trace(std::string_view event, std::string_view args) {
    if (world_.trace().enabled()) {
        world_.trace().emit(event, args);
    }
}

}  // namespace beatpad
