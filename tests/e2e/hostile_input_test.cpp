/*
 * Runs the program on awkward preferences paths, scripts, output folders and signals, and checks
 * its exit status, its output and the files it leaves. Each HostileRun is a row of data: the one
 * HostileInput test calls arrange to prepare the folder and get the last arguments, runs the
 * program with the row's environment, looks for the expected lines, then calls check. The Signals
 * tests need a program that is still running, so they drive a ChildProcess directly: wait for a
 * line, send the signal, then reap.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>

#include <algorithm>
#include <functional>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <vector>

#include "e2e_support.h"

namespace beatpad::testing {
namespace {

using Lines = std::vector<std::string>;

// A run on the fixture's assets that is set up in the test's folder: the
// arguments after --assets and --out, the environment, and what it must say.
struct HostileRun {
    const char* name;
    std::function<std::vector<std::string>(const fs::path& folder)> arrange;
    // In the rows below 3 goes with preferences that could not be saved, 2 with a refused script
    // or option, 1 with a failed shot and 0 with a run that succeeds.
    int status;
    // Lines the output holds, FOLDER standing for the test's folder.
    Lines said;
    // What must hold afterwards in the folder.
    std::function<void(const fs::path& folder)> check = [](const fs::path&) {};
    std::function<EnvironmentChanges(const fs::path& folder)> environment = [](const fs::path&) {
        return EnvironmentChanges{};
    };
    // GoogleTest finds this by argument-dependent lookup and shows the name in messages instead of
    // the object's bytes.
    friend void PrintTo(const HostileRun& c, std::ostream* os) { *os << c.name; }
};

std::string nameOf(const ::testing::TestParamInfo<HostileRun>& info) {
    return info.param.name;
}

fs::path script(const fs::path& folder, const std::string& text) {
    fs::path file = folder / "script.txt";
    std::ofstream(file) << text;
    return file;
}

std::vector<std::string> clickAdvertWithPrefs(const fs::path& folder, const fs::path& prefs) {
    return {"--prefs", prefs.string(), "--script", script(folder, "click Advert Button\n").string(),
            "--trace"};
}

// Turns 'FOLDER/zero' into the path of zero in the test's folder. Each search starts again from
// the front, so the folder's own path must not contain FOLDER, or the loop would not end.
std::string replaced(std::string line, const fs::path& folder) {
    for (std::size_t at = line.find("FOLDER"); at != std::string::npos; at = line.find("FOLDER")) {
        line.replace(at, 6, folder.string());
    }
    return line;
}

// A missing file reads as empty text, which parse rejects with an exception, so the test fails in
// that case too.
nlohmann::json preferencesIn(const fs::path& file) {
    return nlohmann::json::parse(readFile(file));
}

class HostileInput : public ProgramTest, public ::testing::WithParamInterface<HostileRun> {};

TEST_P(HostileInput, IsAnsweredClearlyAndLeavesTheUsersFilesAlone) {
    const HostileRun& c = GetParam();
    std::vector<std::string> args{kProgram.string(), "--headless", "--assets",
                                  kFixture.string(), "--out",      out.string()};
    // arrange runs before the program starts and may create files; its arguments follow the common
    // ones, which leave --prefs to the row.
    std::vector<std::string> extra = c.arrange(folder);
    args.insert(args.end(), extra.begin(), extra.end());
    // A run that hangs is killed after 30 seconds and reports 137, which no row expects.
    Finished run = runToEnd(args, c.environment(folder), folder, std::chrono::seconds(30));
    EXPECT_EQ(run.status, c.status) << joined(run.lines) << run.errors;
    for (const std::string& line : c.said) {
        std::string expected = replaced(line, folder);
        // The whole line must match, but order and further lines are not checked.
        EXPECT_TRUE(std::find(run.lines.begin(), run.lines.end(), expected) != run.lines.end())
            << "no line '" << expected << "' in\n"
            << joined(run.lines);
    }
    c.check(folder);
}

const char* kFolderNotSaved =
    "warning: preferences file 'FOLDER/pd' is a folder, not a regular file; left it as it is and "
    "starting with empty preferences, which will not be saved over it";

INSTANTIATE_TEST_SUITE_P(
    Files, HostileInput,
    ::testing::Values(
        HostileRun{"PrefsThatAreAFolderWithAUserFile",
                   [](const fs::path& folder) {
                       fs::create_directory(folder / "pd");
                       std::ofstream(folder / "pd/userfile") << "keep";
                       return clickAdvertWithPrefs(folder, folder / "pd");
                   },
                   3,
                   {kFolderNotSaved,
                    "error: could not save preferences to 'FOLDER/pd': what is there is a "
                    "folder, not a regular file; it is left as it is",
                    "trace: 2 prefs-save-failed"},
                   [](const fs::path& folder) {
                       EXPECT_EQ(readFile(folder / "pd/userfile"), "keep");
                       EXPECT_FALSE(fs::exists(folder / "pd.corrupt"));
                   }},
        HostileRun{"PrefsThatAreAFifo",
                   [](const fs::path& folder) {
                       // Opening a FIFO for reading normally blocks until a writer comes, and none
                       // does here, so a program that simply opened it would run into the time
                       // limit.
                       EXPECT_EQ(::mkfifo((folder / "fifo").c_str(), 0600), 0);
                       return clickAdvertWithPrefs(folder, folder / "fifo");
                   },
                   3,
                   {"trace: 2 prefs-save-failed"},
                   [](const fs::path& folder) {
                       EXPECT_TRUE(fs::is_fifo(folder / "fifo"));
                       EXPECT_FALSE(fs::exists(folder / "fifo.corrupt"));
                   }},
        HostileRun{"PrefsBehindALink",
                   [](const fs::path& folder) {
                       fs::create_directory(folder / "real");
                       std::ofstream(folder / "real/prefs.json") << R"({"ShowAD": 1})";
                       // The link's target is relative, so it resolves from the link's own folder.
                       fs::create_symlink("real/prefs.json", folder / "link.json");
                       return clickAdvertWithPrefs(folder, folder / "link.json");
                   },
                   0,
                   {"trace: 2 prefs-saved"},
                   [](const fs::path& folder) {
                       // read_symlink throws if the save has put a regular file in the link's
                       // place. The value shows that the old file was read through the link: 1
                       // becomes 0 after the click, whereas starting from no preferences gives 1,
                       // as in AnEmptyDataHomeMeansItIsUnset.
                       EXPECT_EQ(fs::read_symlink(folder / "link.json"), "real/prefs.json");
                       EXPECT_EQ(preferencesIn(folder / "real/prefs.json"),
                                 (nlohmann::json{{"ShowAD", 0}}));
                   }},
        HostileRun{"AScriptThatIsDevZeroBehindALink",
                   [](const fs::path& folder) {
                       // /dev/zero has no end, so reading it through would not finish; the
                       // expected message names the kind of file behind the link.
                       fs::create_symlink("/dev/zero", folder / "zero");
                       return std::vector<std::string>{"--script", (folder / "zero").string()};
                   },
                   2,
                   {"error: the script FOLDER/zero is a character device, not a regular file"}},
        HostileRun{"AScriptThatIsAFifo",
                   [](const fs::path& folder) {
                       EXPECT_EQ(::mkfifo((folder / "fifo").c_str(), 0600), 0);
                       return std::vector<std::string>{"--script", (folder / "fifo").string()};
                   },
                   2,
                   {"error: the script FOLDER/fifo is a FIFO, not a regular file"}},
        HostileRun{"AScriptAboveTheSizeCap",
                   [](const fs::path& folder) {
                       fs::path file = script(folder, "frames 1\n");
                       // Grows the 9-byte script with zero bytes to 1,048,577 bytes, one more than
                       // 1 MiB, so the size just passes the cap.
                       fs::resize_file(file, (std::size_t{1} << 20) + 1);
                       return std::vector<std::string>{"--script", file.string()};
                   },
                   2,
                   {"error: the script FOLDER/script.txt is larger than 1 MiB"}},
        HostileRun{"AMissingScript",
                   [](const fs::path& folder) {
                       return std::vector<std::string>{"--script", (folder / "none.txt").string()};
                   },
                   2,
                   {"error: the script FOLDER/none.txt cannot be read: No such file or directory"}},
        HostileRun{"AnEmptyPrefsPath",
                   [](const fs::path&) {
                       return std::vector<std::string>{"--prefs", ""};
                   },
                   2,
                   {"error: --prefs: expected a file, not an empty path (see beatpad --help)"}},
        HostileRun{"AnEmptyDataHomeMeansItIsUnset",
                   [](const fs::path& folder) {
                       return std::vector<std::string>{
                           "--script", script(folder, "click Advert Button\n").string()};
                   },
                   0,
                   {},
                   [](const fs::path& folder) {
                       EXPECT_EQ(
                           preferencesIn(folder / "home/.local/share/beatpad/beatpad/prefs.json"),
                           (nlohmann::json{{"ShowAD", 1}}));
                   },
                   [](const fs::path& folder) {
                       // The variable is set to an empty string, not removed, and the expected
                       // path is the default under HOME. HOME lies in the test's folder, which
                       // keeps the user's own preferences out of the run; home itself is not made
                       // beforehand, so the program has to create the whole path.
                       return EnvironmentChanges{{"XDG_DATA_HOME", ""},
                                                 {"HOME", (folder / "home").string()}};
                   }}),
    nameOf);

INSTANTIATE_TEST_SUITE_P(
    Failures, HostileInput,
    ::testing::Values(
        HostileRun{"ASaveIntoAFileWhereTheFolderShouldBe",
                   [](const fs::path& folder) {
                       // plain is a regular file, so no folder can be made at that path and the
                       // save must fail.
                       std::ofstream(folder / "plain") << "a file where a folder should be";
                       return clickAdvertWithPrefs(folder, folder / "plain/prefs.json");
                   },
                   3,
                   {"trace: 2 prefs-save-failed", "trace: 2 quit"},
                   [](const fs::path& folder) {
                       EXPECT_EQ(readFile(folder / "plain"), "a file where a folder should be");
                   }},
        HostileRun{
            "AShotThatCannotBeWritten",
            [](const fs::path& folder) {
                fs::create_directories(folder / "out");
                // The shot goes to out/taken/x.png, but taken is a file. Status 1 reports that,
                // while the preferences are still saved and the run still reaches quit.
                std::ofstream(folder / "out/taken") << "a file where a folder should be";
                return std::vector<std::string>{
                    "--prefs", (folder / "prefs.json").string(), "--trace", "--script",
                    script(folder, "click Advert Button\nshot taken/x.png\nframes 5\n").string()};
            },
            1,
            {"trace: 2 prefs-saved", "trace: 2 quit"},
            [](const fs::path& folder) {
                EXPECT_EQ(preferencesIn(folder / "prefs.json"), (nlohmann::json{{"ShowAD", 1}}));
            }}),
    nameOf);

struct QuitSignal {
    const char* name;
    int number;
    friend void PrintTo(const QuitSignal& c, std::ostream* os) { *os << c.name; }
};

class Signals : public ProgramTest, public ::testing::WithParamInterface<QuitSignal> {};

TEST_P(Signals, QuitAsAPersonWould) {
    // The long wait keeps the program alive until the signal comes. The destructor kills it if an
    // assertion leaves the test early.
    ChildProcess run(
        {kProgram.string(), "--headless", "--assets", kFixture.string(), "--prefs", prefs.string(),
         "--trace", "--script",
         writeScript("click Advert Button\nclick Hello Button\nwait 100000\n").string()},
        {}, folder);
    // The second click's log line, which needs no advert: the first click has
    // been taken and the program's signal handlers are in place.
    ASSERT_TRUE(run.waitForLine([](const std::string& l) { return l == "info: Hello clicked"; },
                                std::chrono::seconds(30)));
    run.signal(GetParam().number);
    // A signal left to its default action would give 128 plus its number, 143 for SIGTERM, instead
    // of 0.
    EXPECT_EQ(run.wait(), 0);
    // back() needs a line to exist, so an empty output must end the test here.
    ASSERT_FALSE(run.outputLines().empty());
    EXPECT_NE(run.outputLines().back().find(" quit"), std::string::npos);
    ASSERT_TRUE(fs::exists(prefs));
    EXPECT_EQ(preferencesIn(prefs), (nlohmann::json{{"ShowAD", 1}}));
}

INSTANTIATE_TEST_SUITE_P(Kinds, Signals,
                         ::testing::Values(QuitSignal{"Terminate", SIGTERM},
                                           QuitSignal{"Interrupt", SIGINT},
                                           QuitSignal{"Hangup", SIGHUP}),
                         [](const ::testing::TestParamInfo<QuitSignal>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace beatpad::testing
