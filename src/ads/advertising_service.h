#pragma once

#include <string>
#include <string_view>

namespace beatpad {

class World;

enum class ShowResult { Failed, Skipped, Finished };
enum class BannerPosition {
    TopLeft,
    TopCenter,
    TopRight,
    BottomLeft,
    BottomCenter,
    BottomRight,
    Center
};

// Receives the service's notifications, always on the main thread during a frame.
class AdvertisingListener {
  public:
    virtual ~AdvertisingListener() = default;
    virtual void OnPlacementReady(const std::string& placementId) = 0;
    virtual void OnAdError(const std::string& message) = 0;
    virtual void OnAdStarted(const std::string& placementId) = 0;
    virtual void OnAdFinished(const std::string& placementId, ShowResult result) = 0;
};

// Banner and full-screen placements of an advertising network.
class AdvertisingService {
  public:
    virtual ~AdvertisingService() = default;
    virtual void addListener(AdvertisingListener& listener) = 0;
    virtual void removeListener(AdvertisingListener& listener) = 0;
    virtual void initialise(const std::string& gameId, bool testMode) = 0;
    virtual bool isReady(std::string_view placementId) const = 0;
    virtual void show(std::string_view placementId) = 0;
    virtual void setBannerPosition(BannerPosition position) = 0;
    virtual void showBanner(std::string_view placementId) = 0;
    // With destroy false the banner stays loaded and can be shown again.
    virtual void hideBanner(bool destroy) = 0;
};

// The service of a world that was given none: nothing is ever ready.
class NoAdvertising : public AdvertisingService {
  public:
    void addListener(AdvertisingListener&) override {}
    void removeListener(AdvertisingListener&) override {}
    void initialise(const std::string&, bool) override {}
    bool isReady(std::string_view) const override { return false; }
    void show(std::string_view) override {}
    void setBannerPosition(BannerPosition) override {}
    void showBanner(std::string_view) override {}
    void hideBanner(bool) override {}
};

// The service the world was given, or one that does nothing when it was given
// none.
AdvertisingService& advertisingOf(World& world);
void provideAdvertising(World& world, AdvertisingService& service);

}  // namespace beatpad
