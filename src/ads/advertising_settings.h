#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/scene_data/project_settings.h"

namespace beatpad {

class World;

// The "advertising" section of project.json.
struct AdvertisingSettings {
    std::string gameId;
    bool testMode = true;
    std::vector<std::string> placements;
};

// Reads the section for loadProjectSettings.
class AdvertisingSection : public ProjectSection {
  public:
    std::string_view key() const override { return "advertising"; }
    void read(const nlohmann::json& value, SceneReadContext& context) override;

    AdvertisingSettings settings;
};

// The environment variable that overrides advertising.gameId, so a build can
// be given its identifier without editing the assets.
inline constexpr const char* kAdvertisingGameIdVariable = "BEATPAD_AD_GAME_ID";
// Its value when it is set and not empty.
std::optional<std::string> advertisingGameIdOverride();
// The settings with the environment's game identifier when it gives one.
AdvertisingSettings withEnvironmentGameId(AdvertisingSettings settings);

// The settings the program gave the world, which it keeps alive; the defaults
// (no game identifier) for a world that was given none.
const AdvertisingSettings& advertisingSettingsOf(World& world);
void provideAdvertisingSettings(World& world, AdvertisingSettings& settings);

}  // namespace beatpad
