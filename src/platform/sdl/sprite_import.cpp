#include "platform/sdl/sprite_import.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/log.h"

namespace beatpad {
namespace {

SpriteImport parse(const nlohmann::json& settings, SpriteImport result, std::string& problem) {
    if (!settings.is_object()) {
        problem = "expected an object";
        return result;
    }
    if (auto ppu = settings.find("pixelsPerUnit"); ppu != settings.end()) {
        if (!ppu->is_number() || ppu->get<double>() <= 0.0) {
            problem = "/pixelsPerUnit: expected a positive number";
            return result;
        }
        result.pixelsPerUnit = ppu->get<float>();
    }
    if (auto pivot = settings.find("pivot"); pivot != settings.end()) {
        if (!pivot->is_array() || pivot->size() != 2 || !(*pivot)[0].is_number() ||
            !(*pivot)[1].is_number()) {
            problem = "/pivot: expected two numbers";
            return result;
        }
        result.pivot = {(*pivot)[0].get<float>(), (*pivot)[1].get<float>()};
    }
    return result;
}

}  // namespace

SpriteImport readSpriteImport(const std::filesystem::path& png, const SpriteImport& defaults) {
    std::filesystem::path sidecar = png;
    sidecar += ".json";
    std::ifstream in(sidecar);
    if (!in) {
        return defaults;
    }
    std::string problem;
    SpriteImport result = defaults;
    try {
        result = parse(nlohmann::json::parse(in), defaults, problem);
    } catch (const nlohmann::json::exception& e) {
        problem = e.what();
    }
    if (!problem.empty()) {
        log::error(sidecar.string() + ": " + problem);
        return defaults;
    }
    return result;
}

}  // namespace beatpad
