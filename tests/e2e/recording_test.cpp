/*
 * Checks the sound file that --record leaves behind, and the refusal of targets that cannot take
 * one. The good case reads the WAV header byte by byte and holds its sizes against the size of the
 * file. The bad cases each build a target path inside the test's folder or name a device, then
 * look for one error line that gives both the reason and the path.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <ostream>
#include <string>

#include "e2e_support.h"

namespace beatpad::testing {
namespace {

// Reads size bytes, at most 4, starting from the last, which is the most significant: 44 AC 00 00
// gives 0xAC44, or 44100. The cast matters where char is signed, since a byte such as AC would
// otherwise be negative and set all the higher bits. The caller must make sure that the bytes
// exist.
std::uint32_t littleEndian(const std::string& bytes, std::size_t at, int size) {
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i) {
        value = (value << 8) | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
    }
    return value;
}

class Recording : public ProgramTest {};

TEST_F(Recording, AFinishedRunLeavesAWavWhoseHeaderCountsEverySample) {
    fs::path mix = folder / "mix.wav";
    Finished run = runScript("frames 30\n", {"--record", mix.string()});
    ASSERT_EQ(run.status, 0) << joined(run.lines) << run.errors;
    std::string bytes = readFile(mix);
    // Headless frames are not paced, so how much sound the device thread
    // mixed before the quit depends on the machine; what it did mix must be
    // counted, in whole stereo frames.
    ASSERT_GE(bytes.size(), 44u);
    EXPECT_EQ((bytes.size() - 44) % 4, 0u) << "whole 16-bit stereo frames";
    EXPECT_EQ(bytes.compare(0, 4, "RIFF"), 0);
    // The RIFF size leaves out its own 8-byte start, and the data size below leaves out the
    // 44-byte header. A file of 4044 bytes says 4036 here and 4000 there, which is 1000 frames of
    // 4 bytes.
    EXPECT_EQ(littleEndian(bytes, 4, 4), bytes.size() - 8);
    EXPECT_EQ(littleEndian(bytes, 22, 2), 2u) << "channels";
    EXPECT_GT(littleEndian(bytes, 24, 4), 0u) << "frames a second";
    EXPECT_EQ(bytes.compare(36, 4, "data"), 0);
    EXPECT_EQ(littleEndian(bytes, 40, 4), bytes.size() - 44);
}

struct BadRecordCase {
    const char* name;
    // A function and not a path, because the table is built before any test has its folder.
    std::function<fs::path(const fs::path& folder)> target;
    const char* said;
    friend void PrintTo(const BadRecordCase& c, std::ostream* os) { *os << c.name; }
};

class BadRecordings : public ProgramTest, public ::testing::WithParamInterface<BadRecordCase> {};

TEST_P(BadRecordings, AreReportedAndTheExitStatusSaysSo) {
    const BadRecordCase& c = GetParam();
    fs::path target = c.target(folder);
    Finished run = runScript("frames 30\n", {"--record", target.string()});
    EXPECT_EQ(run.status, 1) << joined(run.lines);
    bool said = false;
    for (const std::string& line : run.lines) {
        // One single line must hold the prefix, the reason and the path; other lines may stand
        // around it.
        said = said || (line.rfind("error: ", 0) == 0 && line.find(c.said) != std::string::npos &&
                        line.find(target.string()) != std::string::npos);
    }
    EXPECT_TRUE(said) << joined(run.lines);
}

INSTANTIATE_TEST_SUITE_P(
    Targets, BadRecordings,
    ::testing::Values(
        BadRecordCase{"InAMissingFolder",
                      [](const fs::path& f) { return f / "no such folder" / "mix.wav"; },
                      "cannot record the sound to"},
        BadRecordCase{"OntoAFolder", [](const fs::path& f) { return f; },
                      "is a folder, not a regular file"},
        // Written to, a FIFO nobody reads would hold the run for ever.
        BadRecordCase{"OntoAFifo",
                      [](const fs::path& f) {
                          // Runs when the test body asks for its target, so the FIFO exists before
                          // the program starts and a failed mkfifo counts against that test.
                          EXPECT_EQ(::mkfifo((f / "fifo").c_str(), 0600), 0);
                          return f / "fifo";
                      },
                      "is a FIFO, not a regular file"},
        BadRecordCase{"OntoADevice", [](const fs::path&) { return fs::path("/dev/full"); },
                      "is a character device, not a regular file"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace beatpad::testing
