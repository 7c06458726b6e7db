/*
 * Translates key names to codes and back. Letters and digits are computed from their characters,
 * while the other keys come from one table searched in both directions, so a row added there
 * serves both functions.
 */
#include "platform/key_code.h"

#include <array>
#include <string>

namespace beatpad {
namespace {

struct NamedKey {
    std::string_view name;
    KeyCode code;
};

constexpr std::array<NamedKey, 9> kNamedKeys{{
    {"space", KeyCode::Space},
    {"escape", KeyCode::Escape},
    {"return", KeyCode::Return},
    {"tab", KeyCode::Tab},
    {"backspace", KeyCode::Backspace},
    {"up", KeyCode::Up},
    {"down", KeyCode::Down},
    {"left", KeyCode::Left},
    {"right", KeyCode::Right},
}};

}  // namespace

std::optional<KeyCode> keyCodeFromName(std::string_view name) {
    if (name.size() == 1) {
        char c = name[0];
        if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) {
            return static_cast<KeyCode>(c);
        }
        // Single letters ignore case: "T" gives 84 - 65 + 97 = 116. The table's names must match
        // exactly, so "Space" finds nothing.
        if (c >= 'A' && c <= 'Z') {
            return static_cast<KeyCode>(c - 'A' + 'a');
        }
    }
    for (const NamedKey& k : kNamedKeys) {
        if (k.name == name) {
            return k.code;
        }
    }
    return std::nullopt;
}

std::string_view keyName(KeyCode code) {
    // Static, so the returned views stay valid after the call. Letters fill slots 0 to 25 and
    // digits follow: '3' is at 29.
    static const std::array<std::string, 36> singles = [] {
        std::array<std::string, 36> s;
        for (int i = 0; i < 26; ++i) {
            s[i] = std::string(1, static_cast<char>('a' + i));
        }
        for (int i = 0; i < 10; ++i) {
            s[26 + i] = std::string(1, static_cast<char>('0' + i));
        }
        return s;
    }();
    int c = static_cast<int>(code);
    if (c >= 'a' && c <= 'z') {
        return singles[c - 'a'];
    }
    if (c >= '0' && c <= '9') {
        return singles[26 + c - '0'];
    }
    for (const NamedKey& k : kNamedKeys) {
        if (k.code == code) {
            return k.name;
        }
    }
    return "none";
}

}  // namespace beatpad
