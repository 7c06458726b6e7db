#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/component.h"
#include "platform/routine.h"
#include "platform/segmented_list.h"
#include "platform/slot_table.h"

namespace beatpad {

// Owns the frames of running routines and the lists of what each waits for.
// Lists are swapped and keep their room, so steady waiting allocates nothing.
class RoutineScheduler {
  public:
    using GameClock = std::function<double()>;

    explicit RoutineScheduler(GameClock now) : now_(std::move(now)) {}
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    RoutineRef start(Component& owner, Routine routine);
    // Ends every routine the component owns; they are never resumed again.
    // Inline for the common case of a component with none.
    void endAllOf(Component& owner) {
        if (owner.firstRoutine_ != Component::kNoRoutine) {
            endEveryRoutineOf(owner);
        }
    }
    bool isRunning(SlotId id) { return records_.find(id) != nullptr; }
    std::uint32_t runningCount() const { return records_.liveCount(); }

    void resumeFixedStepWaiters();
    void resumeFrameWaiters();
    void resumeTimedWaiters(double gameTime);
    void resumeConditionWaiters();

    // Used by the awaiters.
    void waitFixedStep(SlotId id) { fixedNext_.push_back(id); }
    void waitFrame(SlotId id) { frameNext_.push_back(id); }
    void waitSeconds(SlotId id, float seconds);
    void waitCondition(SlotId id, Condition& condition) { conditions_.push_back({id, &condition}); }
    void waitRoutine(SlotId waiter, SlotId target);
    void finish(SlotId id);

  private:
    // One for each running routine, so kept small; a grid runs thousands.
    // The owner is kept in the routine's frame.
    struct Record {
        Routine::Handle handle;
        std::uint32_t previousOfOwner;
        std::uint32_t nextOfOwner;
    };
    // Few routines are waited for, so the waits are kept apart from the records.
    struct RoutineWait {
        SlotId target;
        SlotId waiter;
    };
    struct Timed {
        SlotId id;
        double due;
    };
    struct Waiting {
        SlotId id;
        Condition* condition;
    };

    void endEveryRoutineOf(Component& owner);
    void resume(SlotId id);
    void run(Routine::Handle handle, SlotId id);
    void unlink(Record& record);
    // The routines waiting for target, in the order they began to wait.
    std::vector<SlotId> takeWaitersOf(SlotId target);

    GameClock now_;
    SlotTable<Record> records_;
    // Every routine of a large grid waits here at once.
    SegmentedList<SlotId> fixedNext_;
    SegmentedList<SlotId> fixedNow_;
    SegmentedList<SlotId> frameNext_;
    SegmentedList<SlotId> frameNow_;
    std::vector<Timed> timed_;
    std::vector<Timed> timedKeep_;
    std::vector<Waiting> conditions_;
    std::vector<Waiting> conditionsKeep_;
    std::vector<RoutineWait> routineWaits_;
};

}  // namespace beatpad
