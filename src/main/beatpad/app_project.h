#pragma once

#include <filesystem>

#include "ads/advertising_settings.h"
#include "platform/scene_data/project_settings.h"

namespace beatpad {

// project.json as the app reads it: the engine's keys and the sections of the
// layers above it. Every program that opens the app's assets reads it so, and
// so accepts and refuses the same files.
struct AppProject {
    ProjectSettings settings;
    AdvertisingSettings advertising;
};

// Throws ProjectSettingsError naming the file and the bad value.
AppProject loadAppProject(const std::filesystem::path& assets);

}  // namespace beatpad
