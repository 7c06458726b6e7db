/*
 * Picks the colour once, at start, and throws when the world has no main camera.
 */
#include "app/random_camera_color.h"

#include "platform/camera.h"
#include "platform/missing_reference_error.h"
#include "platform/random_source.h"
#include "platform/world.h"

namespace beatpad {

void RandomCameraColor::onStart() {
    Camera* camera = world().mainCamera();
    if (camera == nullptr) {
        throw MissingReferenceError("there is no main camera to colour");
    }
    // The arguments are low and high pairs: any hue, saturation 0.5 to 0.7, value 0.7 to 0.8,
    // alpha fixed at 1.
    camera->backgroundColour =
        RandomSource::shared().colourHsv(0.0f, 1.0f, 0.5f, 0.7f, 0.7f, 0.8f, 1.0f, 1.0f);
}

}  // namespace beatpad
