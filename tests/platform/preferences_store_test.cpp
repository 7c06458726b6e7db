#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/file_preferences_store.h"
#include "platform/log.h"
#include "platform/memory_preferences_store.h"
#include "support/captured_log.h"

namespace beatpad {
namespace {

using testing::CapturedLog;

namespace fs = std::filesystem;

class PreferencesStoreTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "beatpad-prefs-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        path_ = dir_ / "prefs.json";
    }

    void TearDown() override {
        std::error_code ec;
        fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(dir_, ec);
    }

    void writeFile(const fs::path& path, const std::string& bytes) {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        ASSERT_TRUE(out.good());
    }

    static std::string readFile(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    // Loads a store on `bytes` and checks that it is treated as corrupt.
    void expectCorrupt(const std::string& bytes, const char* what) {
        SCOPED_TRACE(what);
        log_.lines.clear();
        writeFile(path_, bytes);
        FilePreferencesStore store(path_);
        EXPECT_TRUE(store.values().empty());
        EXPECT_FALSE(store.hasKey("ADS"));
        EXPECT_EQ(store.getInt("ADS", -5), -5);
        EXPECT_FALSE(fs::exists(path_));
        ASSERT_TRUE(fs::exists(store.corruptPath()));
        EXPECT_EQ(readFile(store.corruptPath()), bytes);  // moved, not rewritten
        auto warnings = log_.texts(LogLevel::Warning);
        ASSERT_EQ(warnings.size(), 1u);
        EXPECT_NE(warnings[0].find(path_.string()), std::string::npos) << warnings[0];
        EXPECT_NE(warnings[0].find("moved it aside"), std::string::npos) << warnings[0];
        EXPECT_NE(warnings[0].find(store.corruptPath().string()), std::string::npos);
        EXPECT_EQ(log_.lines.size(), 1u);
        // Nothing changed, so nothing is written back.
        EXPECT_TRUE(store.trySave());
        EXPECT_FALSE(fs::exists(path_));
    }

    fs::path dir_;
    fs::path path_;
    CapturedLog log_;
};

TEST_F(PreferencesStoreTest, MissingFileIsEmptyWithoutMessage) {
    FilePreferencesStore store(path_);
    EXPECT_TRUE(store.values().empty());
    EXPECT_FALSE(store.hasKey("ADS"));
    EXPECT_EQ(store.getInt("ADS", 7), 7);
    EXPECT_TRUE(log_.lines.empty());
    EXPECT_FALSE(store.hasUnsavedChanges());
    store.save();
    EXPECT_FALSE(fs::exists(path_));  // nothing to write
}

TEST_F(PreferencesStoreTest, RoundTripThroughFile) {
    {
        FilePreferencesStore store(path_);
        store.setInt("ADS", 3);
        store.setInt("SoundIsMute", 1);
        store.setInt("ShowAD", -1);
        store.setInt("Min", INT_MIN);
        store.setInt("Max", INT_MAX);
        store.setInt("wörd \"quoted\"\n", 42);
        EXPECT_TRUE(store.hasUnsavedChanges());
        EXPECT_TRUE(store.trySave());
        EXPECT_FALSE(store.hasUnsavedChanges());
    }
    EXPECT_FALSE(fs::exists(dir_ / "prefs.json.tmp"));
    auto document = nlohmann::json::parse(readFile(path_));
    EXPECT_EQ(document, nlohmann::json::parse(R"({"ADS": 3, "SoundIsMute": 1, "ShowAD": -1,
        "Min": -2147483648, "Max": 2147483647, "wörd \"quoted\"\n": 42})"));

    FilePreferencesStore again(path_);
    EXPECT_EQ(again.getInt("ADS", 0), 3);
    EXPECT_EQ(again.getInt("SoundIsMute", 0), 1);
    EXPECT_EQ(again.getInt("ShowAD", 0), -1);
    EXPECT_EQ(again.getInt("Min", 0), INT_MIN);
    EXPECT_EQ(again.getInt("Max", 0), INT_MAX);
    EXPECT_EQ(again.getInt("wörd \"quoted\"\n", 0), 42);
    EXPECT_TRUE(again.hasKey("ADS"));
    EXPECT_FALSE(again.hasKey("ads"));
    EXPECT_FALSE(again.hasUnsavedChanges());
    EXPECT_TRUE(log_.lines.empty());
}

TEST_F(PreferencesStoreTest, ReadsTheDocumentedFormat) {
    writeFile(path_, R"({"ADS": 3, "SoundIsMute": 1})");
    FilePreferencesStore store(path_);
    EXPECT_EQ(store.getInt("ADS", 0), 3);
    EXPECT_EQ(store.getInt("SoundIsMute", 0), 1);
    EXPECT_EQ(store.values().size(), 2u);
    EXPECT_TRUE(log_.lines.empty());
}

TEST_F(PreferencesStoreTest, EmptyObjectIsValid) {
    writeFile(path_, " {\n}\n");
    FilePreferencesStore store(path_);
    EXPECT_TRUE(store.values().empty());
    EXPECT_TRUE(log_.lines.empty());
    EXPECT_TRUE(fs::exists(path_));
}

TEST_F(PreferencesStoreTest, NothingWrittenWhenUnchanged) {
    writeFile(path_, R"({"ADS": 3})");
    struct stat before {};
    ASSERT_EQ(::stat(path_.c_str(), &before), 0);
    // Let a rewrite show up in the modification time even on coarse clocks.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));

    FilePreferencesStore store(path_);
    store.save();
    store.setInt("ADS", 3);  // the value it already has: no change
    store.save();
    EXPECT_TRUE(store.trySave());

    struct stat after {};
    ASSERT_EQ(::stat(path_.c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
    EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
    EXPECT_FALSE(fs::exists(store.temporaryPath()));

    // A real change is written (through a new file that replaces the old one) ...
    store.setInt("ADS", 4);
    store.save();
    struct stat changed {};
    ASSERT_EQ(::stat(path_.c_str(), &changed), 0);
    EXPECT_NE(changed.st_ino, before.st_ino);
    EXPECT_EQ(FilePreferencesStore(path_).getInt("ADS", 0), 4);

    // ... and a second save after it writes nothing again.
    store.save();
    struct stat again {};
    ASSERT_EQ(::stat(path_.c_str(), &again), 0);
    EXPECT_EQ(again.st_ino, changed.st_ino);
    EXPECT_EQ(again.st_mtim.tv_nsec, changed.st_mtim.tv_nsec);
    EXPECT_TRUE(log_.lines.empty());
}

TEST_F(PreferencesStoreTest, DeleteAllIsAChange) {
    writeFile(path_, R"({"ADS": 3, "ShowAD": 1})");
    FilePreferencesStore store(path_);
    store.deleteAll();
    EXPECT_FALSE(store.hasKey("ADS"));
    EXPECT_TRUE(store.values().empty());
    EXPECT_TRUE(store.hasUnsavedChanges());
    // Not saved yet: the file still holds the values.
    EXPECT_EQ(FilePreferencesStore(path_).getInt("ADS", 0), 3);
    store.save();
    EXPECT_EQ(nlohmann::json::parse(readFile(path_)), nlohmann::json::object());
    EXPECT_FALSE(FilePreferencesStore(path_).hasKey("ADS"));

    // Even on an empty store it counts as a change.
    FilePreferencesStore empty(dir_ / "other.json");
    empty.deleteAll();
    EXPECT_TRUE(empty.hasUnsavedChanges());
    empty.save();
    EXPECT_TRUE(fs::exists(dir_ / "other.json"));
}

TEST_F(PreferencesStoreTest, CreatesMissingParentFolders) {
    fs::path nested = dir_ / "a" / "b" / "prefs.json";
    FilePreferencesStore store(nested);
    store.setInt("ADS", 1);
    EXPECT_TRUE(store.trySave());
    EXPECT_EQ(FilePreferencesStore(nested).getInt("ADS", 0), 1);
    EXPECT_TRUE(log_.lines.empty());
}

TEST_F(PreferencesStoreTest, CorruptFilesAreMovedAside) {
    expectCorrupt(R"({"ADS": 3, "SoundIs)", "truncated");
    expectCorrupt(R"({"ADS": 3)", "truncated before the closing brace");
    expectCorrupt("", "empty file");
    expectCorrupt(std::string(64, '\0'), "NUL-filled");
    expectCorrupt(std::string("{\"ADS\": 3}") + std::string(16, '\0'), "NUL-padded");
    expectCorrupt("[1, 2, 3]", "array");
    expectCorrupt("3", "number");
    expectCorrupt("\"ADS\"", "string");
    expectCorrupt("null", "null");
    expectCorrupt(R"({"ADS": "3"})", "string value");
    expectCorrupt(R"({"ADS": 3.5})", "float value");
    expectCorrupt(R"({"ADS": 3.0})", "float value with integer value");
    expectCorrupt(R"({"ADS": true})", "boolean value");
    expectCorrupt(R"({"ADS": null})", "null value");
    expectCorrupt(R"({"ADS": [3]})", "array value");
    expectCorrupt(R"({"ADS": {"x": 3}})", "object value");
    expectCorrupt(R"({"ADS": 2147483648})", "above int");
    expectCorrupt(R"({"ADS": -2147483649})", "below int");
    expectCorrupt(R"({"ADS": 18446744073709551616})", "above 64 bits");
    expectCorrupt(R"({"ADS": 1, "ShowAD": 1e3})", "one bad value among good ones");
    expectCorrupt("{\"A\xff\": 1}", "key not UTF-8");
    expectCorrupt("\xef\xbb\xbf\xff\xfe", "binary garbage");
}

TEST_F(PreferencesStoreTest, OlderCorruptFileIsReplaced) {
    writeFile(dir_ / "prefs.json.corrupt", "old junk");
    writeFile(path_, "new junk");
    FilePreferencesStore store(path_);
    EXPECT_EQ(readFile(store.corruptPath()), "new junk");
    EXPECT_EQ(log_.texts(LogLevel::Warning).size(), 1u);
}

TEST_F(PreferencesStoreTest, SavingAfterCorruptionWritesAFreshFile) {
    writeFile(path_, std::string(100, '\0'));
    FilePreferencesStore store(path_);
    store.setInt("ADS", 1);
    EXPECT_TRUE(store.trySave());
    EXPECT_EQ(FilePreferencesStore(path_).getInt("ADS", 0), 1);
    EXPECT_EQ(readFile(store.corruptPath()), std::string(100, '\0'));
}

TEST_F(PreferencesStoreTest, UnreadableFileIsMovedAside) {
    // A folder where the file should be cannot be read as a file.
    fs::create_directory(path_);
    FilePreferencesStore store(path_);
    EXPECT_TRUE(store.values().empty());
    EXPECT_TRUE(fs::is_directory(store.corruptPath()));
    ASSERT_EQ(log_.texts(LogLevel::Warning).size(), 1u);
    EXPECT_NE(log_.texts(LogLevel::Warning)[0].find(path_.string()), std::string::npos);
}

TEST_F(PreferencesStoreTest, LeftoverTemporaryFileIsIgnored) {
    writeFile(path_, R"({"ADS": 3})");
    writeFile(dir_ / "prefs.json.tmp", R"({"ADS": 99, "Half)");
    FilePreferencesStore store(path_);
    EXPECT_EQ(store.getInt("ADS", 0), 3);
    EXPECT_FALSE(store.hasKey("Half"));
    EXPECT_TRUE(log_.lines.empty());
    EXPECT_FALSE(fs::exists(dir_ / "prefs.json.tmp"));  // cleaned up
    EXPECT_FALSE(fs::exists(store.corruptPath()));

    // Also when there is no real file yet.
    fs::path other = dir_ / "other.json";
    writeFile(dir_ / "other.json.tmp", R"({"ADS": 99})");
    FilePreferencesStore fresh(other);
    EXPECT_TRUE(fresh.values().empty());
    EXPECT_TRUE(log_.lines.empty());
}

TEST_F(PreferencesStoreTest, FailedSaveKeepsValuesAndReportsError) {
    if (::geteuid() == 0) {
        GTEST_SKIP() << "root ignores folder permissions";
    }
    fs::path folder = dir_ / "locked";
    fs::create_directory(folder);
    fs::path file = folder / "prefs.json";
    writeFile(file, R"({"ADS": 3})");
    FilePreferencesStore store(file);
    store.setInt("ADS", 4);
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);

    EXPECT_FALSE(store.trySave());
    store.save();  // fails again, without throwing
    auto errors = log_.texts(LogLevel::Error);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find(file.string()), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find(std::error_code(EACCES, std::system_category()).message()),
              std::string::npos)
        << errors[0];
    EXPECT_EQ(store.getInt("ADS", 0), 4);
    EXPECT_TRUE(store.hasUnsavedChanges());

    // Once writing works again, the kept values are saved.
    fs::permissions(folder, fs::perms::owner_all);
    EXPECT_TRUE(store.trySave());
    EXPECT_EQ(FilePreferencesStore(file).getInt("ADS", 0), 4);
}

// Works as root too: the temporary file's name is taken by a folder that cannot
// be written over.
TEST_F(PreferencesStoreTest, FailedWriteKeepsOldFileAndValues) {
    writeFile(path_, R"({"ADS": 3})");
    FilePreferencesStore store(path_);
    store.setInt("ADS", 4);
    fs::create_directories(store.temporaryPath() / "blocker");

    EXPECT_FALSE(store.trySave());
    auto errors = log_.texts(LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(path_.string()), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find(std::error_code(EISDIR, std::system_category()).message()),
              std::string::npos)
        << errors[0];
    EXPECT_EQ(store.getInt("ADS", 0), 4);
    EXPECT_TRUE(store.hasUnsavedChanges());
    EXPECT_EQ(readFile(path_), R"({"ADS": 3})");  // old file untouched

    fs::remove_all(store.temporaryPath());
    EXPECT_TRUE(store.trySave());
    EXPECT_EQ(FilePreferencesStore(path_).getInt("ADS", 0), 4);
}

TEST_F(PreferencesStoreTest, FolderThatCannotBeCreatedIsAnError) {
    writeFile(dir_ / "plain-file", "x");
    fs::path file = dir_ / "plain-file" / "sub" / "prefs.json";
    FilePreferencesStore store(file);
    EXPECT_TRUE(log_.lines.empty());  // no file there: nothing to move aside
    store.setInt("ADS", 1);
    EXPECT_FALSE(store.trySave());
    auto errors = log_.texts(LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(file.string()), std::string::npos) << errors[0];
    EXPECT_EQ(store.getInt("ADS", 0), 1);
}

TEST_F(PreferencesStoreTest, KeyThatIsNotUtf8FailsToSaveWithoutLosingIt) {
    FilePreferencesStore store(path_);
    store.setInt("bad\xff", 1);
    EXPECT_FALSE(store.trySave());
    EXPECT_EQ(log_.texts(LogLevel::Error).size(), 1u);
    EXPECT_EQ(store.getInt("bad\xff", 0), 1);
    EXPECT_FALSE(fs::exists(path_));
    EXPECT_FALSE(fs::exists(store.temporaryPath()));
}

// A process killed at any moment of a save leaves either the old or the new
// complete file. The child saves in a loop: every save writes the same counter
// under all keys, one higher each time, so a complete file has one value under
// all keys and a later file never has a smaller one.
TEST_F(PreferencesStoreTest, KilledDuringSaveLosesNothing) {
    constexpr int kKeys = 400;  // about 8 KB of JSON: several write calls' worth
    auto keyName = [](int i) { return "key" + std::to_string(i); };
    {
        FilePreferencesStore initial(path_);
        for (int i = 0; i < kKeys; ++i) {
            initial.setInt(keyName(i), 0);
        }
        ASSERT_TRUE(initial.trySave());
    }

    // Kill moments spread over a few saves' time after the child is ready, so that
    // they fall on every stage of a save (file creation, write, flush, rename).
    const auto saveTime = [&] {
        FilePreferencesStore probe(dir_ / "probe.json");
        auto start = std::chrono::steady_clock::now();
        for (int round = 1; round <= 5; ++round) {
            for (int i = 0; i < kKeys; ++i) {
                probe.setInt(keyName(i), round);
            }
            probe.save();
        }
        return (std::chrono::steady_clock::now() - start) / 5;
    }();
    const auto maxDelay = std::chrono::duration_cast<std::chrono::microseconds>(saveTime * 3);
    std::mt19937 random(12345);
    std::uniform_int_distribution<long> delayMicroseconds(0, std::max<long>(maxDelay.count(), 1));

    constexpr int kRounds = 200;
    int last = 0;
    int progressed = 0;
    for (int round = 0; round < kRounds; ++round) {
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(ready[0]);
            ScopedLogSink quiet([](LogLevel, std::string_view) {});
            FilePreferencesStore store(path_);
            if (store.values().size() != static_cast<std::size_t>(kKeys)) {
                ::_exit(3);
            }
            int value = store.getInt("key0", -1);
            char byte = 1;
            if (::write(ready[1], &byte, 1) != 1) {
                ::_exit(5);
            }
            for (;;) {
                ++value;
                for (int i = 0; i < kKeys; ++i) {
                    store.setInt(keyName(i), value);
                }
                if (!store.trySave()) {
                    ::_exit(4);
                }
            }
        }
        ::close(ready[1]);
        char byte = 0;
        ssize_t got = ::read(ready[0], &byte, 1);
        ::close(ready[0]);
        if (got == 1) {
            std::this_thread::sleep_for(std::chrono::microseconds(delayMicroseconds(random)));
        }
        ASSERT_EQ(::kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status))
            << "child exited early with status " << WEXITSTATUS(status) << " in round " << round;

