/*
 * Carries out a parsed script against the host, command by command, until the script ends, the
 * world has quit or a command gives a result that stops the run. Input commands only queue events;
 * the frame run after them is what lets the app see them, so a press and its release are queued
 * with a frame between them. Names of objects are looked up when their command is reached, so they
 * depend on what the earlier commands have brought about.
 */
#include "platform/headless/script_runner.h"

#include <optional>
#include <string>
#include <system_error>

#include "platform/headless/scripted_input.h"
#include "platform/log.h"
#include "platform/scene_object.h"
#include "platform/sprite_renderer.h"
#include "platform/ui/button.h"
#include "platform/ui/pointer_target.h"
#include "platform/world.h"

namespace beatpad {
namespace {

// Why the folder a shot goes to cannot be made, naming the part of the path
// that is in the way (the output folder given as a file, say).
std::optional<std::string> folderProblem(const std::filesystem::path& folder) {
    // create_directories also returns false when the folder is already there, without setting the
    // error, so only the error tells a failure.
    std::error_code error;
    if (std::filesystem::create_directories(folder, error) || !error) {
        return std::nullopt;
    }
    // Walks from the folder up towards the root; the first part that exists decides the message.
    // For out/a/b where out is a file, b and a are not found and the answer is "out is not a
    // folder". The root is its own parent path, which ends the loop.
    for (std::filesystem::path part = folder; !part.empty() && part != part.parent_path();
         part = part.parent_path()) {
        std::error_code ignored;
        std::filesystem::file_status status = std::filesystem::status(part, ignored);
        if (std::filesystem::exists(status)) {
            return std::filesystem::is_directory(status)
                       ? "cannot make the folder " + folder.string() + ": " + error.message()
                       : part.string() + " is not a folder";
        }
    }
    return "cannot make the folder " + folder.string() + ": " + error.message();
}

class Runner {
  public:
    explicit Runner(ScriptHost& host) : host_(host) {}

    ScriptResult run(const Script& script) {
        for (const ScriptCommand& c : script) {
            // The app may have quit during the frames of the command before; the remaining
            // commands are then skipped and the run still counts as finished.
            if (host_.world.hasQuit()) {
                return ScriptResult::Finished;
            }
            std::optional<ScriptResult> stop = perform(c);
            if (stop) {
                return *stop;
            }
        }
        host_.world.quit();
        return ScriptResult::Finished;
    }

  private:
    using Kind = ScriptCommand::Kind;

    // An empty result means that the run goes on with the next command; a value ends it.
    std::optional<ScriptResult> perform(const ScriptCommand& c) {
        switch (c.kind) {
            case Kind::Click:
                return click(c);
            case Kind::Key:
            case Kind::Keys:
                // All keys are queued before the one frame, so that they go down together; a
                // single key is the same case with one entry.
                for (KeyCode k : c.keys) {
                    host_.input.pressKey(k);
                }
                frame();
                for (KeyCode k : c.keys) {
                    host_.input.releaseKey(k);
                }
                frame();
                return std::nullopt;
            case Kind::Hold:
                host_.input.pressKey(c.keys.front());
                frame();
                return std::nullopt;
            case Kind::Release:
                host_.input.releaseKey(c.keys.front());
                frame();
                return std::nullopt;
            case Kind::Frames:
                // A quit in the middle of a long wait ends it at once instead of running the
                // frames that are left.
                for (std::int64_t i = 0; i < c.frames && !host_.world.hasQuit(); ++i) {
                    frame();
                }
                return std::nullopt;
            case Kind::Shot:
                return shot(c);
            case Kind::Quit:
                host_.world.quit();
                return ScriptResult::Finished;
        }
        return std::nullopt;
    }

    std::optional<ScriptResult> click(const ScriptCommand& c) {
        SpriteRenderer* sprite = activeClickable(host_.world, c.text);
        if (sprite == nullptr) {
            return bad(c, "no such active clickable object '" + c.text + "'");
        }
        // The point is worked out once, before the press, so the release comes at the same place
        // even if the object moves or disappears in the frame between.
        std::optional<glm::vec2> point = viewPointOf(host_.world, *sprite);
        if (!point) {
            return bad(c, "'" + c.text + "' is not in view");
        }
        host_.input.pressPointer(*point);
        frame();
        host_.input.releasePointer(*point);
        frame();
        return std::nullopt;
    }

    std::optional<ScriptResult> shot(const ScriptCommand& c) {
        // A script may begin with a shot, when nothing has been drawn yet. Later shots run no
        // frame of their own and so do not advance the time.
        if (!framed_) {
            frame();
        }
        std::filesystem::path file = host_.outputFolder / c.text;
        std::optional<std::string> problem = folderProblem(file.parent_path());
        if (problem) {
            log::error("cannot save the shot " + file.string() + ": " + *problem);
        }
        // With a folder problem the host is not asked to save, which is why that case is logged
        // above.
        if (problem || !host_.saveShot(file)) {
            // The presses before the shot are the person's work: they are kept.
            host_.world.quit();
            return ScriptResult::ShotFailed;
        }
        return std::nullopt;
    }

    void frame() {
        host_.runFrame();
        framed_ = true;
    }

    // Leaves the world running: only the result tells the caller that the script stopped here.
    ScriptResult bad(const ScriptCommand& c, const std::string& why) {
        log::error("script line " + std::to_string(c.line) + ": " + why);
        return ScriptResult::BadLine;
    }

    ScriptHost& host_;
    // Set by the first frame and never reset, since from then on there is a drawn frame to save.
    bool framed_ = false;
};

}  // namespace

ScriptResult runScript(const Script& script, ScriptHost& host) {
    return Runner(host).run(script);
}

}  // namespace beatpad
