#include "platform/ui/pointer_target.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "platform/camera.h"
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

void rankHierarchy(const Transform& t, std::vector<const SceneObject*>& order) {
    order.push_back(&t.object());
    for (const Transform* child : t.children()) {
        rankHierarchy(*child, order);
    }
}

// Objects in a depth-first walk of the scene graph, roots in creation order
// (ids carry a generation that grows with every creation), as the renderer
// draws them: what decides between sprites of equal layer and order.
std::vector<const SceneObject*> hierarchyOrder(World& world) {
    std::vector<const SceneObject*> roots;
    world.forEachObject([&](SceneObject& o) {
        if (o.transform().parent() == nullptr) {
            roots.push_back(&o);
        }
    });
    std::sort(roots.begin(), roots.end(), [](const SceneObject* a, const SceneObject* b) {
        return a->id().generation < b->id().generation;
    });
    std::vector<const SceneObject*> order;
    for (const SceneObject* root : roots) {
        rankHierarchy(root->transform(), order);
    }
    return order;
}

std::size_t hierarchyRank(const std::vector<const SceneObject*>& order, const SceneObject& o) {
    return static_cast<std::size_t>(std::find(order.begin(), order.end(), &o) - order.begin());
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
    std::vector<const SceneObject*> order;
    auto above = [&](const SpriteRenderer* a, const SpriteRenderer* b) {
        if (a->sortingLayer() != b->sortingLayer() || a->sortingOrder != b->sortingOrder) {
            return std::pair(a->sortingLayer(), a->sortingOrder) >
                   std::pair(b->sortingLayer(), b->sortingOrder);
        }
        if (order.empty()) {
            order = hierarchyOrder(world);
        }
        return hierarchyRank(order, a->object()) > hierarchyRank(order, b->object());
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
