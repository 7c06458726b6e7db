/*
 * Gives tests an advertising service that displays nothing and writes the requests made of it as
 * text into one list, so a test can check both their wording and their sequence. Readiness is
 * answered from a set that the test fills. Listeners are stored but not called from here; a test
 * that needs a callback makes it through the stored pointers.
 */
#pragma once

#include <algorithm>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "ads/advertising_service.h"

namespace beatpad::testing {

// An advertising service that records every call, in order, and reports the
// placements it is told are ready.
class FakeAdvertising : public AdvertisingService {
  public:
    std::vector<std::string> calls;
    // Not owned: a listener must outlive its entry here.
    std::vector<AdvertisingListener*> listeners;
    std::set<std::string, std::less<>> ready;

    void addListener(AdvertisingListener& listener) override {
        calls.push_back("addListener");
        listeners.push_back(&listener);
    }
    void removeListener(AdvertisingListener& listener) override {
        calls.push_back("removeListener");
        // Removing a listener that was not added changes nothing here, though the call is still
        // recorded.
        listeners.erase(std::remove(listeners.begin(), listeners.end(), &listener),
                        listeners.end());
    }
    void initialise(const std::string& gameId, bool testMode) override {
        calls.push_back("initialise " + gameId + (testMode ? " test" : " live"));
    }
    // Leaves no entry in calls, so asking repeatedly does not disturb a comparison.
    bool isReady(std::string_view placementId) const override {
        return ready.find(placementId) != ready.end();
    }
    void show(std::string_view placementId) override {
        calls.push_back("show " + std::string(placementId));
    }
    void setBannerPosition(BannerPosition position) override {
        calls.push_back(position == BannerPosition::BottomCenter ? "position bottom centre"
                                                                 : "position other");
    }
    void showBanner(std::string_view placementId) override {
        calls.push_back("showBanner " + std::string(placementId));
    }
    void hideBanner(bool destroy) override {
        calls.push_back(destroy ? "hideBanner destroy" : "hideBanner keep");
    }

    // Only the calls that show something.
    std::vector<std::string> shows() const {
        std::vector<std::string> found;
        for (const std::string& call : calls) {
            // The space matters: it keeps "showBanner" entries out.
            if (call.rfind("show ", 0) == 0) {
                found.push_back(call);
            }
        }
        return found;
    }
};

}  // namespace beatpad::testing
