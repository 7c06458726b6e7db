// The studio page's entry into the app's own program: the page loads the
// app's files without running the app, then calls studio_start, which makes
// the studio, runs it on the browser's display callback; the other calls
// answer the page. Every text handed back stays valid until the next call.
#include <emscripten.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "main/beatpad/app_project.h"
#include "main/studio/studio_app.h"
#include "platform/log.h"
#include "platform/scene_data/project_settings.h"
#include "platform/scene_data/scene_data_error.h"

namespace {

constexpr const char* kAssets = "/assets";

std::unique_ptr<beatpad::StudioApp>& studio() {
    static std::unique_ptr<beatpad::StudioApp> instance;
    return instance;
}

const char* answer(const nlohmann::json& json) {
    static std::string text;
    text = json.dump();
    return text.c_str();
}

nlohmann::json parsed(const char* text) {
    return nlohmann::json::parse(text != nullptr ? text : "", nullptr, false);
}

void runFrame() {
    static double last = emscripten_get_now();
    const double now = emscripten_get_now();
    studio()->frame((now - last) / 1000.0);
    last = now;
}

}  // namespace

extern "C" {

// 0 once the studio runs, 1 when it cannot start (the reason is logged).
EMSCRIPTEN_KEEPALIVE int studio_start() {
    try {
        beatpad::ProjectSettings project = beatpad::loadAppProject(kAssets).settings;
        studio() = std::make_unique<beatpad::StudioApp>(kAssets, std::move(project));
    } catch (const std::exception& e) {
        beatpad::log::error(std::string("the studio cannot start: ") + e.what());
        return 1;
    }
    emscripten_set_main_loop(runFrame, 0, EM_FALSE);
    return 0;
}

EMSCRIPTEN_KEEPALIVE const char* studio_metadata() {
    return answer(studio()->metadata());
}

EMSCRIPTEN_KEEPALIVE const char* studio_apply(const char* design, const char* stage) {
    const nlohmann::json d = parsed(design);
    const nlohmann::json s = parsed(stage);
    if (d.is_discarded() || s.is_discarded()) {
        return answer({{"ok", false}, {"place", ""}, {"message", "the page sent no JSON"}});
    }
    return answer(studio()->apply(d, s));
}

EMSCRIPTEN_KEEPALIVE const char* studio_import(const char* text) {
    return answer(studio()->importScene(text != nullptr ? text : ""));
}

EMSCRIPTEN_KEEPALIVE const char* studio_export(int whole) {
    static std::string text;
    text = studio()->exportScene(whole != 0).dump(1);
    return text.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* studio_resolved() {
    static std::string text;
    text = studio()->resolvedOptions();
    return text.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* studio_state() {
    return answer(studio()->state());
}

// "play", "pause", "restart", "step", "speed" (value), "seek" (seconds),
// "frame" (a frame number), "loop" (0 or 1).
EMSCRIPTEN_KEEPALIVE void studio_transport(const char* command, double value) {
    const std::string c = command != nullptr ? command : "";
    beatpad::StudioApp& app = *studio();
    if (c == "play" || c == "pause") {
        app.play(c == "play");
    } else if (c == "restart") {
        app.restart();
    } else if (c == "step") {
        app.step();
    } else if (c == "speed") {
        app.setSpeed(value);
    } else if (c == "seek") {
        app.seek(value);
    } else if (c == "frame") {
        app.seekFrame(static_cast<std::int64_t>(value));
    } else if (c == "loop") {
        app.setLoop(value != 0);
    }
}

// Draws the stage now, whatever the display callback does.
EMSCRIPTEN_KEEPALIVE void studio_draw() {
    studio()->frame(0.0);
}

// The last drawn view as RGB bytes into a buffer the page allocated of
// width × height × 3 bytes; 0 when it could not be read.
EMSCRIPTEN_KEEPALIVE int studio_read_view(std::uint8_t* into, int capacity) {
    const std::vector<std::uint8_t> pixels = studio()->readView();
    if (pixels.empty() || static_cast<int>(pixels.size()) > capacity) {
        return 0;
    }
    std::memcpy(into, pixels.data(), pixels.size());
    return 1;
}

}  // extern "C"
