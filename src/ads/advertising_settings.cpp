/*
 * Reads the advertising section of the project settings, applies the environment's game identifier
 * and hands the result to a world. The override is a separate step: read() stores what the file
 * says, and withEnvironmentGameId() returns a changed copy.
 */
#include "ads/advertising_settings.h"

#include <cstdlib>
#include <utility>

#include "platform/scene_data/json_object_reader.h"
#include "platform/world.h"

namespace beatpad {

void AdvertisingSection::read(const nlohmann::json& value, SceneReadContext& context) {
    // Lists the section's known members; a new setting needs its name here as well as its own
    // readMember() call.
    expectObject(value, context, {"gameId", "testMode", "placements"});
    readMember(value, "gameId", settings.gameId, context);
    readMember(value, "testMode", settings.testMode, context);
    readMember(value, "placements", settings.placements, context);
}

std::optional<std::string> advertisingGameIdOverride() {
    const char* value = std::getenv(kAdvertisingGameIdVariable);
    // An empty variable counts as unset, so it cannot blank out the project's identifier.
    if (value == nullptr || *value == '\0') {
        return std::nullopt;
    }
    return std::string(value);
}

AdvertisingSettings withEnvironmentGameId(AdvertisingSettings settings) {
    if (std::optional<std::string> id = advertisingGameIdOverride()) {
        settings.gameId = std::move(*id);
    }
    return settings;
}

const AdvertisingSettings& advertisingSettingsOf(World& world) {
    // Shared by all worlds without settings; test mode is on in it.
    static const AdvertisingSettings defaults;
    const AdvertisingSettings* settings = world.services().find<AdvertisingSettings>();
    return settings != nullptr ? *settings : defaults;
}

void provideAdvertisingSettings(World& world, AdvertisingSettings& settings) {
    world.services().provide<AdvertisingSettings>(settings);
}

}  // namespace beatpad
