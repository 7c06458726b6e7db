#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "platform/headless/script.h"

namespace beatpad {

class ScriptedInput;
class World;

// What a script drives: the world, the input queue its frames poll, a frame
// of 1/60 s and the saving of the last drawn frame.
struct ScriptHost {
    World& world;
    ScriptedInput& input;
    std::function<void()> runFrame;
    std::function<bool(const std::filesystem::path&)> saveShot;
    std::filesystem::path outputFolder;
};

enum class ScriptResult {
    Finished,    // quit, by the script, at its end or by the app
    BadLine,     // a line that cannot be carried out; logged
    ShotFailed,  // logged by the host; the rest of the script is not run
};

// Runs the commands in order. The end of the script and a shot that cannot be
// saved quit as the quit command does; a bad line stops the run without
// quitting.
ScriptResult runScript(const Script& script, ScriptHost& host);

}  // namespace beatpad
