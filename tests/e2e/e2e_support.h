/*
 * Gives the end-to-end tests a private temporary folder, paths inside it and a way to run the
 * program headless against the fixture's assets. SetUp must have run before the paths are used;
 * runScript then writes the script there and hands the arguments to runToEnd, with the folder as
 * working folder.
 */
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "child_process.h"

namespace beatpad::testing {

namespace fs = std::filesystem;

inline const fs::path kProgram = BEATPAD_PROGRAM;
inline const fs::path kFixture = BEATPAD_E2E_FIXTURE;
inline const fs::path kShippedAssets = BEATPAD_SHIPPED_ASSETS;

// A fresh folder per test for scripts, preferences and shots.
class ProgramTest : public ::testing::Test {
  protected:
    fs::path folder;
    fs::path prefs;
    fs::path out;

    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "-" + info->name();
        // Names of parameterized tests hold slashes, as in Files/HostileInput, which would turn
        // the one folder into nested ones.
        for (char& c : name) {
            if (c == '/') {
                c = '-';
            }
        }
        // The process id keeps test processes running side by side apart; remove_all clears what
        // an earlier one with the same id left behind.
        folder =
            fs::temp_directory_path() / ("beatpad-e2e-" + name + "-" + std::to_string(getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder);
        prefs = folder / "prefs.json";
        out = folder / "out";
    }
    void TearDown() override {
        // The folder of a failed test stays on disk with its files.
        if (!HasFailure()) {
            fs::remove_all(folder);
        }
    }

    fs::path writeScript(const std::string& text, const std::string& name = "script.txt") {
        fs::path file = folder / name;
        std::ofstream(file) << text;
        return file;
    }

    // beatpad --headless on the fixture's assets with the script.
    Finished runScript(const std::string& script, std::vector<std::string> extra = {}) {
        std::vector<std::string> args{kProgram.string(), "--headless",
                                      "--assets",        kFixture.string(),
                                      "--prefs",         prefs.string(),
                                      "--out",           out.string(),
                                      "--script",        writeScript(script).string()};
        args.insert(args.end(), extra.begin(), extra.end());
        return runToEnd(args, {}, folder);
    }
};

// A file that cannot be opened reads as an empty string, like an empty file.
inline std::string readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

inline std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& l : lines) {
        text += l + "\n";
    }
    return text;
}

}  // namespace beatpad::testing
