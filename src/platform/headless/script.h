#pragma once

#include <cstdint>
#include <istream>
#include <string>
#include <variant>
#include <vector>

#include "platform/key_code.h"

namespace beatpad {

// One line of a script, each command a line:
//   click NAME        pointer down (this frame) and up (next frame) at the
//                     centre of the active clickable object NAME
//   key NAME          the key goes down this frame and up the next
//   keys NAME NAME... all go down together this frame and up the next
//   hold NAME         the key goes down this frame and stays held
//   release NAME      the key goes up this frame
//   wait SECONDS      frames of 1/60 s for that long (rounded to a frame)
//   frames N          N frames
//   shot FILE         the last drawn frame as a PNG under the output folder
//   quit              quit as a person would
// '#' starts a comment; blank lines are ignored.
struct ScriptCommand {
    enum class Kind { Click, Key, Keys, Hold, Release, Frames, Shot, Quit };

    Kind kind = Kind::Quit;
    int line = 0;
    std::vector<KeyCode> keys;
    std::string text;  // the object of a click, the file of a shot
    std::int64_t frames = 0;
};

struct ScriptError {
    int line = 0;
    std::string why;
};

using Script = std::vector<ScriptCommand>;

// The commands of a whole script, or the first bad line.
std::variant<Script, ScriptError> parseScript(std::istream& in);

}  // namespace beatpad
