/*
 * Keeps the view's size and requested orientation, and traces changes of orientation under the
 * names given here.
 */
#include "platform/screen.h"

#include <string>

#include "platform/event_trace.h"

namespace beatpad {

std::string_view orientationName(ScreenOrientation orientation) {
    switch (orientation) {
        case ScreenOrientation::Portrait:
            return "Portrait";
        case ScreenOrientation::PortraitUpsideDown:
            return "PortraitUpsideDown";
        case ScreenOrientation::LandscapeLeft:
            return "LandscapeLeft";
        case ScreenOrientation::LandscapeRight:
            return "LandscapeRight";
        case ScreenOrientation::AutoRotation:
            return "AutoRotation";
    }
    // Reached only by a value outside the enumerators, such as one cast from an integer.
    return "AutoRotation";
}

void Screen::resize(int width, int height) {
    width_ = width;
    height_ = height;
}

void Screen::setOrientation(ScreenOrientation orientation) {
    // Repeating the current orientation emits nothing, so a first request for AutoRotation, the
    // initial value, leaves no trace.
    if (orientation == orientation_) {
        return;
    }
    orientation_ = orientation;
    if (trace_.enabled()) {
        trace_.emit("orientation", orientationName(orientation));
    }
}

}  // namespace beatpad
