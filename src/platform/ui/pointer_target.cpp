/*
 * Finds which sprite, and through it which button, a point of the view reaches. The point becomes
 * a ray through the main camera, the sprites in the world's renderable list are tested against it,
 * and the hits are ranked by draw order: first those that catch the pointer, then possible covers
 * on higher layers. The opposite way, from a sprite's centre to a pixel, lets a key press go
 * through the same test as a pointer. Nothing is kept between calls.
 */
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

// Corners in the sprite's own space, before the object's transform is applied.
struct SpriteRect {
    glm::vec2 min;
    glm::vec2 max;
};

// The pivot is a fraction of the size and lies at the local origin. A 2 by 1 sprite with pivot
// (0.5, 0.5) spans (-1, -0.5) to (1, 0.5); with pivot (0, 0) it spans (0, 0) to (2, 1). A renderer
// without a sprite counts as centred.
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
    // Worked in the sprite's own plane, spanned by its transformed x and y
    // axes, so a sprite flattened along z (a transition block) is hit like
    // any other; one scaled to nothing in its plane has no area to hit.
    glm::mat4 toWorld = sprite.transform().localToWorld();
    glm::vec3 centre(toWorld[3]);
    glm::vec3 across(toWorld[0]);
    glm::vec3 upward(toWorld[1]);
    glm::vec3 normal = glm::cross(across, upward);
    float area = glm::length(normal);
    // The determinant further down equals this area squared, so a rectangle with no area would end
    // in a division by zero there.
    if (area < 1e-12f) {
        return false;
    }
    float facing = glm::dot(normal, ray.direction);
    // For a unit direction, facing is the area times the cosine of the angle to the normal.
    // Scaling the limit by the area makes this a test of the angle alone, so small sprites are not
    // taken for edge-on ones.
    if (std::abs(facing) < 1e-6f * area) {
        return false;
    }
    float along = glm::dot(normal, centre - ray.origin) / facing;
    if (along < 0.0f) {
        return false;
    }
    glm::vec3 offset = ray.origin + ray.direction * along - centre;
    // The local point (x, y) with x * across + y * upward = offset.
    float aa = glm::dot(across, across);
    float au = glm::dot(across, upward);
    float uu = glm::dot(upward, upward);
    float oa = glm::dot(offset, across);
    float ou = glm::dot(offset, upward);
    float determinant = aa * uu - au * au;
    // Solved through dot products because the axes need be neither of unit length nor at right
    // angles. With across (2, 0, 0), upward (0, 3, 0) and offset (1, 1.5, 0), the determinant is
    // 36 and both coordinates are 18 / 36 = 0.5.
    glm::vec2 hit((uu * oa - au * ou) / determinant, (aa * ou - au * oa) / determinant);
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
    // Ranks are built at the first comparison, so a point with a single candidate does not pay for
    // a walk over the hierarchy.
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
    // A cover takes the press only while it can be seen.
    SpriteRenderer* cover = nullptr;
    for (SpriteRenderer* s : hits) {
        // The layer must be strictly higher. Over a catcher on layer 1, a plain sprite on layer 1
        // with a higher order lets the press through, while one on layer 2 with alpha 0.1 takes
        // it.
        if (s->sortingLayer() > catcher->sortingLayer() && s->colour.a > 0.0f &&
            (cover == nullptr || above(s, cover))) {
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
    // A button that does not react gives null here; the search does not go on to a button beneath
    // it.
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
    // Checked before the division below: for a perspective camera, w is zero or negative at or
    // behind the eye, and dividing by it would give a mirrored point or none.
    if (clip.w <= 0.0f) {
        return std::nullopt;
    }
    glm::vec2 ndc = glm::vec2(clip) / clip.w;
    if (std::abs(ndc.x) > 1.0f || std::abs(ndc.y) > 1.0f) {
        return std::nullopt;
    }
    glm::vec2 size = viewSize(world);
    // Pixels count downwards and normalised coordinates upwards, hence the flipped y. In an 800 by
    // 600 view, (0, 0.5) becomes (400, 150).
    return glm::vec2((ndc.x + 1.0f) * 0.5f * size.x, (1.0f - ndc.y) * 0.5f * size.y);
}

SpriteRenderer* activeClickable(World& world, std::string_view name) {
    SpriteRenderer* found = nullptr;
    world.forEachObject([&](SceneObject& o) {
        // The first match in the world's object order is kept; the walk goes on but skips the
        // remaining objects.
        if (found == nullptr && o.name() == name && !o.isDestroyed() && o.activeInHierarchy() &&
            o.getComponent<Button>() != nullptr) {
            SpriteRenderer* sprite = o.getComponent<SpriteRenderer>();
            if (sprite != nullptr && sprite->isActiveAndEnabled()) {
                found = sprite;
            }
        }
    });
    return found;
}

}  // namespace beatpad
