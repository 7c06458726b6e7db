#include "platform/ui/pointer_target.h"

#include <cmath>
#include <vector>

#include "platform/camera.h"
#include "platform/draw_order.h"
#include "platform/hierarchy_order.h"
#include "platform/scene_object.h"
#include "platform/screen.h"
#include "platform/sprite_renderer.h"
#include "platform/ui/button.h"
#include "platform/ui/pointer_blocker.h"
#include "platform/world.h"

namespace beatpad {
namespace {

struct SpriteRect {
    glm::vec2 min;
    glm::vec2 max;
};

SpriteRect localRect(const SpriteRenderer& sprite) {
    glm::vec2 size = sprite.worldSize();
    glm::vec2 pivot = sprite.sprite ? sprite.sprite->pivot : glm::vec2(0.5f);
    return {-pivot * size, (glm::vec2(1.0f) - pivot) * size};
}

glm::vec2 viewSize(World& world) {
    return {static_cast<float>(world.screen().width()),
            static_cast<float>(world.screen().height())};
}

}  // namespace

PointerRay pointerRay(const Camera& camera, glm::vec2 pixels, glm::vec2 size) {
    glm::vec3 onNearPlane = camera.viewportToWorld(pixels, size, camera.nearClipPlane);
    if (camera.orthographic) {
        return {onNearPlane, camera.transform().forward()};
    }
    return {onNearPlane, glm::normalize(onNearPlane - camera.transform().position())};
}

bool rayHitsSprite(const PointerRay& ray, const SpriteRenderer& sprite) {
    glm::mat4 toWorld = sprite.transform().localToWorld();
    if (std::abs(glm::determinant(toWorld)) < 1e-12f) {
        return false;
    }
    glm::mat4 toLocal = glm::inverse(toWorld);
    glm::vec3 origin = glm::vec3(toLocal * glm::vec4(ray.origin, 1.0f));
    glm::vec3 direction = glm::vec3(toLocal * glm::vec4(ray.direction, 0.0f));
    if (std::abs(direction.z) < 1e-9f) {
        return false;
    }
    float along = -origin.z / direction.z;
    if (along < 0.0f) {
        return false;
    }
    glm::vec3 hit = origin + direction * along;
    SpriteRect rect = localRect(sprite);
    return hit.x >= rect.min.x && hit.x <= rect.max.x && hit.y >= rect.min.y && hit.y <= rect.max.y;
}

bool catchesPointer(const SpriteRenderer& sprite) {
    const SceneObject& o = sprite.object();
    if (o.getComponent<Button>() != nullptr) {
        return true;
    }
    const PointerBlocker* blocker = o.getComponent<PointerBlocker>();
    return blocker != nullptr && blocker->enabled();
}

SpriteRenderer* pointerTarget(World& world, glm::vec2 pixels) {
    Camera* camera = world.mainCamera();
    if (camera == nullptr) {
        return nullptr;
    }
    PointerRay ray = pointerRay(*camera, pixels, viewSize(world));
    std::vector<SpriteRenderer*> hits;
    for (Renderable* r : world.renderables()) {
        auto* sprite = dynamic_cast<SpriteRenderer*>(r);
        if (sprite != nullptr && rayHitsSprite(ray, *sprite)) {
            hits.push_back(sprite);
        }
    }
    HierarchyOrder hierarchy;
    bool hierarchyBuilt = false;
    auto above = [&](const SpriteRenderer* a, const SpriteRenderer* b) {
        if (!hierarchyBuilt) {
            hierarchy.rebuild(world);
            hierarchyBuilt = true;
        }
        return drawOrderKey(*a, hierarchy.rank(a->object())) >
               drawOrderKey(*b, hierarchy.rank(b->object()));
    };
    SpriteRenderer* catcher = nullptr;
    for (SpriteRenderer* s : hits) {
        if (catchesPointer(*s) && (catcher == nullptr || above(s, catcher))) {
            catcher = s;
        }
    }
    if (catcher == nullptr) {
        return nullptr;
    }
    SpriteRenderer* cover = nullptr;
    for (SpriteRenderer* s : hits) {
        if (s->sortingLayer() > catcher->sortingLayer() && (cover == nullptr || above(s, cover))) {
            cover = s;
        }
    }
    return cover != nullptr ? cover : catcher;
}

Button* buttonUnderPointer(World& world, glm::vec2 pixels) {
    SpriteRenderer* target = pointerTarget(world, pixels);
    if (target == nullptr) {
        return nullptr;
    }
    Button* button = target->object().getComponent<Button>();
    return button != nullptr && button->reactsToPointer() ? button : nullptr;
}

std::optional<glm::vec2> viewPointOf(World& world, const SpriteRenderer& sprite) {
    Camera* camera = world.mainCamera();
    if (camera == nullptr) {
        return std::nullopt;
    }
    SpriteRect rect = localRect(sprite);
    glm::vec2 centre = (rect.min + rect.max) * 0.5f;
    glm::vec4 world4 = sprite.transform().localToWorld() * glm::vec4(centre, 0.0f, 1.0f);
    glm::vec4 clip = camera->viewProjection() * world4;
    if (clip.w <= 0.0f) {
        return std::nullopt;
    }
    glm::vec2 ndc = glm::vec2(clip) / clip.w;
    if (std::abs(ndc.x) > 1.0f || std::abs(ndc.y) > 1.0f) {
        return std::nullopt;
    }
    glm::vec2 size = viewSize(world);
    return glm::vec2((ndc.x + 1.0f) * 0.5f * size.x, (1.0f - ndc.y) * 0.5f * size.y);
}

}  // namespace beatpad