        log_.lines.clear();
        FilePreferencesStore store(path_);
        ASSERT_TRUE(log_.lines.empty()) << "round " << round << ": " << log_.lines[0].text;
        ASSERT_FALSE(fs::exists(store.corruptPath())) << "round " << round;
        ASSERT_EQ(store.values().size(), static_cast<std::size_t>(kKeys)) << "round " << round;
        int value = store.getInt("key0", -1);
        for (const auto& [key, v] : store.values()) {
            ASSERT_EQ(v, value) << "round " << round << ": " << key << " from another save";
        }
        ASSERT_GE(value, last) << "round " << round << ": went back to an older file";
        if (value > last) {
            ++progressed;
        }
        last = value;
    }
    // The children did get saves done between the kills (so kills met saves at all
    // stages, not only children that had not started saving).
    EXPECT_GT(progressed, kRounds / 10);
}

TEST(MemoryPreferencesStoreTest, SameSemanticsWithoutFile) {
    MemoryPreferencesStore store;
    EXPECT_FALSE(store.hasKey("ADS"));
    EXPECT_EQ(store.getInt("ADS", 2), 2);
    store.save();
    EXPECT_EQ(store.saveCount(), 1);
    EXPECT_EQ(store.writeCount(), 0);

    store.setInt("ADS", 3);
    EXPECT_TRUE(store.hasKey("ADS"));
    EXPECT_EQ(store.getInt("ADS", 0), 3);
    EXPECT_TRUE(store.persistedValues().empty());
    store.save();
    EXPECT_EQ(store.saveCount(), 2);
    EXPECT_EQ(store.writeCount(), 1);
    EXPECT_EQ(store.persistedValues().at("ADS"), 3);

    store.setInt("ADS", 3);  // no change
    store.save();
    EXPECT_EQ(store.saveCount(), 3);
    EXPECT_EQ(store.writeCount(), 1);

    store.setInt("ADS", 5);
    store.restart();  // unsaved change lost, as in a new run
    EXPECT_EQ(store.getInt("ADS", 0), 3);

    store.deleteAll();
    EXPECT_FALSE(store.hasKey("ADS"));
    EXPECT_TRUE(store.hasUnsavedChanges());
    store.save();
    EXPECT_EQ(store.writeCount(), 2);
    EXPECT_TRUE(store.persistedValues().empty());

    MemoryPreferencesStore preset({{"SoundIsMute", 1}});
    EXPECT_EQ(preset.getInt("SoundIsMute", 0), 1);
    EXPECT_FALSE(preset.hasUnsavedChanges());
}

}  // namespace
}  // namespace beatpad
