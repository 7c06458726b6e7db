#pragma once

#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "e2e_support.h"
#include "support/png_image.h"

namespace beatpad::testing {

using Lines = std::vector<std::string>;

// One line of --trace output: "trace: FRAME EVENT ARGS".
struct TraceEvent {
    int frame = 0;
    std::string event;  // "EVENT ARGS"
};

// What a run of the shipped app printed, taken apart.
struct AppRun {
    Finished finished;
    std::vector<TraceEvent> trace;
    Lines log;  // "info: ...", "warning: ...", "error: ..."

    explicit AppRun(Finished f) : finished(std::move(f)) {
        for (const std::string& line : finished.lines) {
            if (line.rfind("trace: ", 0) == 0) {
                std::size_t space = line.find(' ', 7);
                trace.push_back({std::atoi(line.c_str() + 7), line.substr(space + 1)});
            } else {
                log.push_back(line);
            }
        }
    }

    // The events that start with the text, in order.
    std::vector<TraceEvent> events(const std::string& start) const {
        std::vector<TraceEvent> found;
        for (const TraceEvent& e : trace) {
            if (e.event.rfind(start, 0) == 0) {
                found.push_back(e);
            }
        }
        return found;
    }
    Lines eventNames(const std::string& start) const {
        Lines names;
        for (const TraceEvent& e : events(start)) {
            names.push_back(e.event);
        }
        return names;
    }
    std::size_t count(const std::string& start) const { return events(start).size(); }
    std::size_t logged(const std::string& line) const {
        std::size_t n = 0;
        for (const std::string& l : log) {
            n += l == line ? 1 : 0;
        }
        return n;
    }
};

// Runs the shipped app headless with --trace and a fixed seed, in a folder
// of its own, with its preferences file there; on the shipped assets unless
// a test points `assets` elsewhere.
class AppTest : public ProgramTest {
  protected:
    fs::path assets = kShippedAssets;

    AppRun runApp(const std::string& script, std::vector<std::string> extra = {}) {
        std::vector<std::string> args{kProgram.string(),
                                      "--headless",
                                      "--assets",
                                      assets.string(),
                                      "--prefs",
                                      prefs.string(),
                                      "--out",
                                      out.string(),
                                      "--script",
                                      writeScript(script).string(),
                                      "--trace",
                                      "--seed",
                                      "7"};
        args.insert(args.end(), extra.begin(), extra.end());
        AppRun run(runToEnd(args, {{"BEATPAD_AD_GAME_ID", std::nullopt}}, folder));
        EXPECT_EQ(run.finished.status, 0) << joined(run.finished.lines) << run.finished.errors;
        return run;
    }

    nlohmann::json storedPreferences() const { return nlohmann::json::parse(readFile(prefs)); }
    void storePreferences(const nlohmann::json& values) const {
        std::ofstream(prefs) << values.dump();
    }

    PngImage shot(const std::string& name) const {
        std::optional<PngImage> image = PngImage::read(out / name);
        if (!image) {
            ADD_FAILURE() << "no shot " << name;
            return {};
        }
        return *image;
    }
};

// Repeats a script line.
inline std::string times(int n, const std::string& line) {
    std::string text;
    for (int i = 0; i < n; ++i) {
        text += line + "\n";
    }
    return text;
}

// The colour of the transition blocks in the shipped scenes: the block
// sprite is white, tinted by the Transitioner's block colour.
inline bool isBlockColour(Rgb c) {
    auto near = [](int a, int b) { return std::abs(a - b) <= 3; };
    return near(c.r, 158) && near(c.g, 107) && near(c.b, 250);
}

// Of a grid of points across the view above the banner, the share that shows
// block colour.
inline double blockCover(const PngImage& image) {
    int covered = 0;
    int total = 0;
    for (int y = 40; y < 860; y += 40) {
        for (int x = 20; x < 540; x += 40) {
            ++total;
            covered += isBlockColour(image.at(x, y)) ? 1 : 0;
        }
    }
    return static_cast<double>(covered) / total;
}

}  // namespace beatpad::testing
