#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/scene_object.h"

namespace beatpad::testing {

// Writes "NAME:handler" into a shared journal for every handler the engine
// calls, and runs an optional action inside a chosen handler.
class RecordingComponent : public Component {
  public:
    std::vector<std::string>* journal = nullptr;
    std::string label;
    std::string actOn;  // handler name in which to run action
    std::function<void(RecordingComponent&)> action;

    void onCreate() override { record("create"); }
    void onEnable() override { record("enable"); }
    void onStart() override { record("start"); }
    void onFrame() override { record("frame"); }
    void onFixedStep() override { record("fixed"); }
    void onDisable() override { record("disable"); }
    void onDestroy() override { record("destroy"); }
    void onApplicationQuit() override { record("quit"); }

  private:
    void record(const std::string& handler) {
        if (journal != nullptr) {
            journal->push_back(label + ":" + handler);
        }
        if (handler == actOn && action) {
            auto run = action;
            run(*this);
        }
    }
};

}  // namespace beatpad::testing
