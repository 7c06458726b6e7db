// The app run in this process over the null back end does what the spawned
// program does over SDL's: the same trace, line for line, for the same script.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app_run.h"
#include "support/in_process_app.h"

namespace beatpad::testing {
namespace {

// The tour without its shots, which only a back end that draws can take.
std::string tourWithoutShots() {
    std::istringstream tour(readFile(kShippedAssets / "scripts/tour.txt"));
    std::string text;
    for (std::string line; std::getline(tour, line);) {
        if (line.rfind("shot ", 0) != 0) {
            text += line + "\n";
        }
    }
    return text;
}

struct TwinCase {
    const char* name;
    std::string script;
};

class InProcessTwin : public AppTest, public ::testing::WithParamInterface<TwinCase> {};

TEST_P(InProcessTwin, TracesAsTheSpawnedProgramDoes) {
    const std::string& script = GetParam().script;
    AppRun spawned = runApp(script);
    Lines spawnedTrace;
    for (const std::string& line : spawned.finished.lines) {
        if (line.rfind("trace: ", 0) == 0) {
            spawnedTrace.push_back(line);
        }
    }
    InProcessRun inProcess = playInProcess(kShippedAssets, script);
    EXPECT_EQ(inProcess.status, 0);
    ASSERT_GT(spawnedTrace.size(), 20u);
    EXPECT_EQ(inProcess.trace, spawnedTrace);
}

INSTANTIATE_TEST_SUITE_P(
    Scripts, InProcessTwin,
    ::testing::Values(TwinCase{"Tour", tourWithoutShots()},
                      TwinCase{"RoomPadsAndPanel",
                               "wait 1.2\nclick Choose 3\nwait 1.5\nclick Pad Right\n"
                               "click Pad Left\nclick Setting Button\nwait 0.3\n"
                               "click Mute Button\nframes 2\nclick Back Button\nwait 1.2\n"
                               "click Menu Button\nframes 2\n"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace beatpad::testing
