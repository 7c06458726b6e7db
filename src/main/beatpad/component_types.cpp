/*
 * Fills one registry by calling each layer's own registration function in turn, from the platform
 * up to the app. A component added to one of those functions needs no change here; a new group of
 * components needs its own call.
 */
#include "main/beatpad/component_types.h"

#include "ads/ad_components.h"
#include "app/app_components.h"
#include "platform/animation/register_animation.h"
#include "platform/scene_data/component_registry.h"
#include "platform/scene_data/register_platform.h"
#include "platform/ui/register_ui.h"
#include "transitions/orders/register_orders.h"
#include "transitions/register_transitions.h"

namespace beatpad {

void registerAllComponents(ComponentRegistry& registry) {
    registerPlatformComponents(registry);
    registerUiComponents(registry);
    registerAnimationComponents(registry);
    registerTransitionComponents(registry);
    registerTransitionOrders(registry);
    registerAdComponents(registry);
    registerAppComponents(registry);
}

}  // namespace beatpad
