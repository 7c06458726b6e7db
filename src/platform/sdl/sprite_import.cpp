#include "platform/sdl/sprite_import.h"

#include <SDL_image.h>

#include <algorithm>
#include <array>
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

std::uint32_t bigEndian(std::span<const unsigned char> bytes) {
    return std::uint32_t{bytes[0]} << 24 | std::uint32_t{bytes[1]} << 16 |
           std::uint32_t{bytes[2]} << 8 | std::uint32_t{bytes[3]};
}

}  // namespace

std::optional<std::string> pngHeaderProblem(std::span<const unsigned char> header) {
    static constexpr std::array<unsigned char, 16> kStart{
        0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    if (header.size() < kPngHeaderSize ||
        !std::equal(kStart.begin(), kStart.end(), header.begin())) {
        return "not a PNG file";
    }
    const std::uint32_t width = bigEndian(header.subspan(16, 4));
    const std::uint32_t height = bigEndian(header.subspan(20, 4));
    if (width == 0 || height == 0 || width > kMaximumSpriteSide || height > kMaximumSpriteSide) {
        return "the picture is " + std::to_string(width) + " x " + std::to_string(height) +
               " pixels; a sprite has 1 to " + std::to_string(kMaximumSpriteSide) +
               " pixels on each side";
    }
    return std::nullopt;
}

SDL_Surface* loadSpritePixels(const std::filesystem::path& png, std::string& error) {
    SDL_RWops* file = SDL_RWFromFile(png.string().c_str(), "rb");
    if (file == nullptr) {
        error = SDL_GetError();
        return nullptr;
    }
    std::array<unsigned char, kPngHeaderSize> header{};
    const std::size_t got = SDL_RWread(file, header.data(), 1, header.size());
    std::optional<std::string> problem = pngHeaderProblem(std::span(header.data(), got));
    SDL_Surface* pixels = nullptr;
    if (problem) {
        error = std::move(*problem);
    } else if (SDL_RWseek(file, 0, RW_SEEK_SET) != 0) {
        error = SDL_GetError();
    } else if (pixels = IMG_LoadPNG_RW(file); pixels == nullptr) {
        error = IMG_GetError();
    }
    SDL_RWclose(file);
    return pixels;
}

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
