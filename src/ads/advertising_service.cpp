/*
 * Finds a world's advertising service in its service registry, with one do-nothing instance shared
 * by all worlds without one, so callers need no null test.
 */
#include "ads/advertising_service.h"

#include "platform/world.h"

namespace beatpad {

AdvertisingService& advertisingOf(World& world) {
    static NoAdvertising none;
    AdvertisingService* service = world.services().find<AdvertisingService>();
    return service != nullptr ? *service : none;
}

void provideAdvertising(World& world, AdvertisingService& service) {
    world.services().provide<AdvertisingService>(service);
}

}  // namespace beatpad
