#pragma once

#include <cstdint>
#include <filesystem>
#include <glm/glm.hpp>
#include <string>
#include <vector>

namespace beatpad {

struct ContactSheetEntry {
    std::string caption;
    glm::ivec2 size{0, 0};
    // Three bytes a pixel, top row first.
    std::vector<std::uint8_t> frame;
};

// One PNG of every entry's frame at half size, three to a row, each under its
// caption; every frame has the first one's size. Throws std::runtime_error
// naming the file when the picture cannot be made or written. Needs SDL with
// its image and font libraries started.
void saveContactSheet(const std::vector<ContactSheetEntry>& entries,
                      const std::filesystem::path& path);

}  // namespace beatpad
