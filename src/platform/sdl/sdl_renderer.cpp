#include "platform/sdl/sdl_renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <typeinfo>

#include "platform/camera.h"
#include "platform/draw_order.h"
#include "platform/screen.h"
#include "platform/sdl/sdl_textures.h"
#include "platform/sdl/sdl_video.h"
#include "platform/sprite_renderer.h"
#include "platform/text_label.h"
#include "platform/world.h"

namespace beatpad {
namespace {

// A frame whose every corner lies within this many pixels of where the frame
// on show has it looks the same while things move: a slow drift is drawn once
// it adds up, or once it stops.
constexpr float kUnseenShift = 1.0f;

Uint8 channel(float value) {
    return static_cast<Uint8>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

SDL_Color toSdl(const Colour& c) {
    return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
}

// Normalised device coordinates (y up) to view pixels (y down), kept
// homogeneous so the perspective divide comes after it.
glm::mat4 pixelFromDevice(glm::ivec2 view) {
    glm::mat4 m(1.0f);
    m[0][0] = view.x * 0.5f;
    m[1][1] = view.y * -0.5f;
    m[3][0] = view.x * 0.5f;
    m[3][1] = view.y * 0.5f;
    return m;
}

template <class T>
const T* as(const Renderable& r) {
    // The exact type is the common case and much cheaper than a dynamic cast.
    if (*r.type().info == typeid(T)) {
        return static_cast<const T*>(&r);
    }
    return dynamic_cast<const T*>(&r);
}

// Fully transparent, or a sprite scaled to nothing across or up: it would put
// no pixel on the view, so it takes no place in the list. A transition's
// blocks are so while they wait to grow in and after they have vanished.
bool drawsNothing(const Renderable& r) {
    if (const auto* sprite = as<SpriteRenderer>(r)) {
        const glm::vec3 scale = sprite->transform().localScale();
        return sprite->colour.a <= 0.0f || scale.x == 0.0f || scale.y == 0.0f;
    }
    if (const auto* label = as<TextLabel>(r)) {
        return label->colour.a <= 0.0f;
    }
    return false;
}

}  // namespace

SdlRenderer::SdlRenderer(SdlVideo& video, SdlTextures& textures, RendererSettings settings)
    : video_(video),
      textures_(textures),
      settings_(std::move(settings)),
      text_(video.renderer(), settings_.fontPath) {}

void SdlRenderer::collect(World& world) {
    hierarchy_.rebuild(world);
    entries_.clear();
    std::uint32_t sequence = 0;
    for (Renderable* r : world.renderables()) {
        if (drawsNothing(*r)) {
            continue;
        }
        entries_.push_back({drawOrderKey(*r, hierarchy_.rank(r->object())), sequence++, r});
    }
    std::sort(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) {
        return a.key != b.key ? a.key < b.key : a.sequence < b.sequence;
    });
}

void SdlRenderer::draw(World& world) {
    video_.beginFrame(world.screen());
    prepare(world);
    drawPrepared();
}

bool SdlRenderer::prepare(World& world) {
    std::swap(batch_, previous_);
    batch_.clear();
    Camera* camera = world.mainCamera();
    clear_ = camera != nullptr ? toSdl(camera->backgroundColour) : SDL_Color{0, 0, 0, 255};
    clear_.a = 255;
    if (camera != nullptr) {
        collect(world);
        glm::mat4 pixelFromWorld = pixelFromDevice(video_.viewSize()) * camera->viewProjection();
        parentCache_ = {};
        for (const Entry& e : entries_) {
            if (const auto* sprite = as<SpriteRenderer>(*e.renderable)) {
                addSprite(*sprite, pixelFromWorld);
            } else if (const auto* label = as<TextLabel>(*e.renderable)) {
                addText(*label, *camera, pixelFromWorld);
            }
        }
    }
    text_.endFrame();
    bool sameClear =
        clear_.r == drawnClear_.r && clear_.g == drawnClear_.g && clear_.b == drawnClear_.b;
    if (!hasDrawn_ || !sameClear || !batch_.sameAs(drawn_, kUnseenShift)) {
        return true;
    }
    // Once the motion has stopped, what it left is drawn even when it lies
    // within the unseen shift of the frame on show: the last growth of a
    // covering's blocks closes the lines between them.
    bool settled = batch_.sameAs(previous_, 0.0f);
    return settled && !batch_.sameAs(drawn_, 0.0f);
}

void SdlRenderer::drawPrepared(bool onlyWhatChanged) {
    SDL_Renderer* renderer = video_.renderer();
    const glm::ivec2 view = video_.viewSize();
    const SDL_Rect whole{0, 0, view.x, view.y};
    const bool sameClear =
        clear_.r == drawnClear_.r && clear_.g == drawnClear_.g && clear_.b == drawnClear_.b;
    const SDL_Rect area =
        onlyWhatChanged && hasDrawn_ && sameClear ? batch_.changedArea(drawn_, view) : whole;
    SDL_SetRenderDrawColor(renderer, clear_.r, clear_.g, clear_.b, 255);
    if (SDL_RectEquals(&area, &whole)) {
        SDL_RenderClear(renderer);
        lastGeometryCalls_ = batch_.draw(renderer);
    } else if (!SDL_RectEmpty(&area)) {
        // The rest of the target still holds the frame on show.
        SDL_RenderSetClipRect(renderer, &area);
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
        SDL_RenderFillRect(renderer, &area);
        lastGeometryCalls_ = batch_.draw(renderer);
        SDL_RenderSetClipRect(renderer, nullptr);
    } else {
        lastGeometryCalls_ = 0;
    }
    lastDrawnArea_ = area;
    drawn_ = batch_;
    drawnClear_ = clear_;
    hasDrawn_ = true;
}

glm::mat4 SdlRenderer::pixelFromLocal(const Transform& t, const glm::mat4& pixelFromWorld) {
    // Siblings are drawn one after another, so their parent's matrix is
    // worked out once for the run rather than once per child.
    const Transform* parent = t.parent();
    if (parent == nullptr) {
        return pixelFromWorld * t.localMatrix();
    }
    if (parentCache_.parent != parent) {
        parentCache_ = {parent, pixelFromWorld * parent->localToWorld()};
    }
    return parentCache_.pixelFromParent * t.localMatrix();
}

void SdlRenderer::addSprite(const SpriteRenderer& s, const glm::mat4& pixelFromWorld) {
    glm::vec2 size = s.worldSize();
    glm::vec2 pivot = s.sprite ? s.sprite->pivot : glm::vec2(0.5f);
    batch_.add(textures_.get(s.sprite ? s.sprite->texture : -1),
               pixelFromLocal(s.transform(), pixelFromWorld), -pivot * size,
               (glm::vec2(1.0f) - pivot) * size, toSdl(s.colour));
}

void SdlRenderer::addText(const TextLabel& label, const Camera& camera,
                          const glm::mat4& pixelFromWorld) {
    float viewHeight = static_cast<float>(video_.viewSize().y);
    int pixelSize = static_cast<int>(
        std::lround(label.fontSize * viewHeight / static_cast<float>(settings_.referenceHeight)));
    const TextCache::Text* text = text_.get(label.text, pixelSize, label.alignment);
    if (text == nullptr) {
        return;
    }
    // World units per view pixel where the label stands, so the text keeps
    // its size on screen at scale 1.
    float viewWorldHeight;
    if (camera.orthographic) {
        viewWorldHeight = 2.0f * camera.orthographicSize;
    } else {
        float distance = glm::dot(label.transform().position() - camera.transform().position(),
                                  camera.transform().forward());
        viewWorldHeight = 2.0f * distance * std::tan(glm::radians(camera.fieldOfView) * 0.5f);
    }
    glm::vec2 size = glm::vec2(text->width, text->height) * (viewWorldHeight / viewHeight);
    float half = label.boxSize.x * 0.5f;
    float left = label.alignment == TextAlignment::Left    ? -half
                 : label.alignment == TextAlignment::Right ? half - size.x
                                                           : -size.x * 0.5f;
    batch_.add(text->texture, pixelFromLocal(label.transform(), pixelFromWorld),
               {left, -size.y * 0.5f}, {left + size.x, size.y * 0.5f}, toSdl(label.colour));
}

}  // namespace beatpad
