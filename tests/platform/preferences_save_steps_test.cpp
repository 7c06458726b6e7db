#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "platform/file_preferences_store.h"
#include "preferences_folder.h"
#include "watched_file_operations.h"

namespace beatpad::testing {
namespace {

using Calls = std::vector<std::string>;
using Step = WatchedFileOperations::Step;

const Calls kSave{"create folders FOLDER",
                  "create temporary in FOLDER",
                  "keep the mode of prefs.json",
                  "write temporary",
                  "flush temporary",
                  "close temporary",
                  "rename temporary to prefs.json",
                  "flush folder FOLDER"};

class SaveSteps : public PreferencesFolderTest {
  protected:
    void SetUp() override {
        PreferencesFolderTest::SetUp();
        writeFile(path_, R"({"ADS": 3})");
    }

    // The calls of one save, with FOLDER for the preferences file's folder.
    Calls saveCalls() const {
        Calls calls;
        const std::string folder = dir_.filename().string();
        for (std::string call : files_.calls) {
            if (call.starts_with("read ")) {
                continue;
            }
            for (std::size_t at = call.find(folder); at != std::string::npos;
                 at = call.find(folder)) {
                call.replace(at, folder.size(), "FOLDER");
            }
            calls.push_back(call);
        }
        return calls;
    }

    WatchedFileOperations files_;
};

// Written, on the disk and closed before it replaces the file; the rename on the
// disk before the save counts as done. A file not flushed before its rename can
// be empty after a power loss.
TEST_F(SaveSteps, WriteFlushCloseRenameThenFlushTheFolder) {
    FilePreferencesStore store(path_, files_);
    store.setInt("ADS", 4);
    ASSERT_TRUE(store.trySave());
    EXPECT_EQ(saveCalls(), kSave);
    EXPECT_EQ(FilePreferencesStore(path_).getInt("ADS", 0), 4);
    EXPECT_EQ(entries(dir_), Calls{"prefs.json"});
    EXPECT_TRUE(log_.lines.empty());
}

struct FailingStep {
    const char* name;
    Step step;
    Calls calls;         // the save's calls up to the end
    const char* logged;  // what the error names
    int fileHolds;       // the value of "ADS" in the file afterwards
    friend void PrintTo(const FailingStep& c, std::ostream* os) { *os << c.name; }
};

std::string nameOf(const ::testing::TestParamInfo<FailingStep>& info) {
    return info.param.name;
}

class FailedSaveStep : public SaveSteps, public ::testing::WithParamInterface<FailingStep> {};

// Whatever step fails: an error naming it, the values kept as unsaved (so the
// next save tries again), no temporary file left, and the file either old or new.
TEST_P(FailedSaveStep, IsReportedAndLeavesNoTemporaryFile) {
    const FailingStep& c = GetParam();
    FilePreferencesStore store(path_, files_);
    store.setInt("ADS", 4);
    files_.calls.clear();
    files_.failing = c.step;

    EXPECT_FALSE(store.trySave());
    EXPECT_EQ(saveCalls(), c.calls);
    std::vector<std::string> errors = log_.texts(LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(c.logged), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find(files_.failure.message()), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find(path_.string()), std::string::npos) << errors[0];
    EXPECT_EQ(entries(dir_), Calls{"prefs.json"});
    EXPECT_EQ(FilePreferencesStore(path_).getInt("ADS", 0), c.fileHolds);
    EXPECT_TRUE(store.hasUnsavedChanges());
    EXPECT_EQ(store.getInt("ADS", 0), 4);

    files_.failing.reset();
    files_.calls.clear();
    EXPECT_TRUE(store.trySave());
    EXPECT_EQ(saveCalls(), kSave);
    EXPECT_EQ(FilePreferencesStore(path_).getInt("ADS", 0), 4);
}

Calls upTo(std::size_t steps, Calls then = {}) {
    Calls calls(kSave.begin(), kSave.begin() + static_cast<std::ptrdiff_t>(steps));
    calls.insert(calls.end(), then.begin(), then.end());
    return calls;
}

const std::string kRemove = "remove temporary";

INSTANTIATE_TEST_SUITE_P(
    Steps, FailedSaveStep,
    ::testing::Values(
        FailingStep{"CreateFolders", Step::CreateFolders, upTo(1), "creating folder", 3},
        FailingStep{"CreateTemporary", Step::CreateTemporary, upTo(2),
                    "creating a temporary file in", 3},
        FailingStep{"KeepMode", Step::KeepMode, upTo(3, {"close temporary", kRemove}),
                    "setting the permissions of", 3},
        FailingStep{"Write", Step::Write, upTo(4, {"close temporary", kRemove}), "writing", 3},
        FailingStep{"Flush", Step::Flush, upTo(6, {kRemove}), "flushing", 3},
        FailingStep{"Close", Step::Close, upTo(6, {kRemove}), "closing", 3},
        FailingStep{"Rename", Step::Rename, upTo(7, {kRemove}), "renaming", 3},
        // The new file is in place but may not survive a power loss: unsaved still.
        FailingStep{"FlushFolder", Step::FlushFolder, upTo(8), "flushing folder", 4}),
    nameOf);

}  // namespace
}  // namespace beatpad::testing
