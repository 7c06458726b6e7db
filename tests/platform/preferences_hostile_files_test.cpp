/*
 * Runs FilePreferencesStore against real files in a fresh folder: things that are not a usable
 * preferences file, symbolic links, permission modes, and contents near the size cap. A test first
 * builds the state on disk, because constructing the store already loads the path and logs what it
 * finds. It then changes a value and saves, and compares the result, the captured log and the
 * folder with what it expects. Further stores opened on the same path show what reached the disk,
 * independently of the first store's memory. WatchedFileOperations records file steps and can make
 * a chosen one fail.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/file_preferences_store.h"
#include "preferences_folder.h"
#include "watched_file_operations.h"

namespace beatpad::testing {
namespace {

// What is at a path, down to the bytes, without following a link there.
std::string whatIsAt(const fs::path& path) {
    struct stat info {};
    // lstat describes a link itself, where stat would describe its target. A failure for whatever
    // reason reads as "nothing".
    if (::lstat(path.c_str(), &info) != 0) {
        return "nothing";
    }
    // The inode gives away a file that was replaced by another with the same bytes, and the mode
    // holds the file type as well as the permissions.
    std::string text = "mode " + std::to_string(info.st_mode) + " inode " +
                       std::to_string(info.st_ino) + " size " + std::to_string(info.st_size);
    if (S_ISLNK(info.st_mode)) {
        text += " -> " + fs::read_symlink(path).string();
    } else if (S_ISDIR(info.st_mode)) {
        // The names come sorted, so two snapshots of an unchanged folder give the same text.
        for (const std::string& name : entries(path)) {
            text += " [" + name + ": " + whatIsAt(path / name) + "]";
        }
    } else if (S_ISREG(info.st_mode) && info.st_size < 4096) {
        // Contents are read from regular files only: opening a FIFO that has no writer would block
        // the test. A file of 4096 bytes or more is told apart by mode, inode and size alone.
        text += " holding " + readFile(path);
    }
    return text;
}

// One kind of obstacle: `make` puts it at the preferences path, and `reported` is the reason
// expected both in the warning on load and in the error on save.
struct NotAPreferencesFile {
    const char* name;
    std::function<void(const fs::path& at)> make;
    const char* reported;
    // A step that fails, standing in for a file that cannot be read or moved.
    std::optional<std::pair<WatchedFileOperations::Step, std::errc>> fails;
    // GoogleTest finds this by argument-dependent lookup and prints the case's name instead of its
    // raw bytes.
    friend void PrintTo(const NotAPreferencesFile& c, std::ostream* os) { *os << c.name; }
};

// Becomes the last part of the test's name, so each case name must be unique and free of spaces
// and punctuation.
std::string nameOf(const ::testing::TestParamInfo<NotAPreferencesFile>& info) {
    return info.param.name;
}

class PreferencesPathHolds : public PreferencesFolderTest,
                             public ::testing::WithParamInterface<NotAPreferencesFile> {};

// Only a regular file with invalid contents is ever moved aside. Anything else
// is reported, the run goes on with empty preferences, and what is there stays
// exactly as it was, saves included.
TEST_P(PreferencesPathHolds, SomethingThatIsReportedAndLeftAsItIs) {
    const NotAPreferencesFile& c = GetParam();
    c.make(path_);
    // Taken after `make` and before the store exists, since the load is the first thing that could
    // disturb the path.
    const std::string before = whatIsAt(path_);
    const std::vector<std::string> folderBefore = entries(dir_);
    WatchedFileOperations files;
    if (c.fails) {
        files.failing = c.fails->first;
        files.failure = std::make_error_code(c.fails->second);
    }

    // `files` is declared first so that it outlives the store, which calls it during the load and
    // again in trySave().
    FilePreferencesStore store(path_, files);
    EXPECT_TRUE(store.values().empty());
    std::vector<std::string> warnings = log_.texts(LogLevel::Warning);
    ASSERT_EQ(warnings.size(), 1u);
    // The reason must directly follow the quoted path. For the link case that is the path the
    // store was given, not the FIFO behind it.
    EXPECT_NE(warnings[0].find("'" + path_.string() + "' " + c.reported), std::string::npos)
        << warnings[0];
    EXPECT_NE(warnings[0].find("left it as it is"), std::string::npos) << warnings[0];
    EXPECT_EQ(whatIsAt(path_), before);
    EXPECT_EQ(entries(dir_), folderBefore);

    // Without a changed value trySave() would have nothing to write and would succeed, so the
    // refusal would not be tested.
    store.setInt("ADS", 4);
    EXPECT_FALSE(store.trySave());
    std::vector<std::string> errors = log_.texts(LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(path_.string()), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find(c.reported), std::string::npos) << errors[0];
    EXPECT_EQ(whatIsAt(path_), before);
    EXPECT_EQ(entries(dir_), folderBefore);
    // A refused save costs the program nothing in memory: the new value still reads back.
    EXPECT_EQ(store.getInt("ADS", 0), 4);
}

// The 3 is the old value throughout; tests save 4 over it, so the number read back tells which
// file survived.
void writeValid(const fs::path& at) {
    writeFile(at, R"({"ADS": 3})");
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, PreferencesPathHolds,
    ::testing::Values(
        NotAPreferencesFile{"AFolderWithAUserFile",
                            [](const fs::path& at) {
                                fs::create_directory(at);
                                // With a file inside, the snapshot also shows whether the folder's
                                // contents were touched.
                                writeFile(at / "userfile", "keep");
                            },
                            "is a folder, not a regular file", std::nullopt},
        NotAPreferencesFile{"AFifo",
                            [](const fs::path& at) { ASSERT_EQ(::mkfifo(at.c_str(), 0600), 0); },
                            "is a FIFO, not a regular file", std::nullopt},
        // A device would do as well, but a store that went wrong would move or
        // replace it, and tests may run as root.
        NotAPreferencesFile{"AFifoBehindALink",
                            [](const fs::path& at) {
                                ASSERT_EQ(::mkfifo((at.parent_path() / "fifo").c_str(), 0600), 0);
                                fs::create_symlink("fifo", at);
                            },
                            "is a FIFO, not a regular file", std::nullopt},
        NotAPreferencesFile{"AFileAboveTheSizeCap",
                            [](const fs::path& at) {
                                writeValid(at);
                                // Growing the file fills it with zero bytes to one byte over the
                                // limit, the smallest size that must be refused.
                                fs::resize_file(at, kSmallFileLimit + 1);
                            },
                            "is larger than 1 MiB", std::nullopt},
        NotAPreferencesFile{"AFileWithoutReadPermission", writeValid,
                            "cannot be read: Permission denied",
                            std::pair{WatchedFileOperations::Step::Read,
                                      std::errc::permission_denied}},
        NotAPreferencesFile{"AFileWithAnIoError", writeValid, "cannot be read: Input/output error",
                            std::pair{WatchedFileOperations::Step::Read, std::errc::io_error}},
        // Saving over it would lose the user's text for good.
        NotAPreferencesFile{"ACorruptFileThatCannotBeMovedAside",
                            [](const fs::path& at) { writeFile(at, "{\"ADS\": 3, my notes"); },
                            "is unreadable",
                            std::pair{WatchedFileOperations::Step::Rename,
                                      std::errc::permission_denied}}),
    nameOf);

struct LinkedFile {
    const char* name;
    // Names are relative to the test folder. A target starting with "DIR/" becomes absolute, and
    // others stay relative to the link's own folder.
    std::vector<std::pair<const char*, const char*>> links;  // link -> what it names
    // When false, the folder "real" is missing too, so the save has to create it.
    bool targetExists;
    friend void PrintTo(const LinkedFile& c, std::ostream* os) { *os << c.name; }
};

std::string linkName(const ::testing::TestParamInfo<LinkedFile>& info) {
    return info.param.name;
}

class SymlinkedPreferences : public PreferencesFolderTest,
                             public ::testing::WithParamInterface<LinkedFile> {
  protected:
    void SetUp() override {
        // Creates dir_, which everything below builds on.
        PreferencesFolderTest::SetUp();
        for (const auto& [link, target] : GetParam().links) {
            std::string named = target;
            if (named.starts_with("DIR/")) {
                // Drops the four characters of "DIR/": "DIR/real/prefs.json" becomes
                // real/prefs.json under dir_, whose name is known only at run time.
                named = (dir_ / named.substr(4)).string();
            }
            // A link may be made before its target exists, so the order of the pairs does not
            // matter.
            fs::create_symlink(named, dir_ / link);
        }
        if (GetParam().targetExists) {
            fs::create_directory(dir_ / "real");
            writeValid(target());
        }
    }

    fs::path target() const { return dir_ / "real" / "prefs.json"; }
};

// The file the links lead to is replaced, atomically in its own folder; the
// links stay as they are.
TEST_P(SymlinkedPreferences, AreSavedThroughTheLink) {
    const LinkedFile& c = GetParam();
    WatchedFileOperations files;
    FilePreferencesStore store(path_, files);
    EXPECT_EQ(store.getInt("ADS", 0), c.targetExists ? 3 : 0);
    // Normalizing works on the text alone, so a resolved path spelled with "." or ".." parts still
    // compares equal.
    EXPECT_EQ(store.savedFile().lexically_normal(), target());

    store.setInt("ADS", 4);
    ASSERT_TRUE(store.trySave());
    for (const auto& [link, named] : c.links) {
        // A rename onto the link's own path would have turned it into a regular file.
        EXPECT_TRUE(fs::is_symlink(dir_ / link)) << link;
    }
    EXPECT_EQ(FilePreferencesStore(target()).getInt("ADS", 0), 4);
    EXPECT_EQ(FilePreferencesStore(path_).getInt("ADS", 0), 4);
    EXPECT_EQ(entries(dir_ / "real"), std::vector<std::string>{"prefs.json"});
    // The temporary file has to be in the target's folder: a rename is atomic only within one file
    // system, and a link may lead to another.
    EXPECT_NE(std::find(files.calls.begin(), files.calls.end(), "create temporary in real"),
              files.calls.end());
    EXPECT_TRUE(log_.lines.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Links, SymlinkedPreferences,
    ::testing::Values(LinkedFile{"Absolute", {{"prefs.json", "DIR/real/prefs.json"}}, true},
                      LinkedFile{"Relative", {{"prefs.json", "real/prefs.json"}}, true},
                      LinkedFile{
                          "ThroughTwoLinks",
                          {{"middle.json", "real/prefs.json"}, {"prefs.json", "middle.json"}},
                          true},
                      LinkedFile{"ToAFileNotThereYet", {{"prefs.json", "real/prefs.json"}}, false}),
    linkName);

struct SavedOver {
    const char* name;
    fs::perms mode;  // of the file before the save
    bool saved;
    // Empty in the rows that are saved, where it is not looked at.
    const char* logged;  // what the error says when it is not saved
    friend void PrintTo(const SavedOver& c, std::ostream* os) { *os << c.name; }
};

class SavingOverAFile : public PreferencesFolderTest,
                        public ::testing::WithParamInterface<SavedOver> {};

// A save puts a new file in the old one's place: it has the old one's
// permissions, and a file its owner made read-only is not replaced.
TEST_P(SavingOverAFile, KeepsItsPermissions) {
    const SavedOver& c = GetParam();
    writeValid(path_);
    // Set after writing, as a read-only mode could make the write itself fail.
    fs::permissions(path_, c.mode);
    FilePreferencesStore store(path_);
    store.setInt("ADS", 4);
    EXPECT_EQ(store.trySave(), c.saved);
    // The save brings in a new file, so this holds only if the old mode was carried over to it.
    EXPECT_EQ(fs::status(path_).permissions(), c.mode);
    EXPECT_EQ(FilePreferencesStore(path_).getInt("ADS", 0), c.saved ? 4 : 3);
    std::vector<std::string> errors = log_.texts(LogLevel::Error);
    if (c.saved) {
        EXPECT_TRUE(errors.empty());
    } else {
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find(c.logged), std::string::npos) << errors[0];
        // The refused change stays pending, so a later save can try again.
        EXPECT_TRUE(store.hasUnsavedChanges());
    }
    EXPECT_EQ(entries(dir_), std::vector<std::string>{"prefs.json"});
}

using fs::perms;
// The modes are 0600, 0660 and 0444. Renaming over a 0444 file needs write permission only on the
// folder, so the system would not stop it: the store has to check.
INSTANTIATE_TEST_SUITE_P(
    Modes, SavingOverAFile,
    ::testing::Values(
        SavedOver{"OwnerOnly", perms::owner_read | perms::owner_write, true, ""},
        SavedOver{"GroupReadable",
                  perms::owner_read | perms::owner_write | perms::group_read | perms::group_write,
                  true, ""},
        SavedOver{"ReadOnly", perms::owner_read | perms::group_read | perms::others_read, false,
                  "the file is read-only, so it is left as it is"}),
    [](const ::testing::TestParamInfo<SavedOver>& info) { return std::string(info.param.name); });

// Values as many as the reader takes (80,000 keys) come back on the next load:
// laid out compactly when only that fits. What would not fit at all is not
// written.
TEST_F(PreferencesFolderTest, WhatASaveWritesTheNextLoadAccepts) {
    // The text comes to 868,891 bytes, under the cap of 1,048,576. Four more bytes of layout per
    // key, such as a line break, two spaces of indent and one after the colon, would add 320,000
    // and pass it.
    std::string text = "{";
    for (int i = 0; i < 80000; ++i) {
        text += (i > 0 ? ",\"k" : "\"k") + std::to_string(i) + "\":7";
    }
    text += "}";
    ASSERT_LE(text.size(), kSmallFileLimit);
    writeFile(path_, text);
    FilePreferencesStore store(path_);
    ASSERT_EQ(store.values().size(), 80000u);
    store.setInt("k0", 1);
    ASSERT_TRUE(store.trySave());
    FilePreferencesStore reloaded(path_);
    EXPECT_EQ(reloaded.values(), store.values());
    EXPECT_TRUE(log_.lines.empty());

    const std::string saved = readFile(path_);
    for (int i = 0; i < 2000; ++i) {
        // Each entry has a key of over 100 characters, so the 2,000 add about 220,000 bytes and
        // even the compact layout passes the cap.
        store.setInt(std::string(100, 'k') + std::to_string(i), i);
    }
    EXPECT_FALSE(store.trySave());
    std::vector<std::string> errors = log_.texts(LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("more than the 1 MiB a preferences file may hold"), std::string::npos)
        << errors[0];
    // The save that was too large left the previous file byte for byte as it was.
    EXPECT_EQ(readFile(path_), saved);
}

TEST_F(PreferencesFolderTest, ACorruptFileBehindALinkIsMovedAsideBesideIt) {
    fs::create_directory(dir_ / "real");
    // The closing brace is missing, which makes the file corrupt.
    writeFile(dir_ / "real" / "prefs.json", "{\"ADS\": 3");
    fs::create_symlink("real/prefs.json", path_);
    FilePreferencesStore store(path_);
    EXPECT_TRUE(store.values().empty());
    // What was moved is the file, not the link, which now leads to a name that is free until the
    // next save.
    EXPECT_EQ(fs::read_symlink(path_), "real/prefs.json");
    EXPECT_EQ(readFile(dir_ / "real" / "prefs.json.corrupt"), "{\"ADS\": 3");
    store.setInt("ADS", 1);
    ASSERT_TRUE(store.trySave());
    // Read by its real path, to show that the fresh file was written where the link points.
    EXPECT_EQ(FilePreferencesStore(dir_ / "real" / "prefs.json").getInt("ADS", 0), 1);
    EXPECT_TRUE(fs::is_symlink(path_));
}

}  // namespace
}  // namespace beatpad::testing
