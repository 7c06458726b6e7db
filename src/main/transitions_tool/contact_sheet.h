#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "transition_recording.h"

namespace beatpad {

struct ContactSheetEntry {
    std::string caption;
    const TransitionRecording* recording;
};

// One PNG of every recording's mid-progress frame at half size, three to a
// row, each under its caption. Throws std::runtime_error when the picture
// cannot be made or written. Needs SDL with its image and font libraries.
void saveContactSheet(const std::vector<ContactSheetEntry>& entries,
                      const std::filesystem::path& path);

}  // namespace beatpad
