/*
 * Reads the project settings once and fills both halves of AppProject from that read.
 */
#include "app_project.h"

namespace beatpad {

AppProject loadAppProject(const std::filesystem::path& assets) {
    AdvertisingSection advertising;
    ProjectSection* sections[] = {&advertising};
    AppProject project;
    project.settings = loadProjectSettings(assets, sections);
    // The loader fills the section through the pointer above, so its settings can be moved out
    // only after the call.
    project.advertising = std::move(advertising.settings);
    return project;
}

}  // namespace beatpad
