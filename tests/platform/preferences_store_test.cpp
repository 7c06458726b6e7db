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
#include <functional>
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
#include "preferences_folder.h"

namespace beatpad {
namespace {

namespace fs = std::filesystem;

using testing::entries;
using testing::readFile;
using testing::writeFile;

class PreferencesStoreTest : public testing::PreferencesFolderTest {
  protected:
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
        ASSERT_TRUE(store.movedAside());
        const fs::path aside = *store.movedAside();
        EXPECT_EQ(readFile(aside), bytes);  // moved, not rewritten
        auto warnings = log_.texts(LogLevel::Warning);
        ASSERT_EQ(warnings.size(), 1u);
        EXPECT_NE(warnings[0].find(path_.string()), std::string::npos) << warnings[0];
        EXPECT_NE(warnings[0].find("moved it aside"), std::string::npos) << warnings[0];
        EXPECT_NE(warnings[0].find(aside.string()), std::string::npos);
        EXPECT_EQ(warnings[0].find("json.exception"), std::string::npos) << warnings[0];
        EXPECT_EQ(log_.lines.size(), 1u);
        // Nothing changed, so nothing is written back.
        EXPECT_TRUE(store.trySave());
        EXPECT_FALSE(fs::exists(path_));
    }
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
    EXPECT_EQ(entries(dir_), std::vector<std::string>{"prefs.json"});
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
    EXPECT_EQ(entries(dir_), std::vector<std::string>{"prefs.json"});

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

// Two programs (or two tabs of the page) on one file: each save lays only that
// store's own changes over what the file holds by then.
TEST_F(PreferencesStoreTest, ASaveKeepsWhatAnotherStoreSavedMeanwhile) {
    using Values = FilePreferencesStore::Values;
    struct Case {
        const char* what;
        std::function<void(FilePreferencesStore&)> first;
        std::function<void(FilePreferencesStore&)> second;
        Values expected;
    };
    const Case cases[] = {
        {"different keys",
         [](auto& s) { s.setInt("SoundIsMute", 1); },
         [](auto& s) { s.setInt("ADS", 5); },
         {{"ADS", 5}, {"ShowAD", 1}, {"SoundIsMute", 1}}},
        {"the same key: the later save wins",
         [](auto& s) { s.setInt("ADS", 9); },
         [](auto& s) { s.setInt("ADS", 5); },
         {{"ADS", 5}, {"ShowAD", 1}}},
        {"a key the later store left alone",
         [](auto& s) { s.setInt("ShowAD", 0); },
         [](auto& s) { s.setInt("SoundIsMute", 0); },
         {{"ADS", 2}, {"ShowAD", 0}, {"SoundIsMute", 0}}},
        {"deleting all in the later store",
         [](auto& s) { s.setInt("SoundIsMute", 1); },
         [](auto& s) {
             s.deleteAll();
             s.setInt("ADS", 1);
         },
         {{"ADS", 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeFile(path_, R"({"ADS": 2, "ShowAD": 1})");
        FilePreferencesStore one(path_);
        FilePreferencesStore two(path_);
        c.first(one);
        ASSERT_TRUE(one.trySave());
        c.second(two);
        ASSERT_TRUE(two.trySave());
        EXPECT_EQ(FilePreferencesStore(path_).values(), c.expected);
        EXPECT_EQ(two.values(), c.expected);
        EXPECT_FALSE(two.hasUnsavedChanges());
    }
    EXPECT_TRUE(log_.lines.empty());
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
    expectCorrupt(R"({"ADS": 3, "ADS": 4})", "a key given twice");
    expectCorrupt(std::string(200, '[') + std::string(200, ']'), "nested too deep");
}

// Each corrupt file is one the user may want back: none replaces another, a
// folder that takes the first name included.
TEST_F(PreferencesStoreTest, OlderCorruptFilesAreKept) {
    writeFile(dir_ / "prefs.json.corrupt", "first junk");
    writeFile(path_, "second junk");
    EXPECT_EQ(FilePreferencesStore(path_).movedAside(), dir_ / "prefs.json.corrupt-1");
    fs::create_directory(dir_ / "prefs.json.corrupt-2");
    writeFile(path_, "third junk");
    EXPECT_EQ(FilePreferencesStore(path_).movedAside(), dir_ / "prefs.json.corrupt-3");
    EXPECT_EQ(readFile(dir_ / "prefs.json.corrupt"), "first junk");
    EXPECT_EQ(readFile(dir_ / "prefs.json.corrupt-1"), "second junk");
    EXPECT_EQ(readFile(dir_ / "prefs.json.corrupt-3"), "third junk");
    EXPECT_EQ(log_.texts(LogLevel::Warning).size(), 2u);
}

TEST_F(PreferencesStoreTest, SavingAfterCorruptionWritesAFreshFile) {
    writeFile(path_, std::string(100, '\0'));
    FilePreferencesStore store(path_);
    store.setInt("ADS", 1);
    EXPECT_TRUE(store.trySave());
    EXPECT_EQ(FilePreferencesStore(path_).getInt("ADS", 0), 1);
    EXPECT_EQ(readFile(*store.movedAside()), std::string(100, '\0'));
}

TEST_F(PreferencesStoreTest, TemporaryFilesOfKilledSavesAreRemovedAndOthersKept) {
    writeFile(path_, R"({"ADS": 3})");
    writeFile(dir_ / "prefs.json.tmp-killed00.beatpad-save", R"({"ADS": 99, "Half)");
    // Names a person may give, an older program's temporary names, files of
    // other names: none is the store's to remove.
    const std::vector<std::string> kept{"other.json.tmp-killed00.beatpad-save",
                                        "prefs.json.tmp",
                                        "prefs.json.tmp-KILLED00.beatpad-save",
                                        "prefs.json.tmp-killed00",
                                        "prefs.json.tmp-killed00.beatpad-save.bak",
                                        "prefs.json.tmp-notes",
                                        "prefs.json.tmp-notes.beatpad-save"};
    for (const std::string& name : kept) {
        writeFile(dir_ / name, "a user's file");
    }
    TemporaryFile running;
    ASSERT_FALSE(platformFileOperations().createTemporary(dir_, "prefs.json.tmp-", running));

    FilePreferencesStore store(path_);
    EXPECT_EQ(store.getInt("ADS", 0), 3);
    EXPECT_FALSE(store.hasKey("Half"));
    EXPECT_TRUE(log_.lines.empty());
    std::vector<std::string> expected = kept;
    expected.push_back("prefs.json");
    expected.push_back(running.path.filename().string());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(entries(dir_), expected);

    // Once the running save is over (here: given up), its file is stale too.
    ASSERT_FALSE(platformFileOperations().close(running));
    ASSERT_FALSE(platformFileOperations().remove(running.path));
    writeFile(running.path, "left by a save that was killed");
    FilePreferencesStore again(path_);
    std::erase(expected, running.path.filename().string());
    EXPECT_EQ(entries(dir_), expected);
}

// Works as root too: a file takes the place of the folder between the load and
// the save.
TEST_F(PreferencesStoreTest, FailedSaveKeepsValuesAndReportsError) {
    fs::path folder = dir_ / "folder";
    fs::create_directory(folder);
    fs::path file = folder / "prefs.json";
    writeFile(file, R"({"ADS": 3})");
    FilePreferencesStore store(file);
    store.setInt("ADS", 4);
    fs::rename(folder, dir_ / "moved");
    writeFile(folder, "a file where the folder should be");

    EXPECT_FALSE(store.trySave());
    store.save();  // fails again, without throwing
    auto errors = log_.texts(LogLevel::Error);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find(file.string()), std::string::npos) << errors[0];
    EXPECT_EQ(store.getInt("ADS", 0), 4);
    EXPECT_TRUE(store.hasUnsavedChanges());
    EXPECT_EQ(readFile(folder), "a file where the folder should be");

    // Once writing works again, the kept values are saved.
    fs::remove(folder);
    fs::rename(dir_ / "moved", folder);
    EXPECT_TRUE(store.trySave());
    EXPECT_EQ(FilePreferencesStore(file).getInt("ADS", 0), 4);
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
    EXPECT_TRUE(entries(dir_).empty());
}

struct SavingProcess {
    pid_t pid = -1;
    bool ready = false;  // it has loaded the file and is about to save
};

// Starts a process that loads the file, says it is ready and then saves in a
// loop until it is killed, making the change that `prepare` gives it before
// every save. It exits 4 when a save fails.
SavingProcess startSavingProcess(
    const fs::path& path,
    const std::function<std::function<void()>(FilePreferencesStore&)>& prepare) {
    int ready[2];
    if (::pipe(ready) != 0) {
        return {};
    }
    pid_t child = ::fork();
    if (child == 0) {
        ::close(ready[0]);
        ScopedLogSink quiet([](LogLevel, std::string_view) {});
        FilePreferencesStore store(path);
        std::function<void()> change = prepare(store);
        char byte = 1;
        if (::write(ready[1], &byte, 1) != 1) {
            ::_exit(5);
        }
        for (;;) {
            change();
            if (!store.trySave()) {
                ::_exit(4);
            }
        }
    }
    ::close(ready[1]);
    char byte = 0;
    bool loaded = child > 0 && ::read(ready[0], &byte, 1) == 1;
    ::close(ready[0]);
    return {child, loaded};
}

// A process killed at any moment of a save leaves either the old or the new
// complete file. The child saves in a loop: every save writes the same counter
// under all keys, one higher each time, so a complete file has one value under
// all keys and a later file never has a smaller one.
TEST_F(PreferencesStoreTest, KilledDuringSaveLosesNothing) {
    static constexpr int kKeys = 400;  // about 8 KB of JSON: several write calls' worth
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
        SavingProcess child = startSavingProcess(path_, [&](FilePreferencesStore& store) {
            if (store.values().size() != static_cast<std::size_t>(kKeys)) {
                ::_exit(3);
            }
            int value = store.getInt("key0", -1);
            return [&store, value, &keyName]() mutable {
                ++value;
                for (int i = 0; i < kKeys; ++i) {
                    store.setInt(keyName(i), value);
                }
            };
        });
        ASSERT_GE(child.pid, 0);
        if (child.ready) {
            std::this_thread::sleep_for(std::chrono::microseconds(delayMicroseconds(random)));
        }
        const pid_t pid = child.pid;
        ASSERT_EQ(::kill(pid, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFSIGNALED(status))
            << "child exited early with status " << WEXITSTATUS(status) << " in round " << round;

        log_.lines.clear();
        FilePreferencesStore store(path_);
        ASSERT_TRUE(log_.lines.empty()) << "round " << round << ": " << log_.lines[0].text;
        ASSERT_EQ(entries(dir_), (std::vector<std::string>{"prefs.json", "probe.json"}))
            << "round " << round << ": the killed save's temporary file is removed";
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

// A program that starts on a file another running program keeps saving leaves
// that program's saves alone.
TEST_F(PreferencesStoreTest, AStartDoesNotBreakTheSavesOfAnotherProgram) {
    writeFile(path_, R"({"ADS": 0})");
    SavingProcess child = startSavingProcess(path_, [](FilePreferencesStore& store) {
        return [&store, value = 0]() mutable { store.setInt("ADS", ++value); };
    });
    ASSERT_TRUE(child.ready);
    int startsWithValues = 0;
    for (int start = 0; start < 2000; ++start) {
        startsWithValues += FilePreferencesStore(path_).hasKey("ADS") ? 1 : 0;
    }
    ::kill(child.pid, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child.pid, &status, 0), child.pid);
    EXPECT_TRUE(WIFSIGNALED(status))
        << "a save of the running program failed: exit status " << WEXITSTATUS(status);
    EXPECT_EQ(startsWithValues, 2000);
    EXPECT_TRUE(log_.lines.empty()) << log_.lines.front().text;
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
