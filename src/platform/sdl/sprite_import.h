#pragma once

#include <filesystem>
#include <glm/glm.hpp>

namespace beatpad {

// How a picture maps onto world units: pixels per world unit and the pivot,
// as a fraction of its size from the bottom-left corner.
struct SpriteImport {
    float pixelsPerUnit = 100.0f;
    glm::vec2 pivot{0.5f, 0.5f};
};

// The import settings of the picture at png: those of NAME.png.json next to
// it where that file sets them, the defaults for the rest. A bad settings file
// is reported (naming it) and leaves the defaults.
SpriteImport readSpriteImport(const std::filesystem::path& png, const SpriteImport& defaults);

}  // namespace beatpad
