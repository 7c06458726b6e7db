#pragma once

#include <optional>
#include <string_view>

namespace beatpad {

// The engine's keys. A letter's code is its lower-case ASCII code (T is 116),
// digits and the few named keys use their ASCII codes too.
enum class KeyCode : int {
    None = 0,
    Backspace = 8,
    Tab = 9,
    Return = 13,
    Escape = 27,
    Space = 32,
    Digit0 = 48,
    Digit9 = 57,
    A = 97,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Up = 200,
    Down,
    Left,
    Right,
};

constexpr int kKeyCodeLimit = 256;

// "a"-"z", "0"-"9", "space", "escape", "return", "tab", "backspace",
// "up", "down", "left", "right".
std::optional<KeyCode> keyCodeFromName(std::string_view name);
std::string_view keyName(KeyCode code);

}  // namespace beatpad
