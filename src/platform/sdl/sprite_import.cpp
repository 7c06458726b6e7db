/*
 * Loads a sprite in two independent halves: its pixels, and the settings that map them onto world
 * units. For the pixels, the file is read whole, pngHeaderProblem judges its first 24 bytes, and
 * the same bytes in memory then go to SDL_image. For the settings, the JSON text is parsed and
 * parse lays the keys it finds over a copy of the defaults. Failures come back as text: an error
 * string beside a null surface, or a logged warning and the defaults.
 */
#include "platform/sdl/sprite_import.h"

#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <variant>

#include "platform/file_operations.h"
#include "platform/json_text.h"
#include "platform/log.h"

namespace beatpad {
namespace {

// A JSON number that a float holds (1e300 does not: the conversion would be
// undefined).
bool isFloat(const nlohmann::json& value) {
    // The type is tested first because get<double>() throws on a value that is not a number.
    return value.is_number() &&
           std::abs(value.get<double>()) <= double{std::numeric_limits<float>::max()};
}

SpriteImport parse(const nlohmann::json& settings, SpriteImport result, std::string& problem) {
    // A file holding [] or 5 would otherwise yield no keys and pass as valid.
    if (!settings.is_object()) {
        problem = "expected an object";
        return result;
    }
    if (auto ppu = settings.find("pixelsPerUnit"); ppu != settings.end()) {
        // The sign is tested after the conversion to float, so 1e-60, positive as a double but 0
        // as a float, is refused too.
        if (!isFloat(*ppu) || ppu->get<float>() <= 0.0f) {
            problem = "/pixelsPerUnit: expected a positive number of float range";
            return result;
        }
        result.pixelsPerUnit = ppu->get<float>();
    }
    if (auto pivot = settings.find("pivot"); pivot != settings.end()) {
        if (!pivot->is_array() || pivot->size() != 2 || !isFloat((*pivot)[0]) ||
            !isFloat((*pivot)[1])) {
            // By now result may carry the file's pixelsPerUnit; readSpriteImport drops it because
            // problem is set, so settings are never half applied.
            problem = "/pivot: expected two numbers of float range";
            return result;
        }
        result.pivot = {(*pivot)[0].get<float>(), (*pivot)[1].get<float>()};
    }
    return result;
}

std::uint32_t bigEndian(std::span<const unsigned char> bytes) {
    // Most significant byte first: 00 00 02 1C gives 2 * 256 + 28 = 540. The span must hold at
    // least four bytes.
    return std::uint32_t{bytes[0]} << 24 | std::uint32_t{bytes[1]} << 16 |
           std::uint32_t{bytes[2]} << 8 | std::uint32_t{bytes[3]};
}

}  // namespace

std::optional<std::string> pngHeaderProblem(std::span<const unsigned char> header) {
    static constexpr std::array<unsigned char, 16> kStart{
        0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    // The size is tested first, which keeps the comparison and the two subspans below within the
    // header.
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
    FileRead file = readRegularFile(png, kAssetFileLimit);
    if (!file.read()) {
        error = "it " + file.problem();
        return nullptr;
    }
    const auto* bytes = reinterpret_cast<const unsigned char*>(file.text.data());
    if (std::optional<std::string> problem =
            pngHeaderProblem(std::span(bytes, std::min(file.text.size(), kPngHeaderSize)))) {
        error = std::move(*problem);
        return nullptr;
    }
    // IMG_LoadPNG_RW leaves its stream open.
    SDL_RWops* stream = SDL_RWFromConstMem(bytes, static_cast<int>(file.text.size()));
    // The stream reads file.text in place, so file has to live until decoding ends. The surface
    // passes to the caller, who frees it.
    SDL_Surface* pixels = IMG_LoadPNG_RW(stream);
    SDL_RWclose(stream);
    if (pixels == nullptr) {
        error = std::string("not a PNG file that can be decoded: ") + IMG_GetError();
    }
    return pixels;
}

SpriteImport readSpriteImport(const std::filesystem::path& png, const SpriteImport& defaults) {
    std::filesystem::path sidecar = png;
    // Appends to the whole name: a.png becomes a.png.json, not a.json.
    sidecar += ".json";
    FileRead file = readRegularFile(sidecar, kSidecarFileLimit);
    std::string problem;
    SpriteImport result = defaults;
    if (file.outcome == FileRead::Outcome::Missing) {
        return defaults;
    }
    if (!file.read()) {
        problem = file.problem();
    } else {
        std::variant<nlohmann::json, JsonTextProblem> parsed = parseJsonText(file.text);
        if (const auto* refused = std::get_if<JsonTextProblem>(&parsed)) {
            problem = refused->pointer.empty() ? refused->message
                                               : refused->pointer + ": " + refused->message;
        } else {
            result = parse(std::get<nlohmann::json>(parsed), defaults, problem);
        }
    }
    if (!problem.empty()) {
        log::warning(sidecar.string() + ": " + problem +
                     "; the sprite has the default pixels per unit and pivot");
        return defaults;
    }
    return result;
}

}  // namespace beatpad
