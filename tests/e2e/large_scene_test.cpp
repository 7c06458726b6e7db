// Scene files near the size and object limits, loaded by the program under
// caps on memory and time: each is refused or loaded in bounded time, and a
// termination during a long load is heard.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "e2e_support.h"

namespace beatpad::testing {
namespace {

// The program's peak resident memory may not pass this, nor (without
// sanitizers, which reserve far more address space than they use) its
// address space the double; its processor time is capped too.
constexpr long kResidentCapKiB = 1L << 20;
constexpr int kProcessorSeconds = 60;

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kAddressSpaceCap = false;
#else
constexpr bool kAddressSpaceCap = true;
#endif

std::vector<std::string> capped(std::vector<std::string> arguments) {
    std::string limits = "ulimit -t " + std::to_string(kProcessorSeconds);
    if (kAddressSpaceCap) {
        limits += " && ulimit -v " + std::to_string(2 * kResidentCapKiB);
    }
    arguments.insert(arguments.begin(), {"/bin/sh", "-c", limits + " && exec \"$0\" \"$@\""});
    return arguments;
}

long peakResidentKiBOfChildren() {
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    return usage.ru_maxrss;
}

// 20,000 top-level objects and an object "x", then a chain of `chain`
// objects named "a", each placed by the full path of the one before it and
// listed deepest first.
std::string reversedChainUnderManyRoots(int chain) {
    std::string text = R"({"objects": [)";
    for (int i = 0; i < 20000; ++i) {
        text += R"({"name": "r)" + std::to_string(i) + R"("},)";
    }
    text += R"({"name": "x"})";
    std::vector<std::string> paths{"x"};
    for (int k = 1; k < chain; ++k) {
        paths.push_back(paths.back() + "/a");
    }
    for (int k = chain; k >= 1; --k) {
        text += R"(, {"name": "a", "parent": ")" + paths[static_cast<std::size_t>(k - 1)] + "\"}";
    }
    return text + "]}";
}

// Many objects under a long path that never resolves: every pass looks
// them all up again.
std::string parentsThatNeverResolve() {
    std::string path = "x";
    for (int i = 0; i < 200; ++i) {
        path += "/missing";
    }
    std::string text = R"({"objects": [{"name": "x"})";
    for (int i = 0; i < 8000; ++i) {
        text += R"(, {"name": "p)" + std::to_string(i) + R"(", "parent": ")" + path + "\"}";
    }
    return text + "]}";
}

// Close to the object limit, each with a component whose fields are read.
std::string manyObjects() {
    std::string text =
        R"({"objects": [{"name": "Main Camera", "components": [{"type": "Camera"}]})";
    for (int i = 0; i < 95000; ++i) {
        text += R"(, {"name": "o)" + std::to_string(i) +
                R"(", "components": [{"type": "AudioSource", "fields": {"volume": 0.5}}]})";
    }
    return text + "]}";
}

class LargeScene : public ProgramTest {
  protected:
    // An assets folder whose one scene is text; returns its size.
    std::uintmax_t writeAssets(const std::string& text) {
        fs::create_directories(folder / "assets/scenes");
        std::ofstream(folder / "assets/project.json")
            << R"({"buildList": [{"name": "Big", "file": "scenes/big.json"}]})";
        std::ofstream(folder / "assets/scenes/big.json", std::ios::binary) << text;
        return fs::file_size(folder / "assets/scenes/big.json");
    }

    std::vector<std::string> arguments(const std::string& script) {
        return capped({kProgram.string(), "--headless", "--trace", "--assets",
                       (folder / "assets").string(), "--prefs", prefs.string(), "--script",
                       writeScript(script).string()});
    }
};

struct LargeCase {
    const char* name;
    std::function<std::string()> text;
    int status;
    std::string line;  // a line the output holds
    friend void PrintTo(const LargeCase& c, std::ostream* os) { *os << c.name; }
};

class LargeSceneFile : public LargeScene, public ::testing::WithParamInterface<LargeCase> {};

TEST_P(LargeSceneFile, IsLoadedOrRefusedWithinTheCaps) {
    writeAssets(GetParam().text());
    Finished run = runToEnd(arguments("frames 2\n"), {}, folder, std::chrono::seconds(60));
    EXPECT_EQ(run.status, GetParam().status) << joined(run.lines) << run.errors;
    EXPECT_NE(std::find(run.lines.begin(), run.lines.end(), GetParam().line), run.lines.end())
        << joined(run.lines);
    EXPECT_LE(peakResidentKiBOfChildren(), kResidentCapKiB);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LargeSceneFile,
    ::testing::Values(
        LargeCase{
            "ReversedChainUnderManyRoots", [] { return reversedChainUnderManyRoots(800); }, 1,
            "error: scenes/big.json:/objects/20768: placed deeper than 32 levels of children"},
        LargeCase{"DeepestReversedChainUnderManyRoots",
                  [] { return reversedChainUnderManyRoots(32); }, 0, "trace: 2 quit"},
        LargeCase{"ParentsThatNeverResolve", parentsThatNeverResolve, 1,
                  "error: the first scene of the build list could not be loaded"},
        LargeCase{"NearTheObjectLimit", manyObjects, 0, "trace: 2 quit"}),
    [](const ::testing::TestParamInfo<LargeCase>& info) { return std::string(info.param.name); });

// The bytes the process has read so far.
std::uintmax_t bytesRead(pid_t pid) {
    std::ifstream io("/proc/" + std::to_string(pid) + "/io");
    std::string key;
    std::uintmax_t value = 0;
    while (io >> key >> value) {
        if (key == "rchar:") {
            return value;
        }
    }
    return 0;
}

TEST_F(LargeScene, ATerminationDuringTheLoadQuitsAsAPersonWould) {
    const std::uintmax_t size = writeAssets(manyObjects());
    ChildProcess run(arguments("wait 100000\n"), {}, folder);
    // Once the scene file has been read the load is under way: nothing read
    // before it comes near its size.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (bytesRead(run.pid()) < size && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_GE(bytesRead(run.pid()), size);
    run.signal(SIGTERM);
    ASSERT_TRUE(run.waitForClose(std::chrono::seconds(60)));
    EXPECT_EQ(run.wait(), 0) << joined(run.outputLines()) << run.errorText();
    EXPECT_EQ(run.outputLines(), (std::vector<std::string>{
                                     "info: scenes/big.json: not loaded, the program is quitting",
                                     "trace: 0 prefs-saved", "trace: 0 quit"}));
    EXPECT_LE(peakResidentKiBOfChildren(), kResidentCapKiB);
}

}  // namespace
}  // namespace beatpad::testing
