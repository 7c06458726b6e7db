/*
 * Puts different kinds of files at a path in a test folder and checks what reading them gives: an
 * outcome, the text, and a problem worded for the user. A table of ReadCase rows drives
 * readRegularFile with a limit of 10 bytes. Two further tests use the real limits, one of them
 * through readTextFile, which reports the same problems by throwing SceneDataError.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>
#include <ostream>
#include <string>

#include "platform/file_operations.h"
#include "platform/scene_data/json_document.h"
#include "preferences_folder.h"

namespace beatpad::testing {
namespace {

using Outcome = FileRead::Outcome;

// One thing that may be found at a path, and what reading it must give.
struct ReadCase {
    const char* name;
    // Runs inside the test body, because the folder it writes to is known only then; the table is
    // built earlier.
    std::function<void(const fs::path& at)> make;
    Outcome outcome;
    const char* problem;  // what FileRead::problem() says, or the text read
    // GoogleTest finds this by argument lookup and prints the row's name instead of its raw bytes.
    friend void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }
};

// Becomes part of the test's name, so row names must be unique and hold only letters, digits and
// underscores.
std::string nameOf(const ::testing::TestParamInfo<ReadCase>& info) {
    return info.param.name;
}

void write(const fs::path& at, const std::string& text) {
    writeFile(at, text);
}

class ReadRegularFile : public PreferencesFolderTest,
                        public ::testing::WithParamInterface<ReadCase> {};

// Reading a file that is not a regular file neither blocks (a FIFO) nor runs
// without end (a device); a regular file is read only below the limit.
TEST_P(ReadRegularFile, ReadsOnlyRegularFilesUpToTheLimit) {
    const ReadCase& c = GetParam();
    fs::path file = dir_ / "file";
    c.make(file);
    FileRead read = readRegularFile(file, 10);
    EXPECT_EQ(read.outcome, c.outcome);
    // A read gives either text or a problem, and the other one must be empty. An empty file is
    // still a successful read.
    if (c.outcome == Outcome::Read) {
        EXPECT_EQ(read.text, c.problem);
        EXPECT_EQ(read.problem(), "");
    } else {
        EXPECT_EQ(read.problem(), c.problem);
        EXPECT_EQ(read.text, "");
    }
}

// The limit is inclusive: 10 bytes are read and 11 are TooLarge. The JSON in the first row is also
// exactly 10 bytes long.
INSTANTIATE_TEST_SUITE_P(
    Kinds, ReadRegularFile,
    ::testing::Values(
        ReadCase{"RegularFile", [](const fs::path& at) { write(at, "{\"ADS\": 3}"); },
                 Outcome::Read, "{\"ADS\": 3}"},
        ReadCase{"EmptyFile", [](const fs::path& at) { write(at, ""); }, Outcome::Read, ""},
        ReadCase{"LinkToARegularFile",
                 [](const fs::path& at) {
                     // The link's target is relative, so it is resolved from the link's own
                     // folder, where "real" is written.
                     write(at.parent_path() / "real", "abc");
                     fs::create_symlink("real", at);
                 },
                 Outcome::Read, "abc"},
        ReadCase{"AtTheLimit", [](const fs::path& at) { write(at, std::string(10, 'x')); },
                 Outcome::Read, "xxxxxxxxxx"},
        ReadCase{"OneByteAboveTheLimit",
                 [](const fs::path& at) { write(at, std::string(11, 'x')); }, Outcome::TooLarge,
                 "is larger than 10 bytes"},
        ReadCase{"Missing", [](const fs::path&) {}, Outcome::Missing,
                 "cannot be read: No such file or directory"},
        ReadCase{"AFileWhereAFolderShouldBe",
                 [](const fs::path& at) {
                     // The link leads through a regular file as if it were a folder. The system
                     // reports this differently from a missing file, yet the outcome is Missing
                     // too.
                     write(at.parent_path() / "plain", "x");
                     fs::create_symlink("plain/inside", at);
                 },
                 Outcome::Missing, "cannot be read: Not a directory"},
        ReadCase{"Folder", [](const fs::path& at) { fs::create_directory(at); }, Outcome::NotAFile,
                 "is a folder, not a regular file"},
        ReadCase{"Fifo", [](const fs::path& at) { ASSERT_EQ(::mkfifo(at.c_str(), 0600), 0); },
                 Outcome::NotAFile, "is a FIFO, not a regular file"},
        ReadCase{"DevZeroBehindALink",
                 [](const fs::path& at) { fs::create_symlink("/dev/zero", at); }, Outcome::NotAFile,
                 "is a character device, not a regular file"},
        ReadCase{"LinkLoop", [](const fs::path& at) { fs::create_symlink(at.filename(), at); },
                 Outcome::Failed, "cannot be read: Too many levels of symbolic links"}),
    nameOf);

class ReadRegularFileLimit : public PreferencesFolderTest {};

TEST_F(ReadRegularFileLimit, IsSaidInMebibytes) {
    fs::path file = dir_ / "sparse";
    write(file, "");
    // Resizing sets the length without writing the content, and the added bytes read as zeros.
    fs::resize_file(file, kSmallFileLimit);
    EXPECT_EQ(readRegularFile(file, kSmallFileLimit).text.size(), kSmallFileLimit);
    // A single byte more is refused, and the limit is given as 1 MiB instead of a byte count.
    fs::resize_file(file, kSmallFileLimit + 1);
    EXPECT_EQ(readRegularFile(file, kSmallFileLimit).problem(), "is larger than 1 MiB");
}

// Scene and project documents are read the same way, with a larger cap.
TEST_F(ReadRegularFileLimit, HoldsForSceneAndProjectDocuments) {
    fs::path fifo = dir_ / "scene.json";
    // With no writer, a plain blocking open of this FIFO for reading would hang the test.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    fs::path large = dir_ / "project.json";
    write(large, "{}");
    fs::resize_file(large, kDocumentFileLimit + 1);
    for (const auto& [file, problem] :
         {std::pair{fifo, "is a FIFO, not a regular file"}, {large, "is larger than 16 MiB"}}) {
        try {
            readTextFile(file);
            // ADD_FAILURE records the failure without leaving the loop, so the second file is
            // still tried.
            ADD_FAILURE() << file << " was read";
        } catch (const SceneDataError& e) {
            EXPECT_EQ(e.message(), problem);
        }
    }
}

}  // namespace
}  // namespace beatpad::testing
