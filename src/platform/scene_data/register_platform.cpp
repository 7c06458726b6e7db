/*
 * Tells a ComponentRegistry which members of the platform's components can be set by name, and
 * within what limits. Each add() starts a chain that ties names to member pointers, or to a getter
 * and setter, with options such as a range, a help text or a check. The strings are the names
 * looked up in data, so renaming a C++ member leaves them alone, while changing a string breaks
 * files that use it.
 */
#include "platform/scene_data/register_platform.h"

#include "platform/audio_source.h"
#include "platform/camera.h"
#include "platform/sprite_renderer.h"
#include "platform/text_label.h"

namespace beatpad {

// Ties the spelling of each alignment to its enumerator. It must stand before the code that
// registers TextLabel::alignment, since a specialisation has to be declared before its first use.
template <>
struct EnumNames<TextAlignment> {
    static constexpr EnumName<TextAlignment> values[] = {
        {"Left", TextAlignment::Left},
        {"Centre", TextAlignment::Centre},
        {"Right", TextAlignment::Right},
    };
};

namespace {

void knownSortingLayer(const nlohmann::json& value, SceneReadContext& context) {
    // get_ref() converts nothing and throws unless the value is a JSON string, so this check fits
    // only fields that hold text.
    context.checkSortingLayer(value.get_ref<const std::string&>());
}

}  // namespace

void registerPlatformComponents(ComponentRegistry& registry) {
    // An orthographicSize of 5 shows 10 world units from bottom to top. Of the ranges in this
    // function it alone sets refuseOutsideRange. The field of view stops short of 0 and 180
    // degrees, where the tangent of half the angle is zero or has no finite value.
    registry.add<Camera>("Camera")
        .field("isMain", &Camera::isMain, {.help = "The camera the scene is drawn through"})
        .heading("Projection")
        .field("orthographic", &Camera::orthographic)
        .field("orthographicSize", &Camera::orthographicSize,
               {.minimum = Camera::kMinimumOrthographicSize,
                .maximum = Camera::kMaximumOrthographicSize,
                .help = "Half the view's height in world units",
                .refuseOutsideRange = true})
        .field("fieldOfView", &Camera::fieldOfView,
               {.minimum = 1.0, .maximum = 179.0, .help = "Vertical, in degrees"})
        .field("nearClipPlane", &Camera::nearClipPlane, {.minimum = 0.0})
        .field("farClipPlane", &Camera::farClipPlane, {.minimum = 0.0})
        .heading("Background")
        .field("backgroundColour", &Camera::backgroundColour);

    // The layer name goes through its getter and setter, where the other members are reached
    // directly, and its check tests the name against the context's sorting layers.
    registry.add<SpriteRenderer>("SpriteRenderer")
        .field("sprite", &SpriteRenderer::sprite)
        .field("colour", &SpriteRenderer::colour, {.help = "Tint, alpha included"})
        .field("plainSize", &SpriteRenderer::plainSize,
               {.help = "Size in world units when there is no sprite"})
        .heading("Sorting")
        .property("sortingLayerName", &SpriteRenderer::sortingLayerName,
                  &SpriteRenderer::setSortingLayerName,
                  {.help = "One of the project's sorting layers; later layers are drawn on top",
                   .check = knownSortingLayer})
        .field("sortingOrder", &SpriteRenderer::sortingOrder,
               {.help = "Higher is drawn on top within the layer"});

    // The sorting entries mirror those of SpriteRenderer, with the same names and the same check,
    // so a change to one set usually belongs in both.
    registry.add<TextLabel>("TextLabel")
        .field("text", &TextLabel::text)
        .field("fontSize", &TextLabel::fontSize,
               {.minimum = 1.0, .help = "Points on a 540x960 view; grows with the view"})
        .field("colour", &TextLabel::colour)
        .field("alignment", &TextLabel::alignment)
        .field("boxSize", &TextLabel::boxSize, {.help = "World units at scale 1"})
        .heading("Sorting")
        .property("sortingLayerName", &TextLabel::sortingLayerName, &TextLabel::setSortingLayerName,
                  {.help = "One of the project's sorting layers; later layers are drawn on top",
                   .check = knownSortingLayer})
        .field("sortingOrder", &TextLabel::sortingOrder,
               {.help = "Higher is drawn on top within the layer"});

    registry.add<AudioSource>("AudioSource")
        .field("volume", &AudioSource::volume, {.minimum = 0.0, .maximum = 1.0});
}

}  // namespace beatpad
