#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "ads/advert_overlay.h"
#include "ads/advertising_service.h"
#include "platform/object_ref.h"

namespace beatpad {

class World;

struct SimulatedAdvertisingSettings {
    std::vector<std::string> placements;
    double fillSeconds = 1.0;
    double advertSeconds = 3.0;
    // Every advert is a test advert, whatever initialise() is told.
    bool testMode = false;
    // Without a window nobody can press close, so the advert ends by itself
    // once it has run its length.
    bool closesItself = false;
    AdvertArt art;
};

// A local advertising network. Placements load after a fill delay, adverts
// are drawn by engine objects above everything else, and every notification
// waits for update(), which the program calls once per frame, so listeners
// only ever hear from it on the main thread during a frame.
class SimulatedAdvertising : public AdvertisingService {
  public:
    // Seconds of real time; steady and never going back.
    using Clock = std::function<double()>;

    SimulatedAdvertising(World& world, SimulatedAdvertisingSettings settings, Clock clock);
    // Takes its overlay out of the world with it.
    ~SimulatedAdvertising() override;
    SimulatedAdvertising(const SimulatedAdvertising&) = delete;
    SimulatedAdvertising& operator=(const SimulatedAdvertising&) = delete;

    void addListener(AdvertisingListener& listener) override;
    void removeListener(AdvertisingListener& listener) override;
    void initialise(const std::string& gameId, bool testMode) override;
    bool isReady(std::string_view placementId) const override;
    void show(std::string_view placementId) override;
    void setBannerPosition(BannerPosition position) override;
    void showBanner(std::string_view placementId) override;
    void hideBanner(bool destroy) override;

    // Delivers what happened since the last call; the overlay calls it once a
    // frame.
    void update();
    // The close button of a full-screen advert; nothing while none is shown
    // or before it has run its length.
    void closeAdvert();
    AdvertOverlay& overlay() const { return *overlay_; }

    bool isInitialised() const { return initialised_; }
    bool isShowingAdvert() const { return !showing_.empty(); }
    bool isBannerShown() const { return bannerShown_; }

  private:
    enum class State { NotLoaded, Loading, Ready };
    struct Placement {
        std::string id;
        State state = State::NotLoaded;
        double readyAt = 0.0;
    };
    struct Notice {
        enum class Kind { Ready, Error, Started, Finished } kind;
        std::string text;
        ShowResult result = ShowResult::Finished;
        // Told to this listener alone; to every listener when null.
        AdvertisingListener* only = nullptr;
    };

    Placement* find(std::string_view placementId);
    const Placement* find(std::string_view placementId) const;
    void load(Placement& placement);
    void report(Notice notice);
    void deliver();
    static void tell(AdvertisingListener& listener, const Notice& notice);
    void trace(std::string_view event, std::string_view args = {});

    World& world_;
    SimulatedAdvertisingSettings settings_;
    Clock clock_;
    ComponentRef<AdvertOverlay> overlay_;
    std::vector<Placement> placements_;
    std::vector<AdvertisingListener*> listeners_;
    std::vector<Notice> notices_;
    bool initialised_ = false;
    bool testMode_ = false;
    std::string showing_;
    double shownAt_ = 0.0;
    std::string banner_;
    bool bannerShown_ = false;
    BannerPosition bannerPosition_ = BannerPosition::BottomCenter;
};

}  // namespace beatpad
