#pragma once

#include <cstring>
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
    // A routine of no component: it runs until it returns or the scheduler
    // goes, and looks after the lifetimes of whatever it works on itself.
    RoutineRef startUnowned(Routine routine);
    // Ends every routine the component owns; they are never resumed again.
    // Inline for the common case of a component with none.
    void endAllOf(Component& owner) {
        if (owner.firstRoutine_ != Component::kNoRoutine) {
            endEveryRoutineOf(owner);
        }
    }
    bool isRunning(SlotId id) {
        const Record* record = records_.find(id);
        return record != nullptr && record->handle();
    }
    std::uint32_t runningCount() const {
        return records_.liveCount() - endedWaiting_ + static_cast<std::uint32_t>(standIns_);
    }
    // For a routine that does the work of several: it counts as many as it
    // stands for, by telling the change each time that number changes (its
    // own record counts as one).
    void countStandIns(std::int32_t change) { standIns_ += change; }
    // Whether the routine is the one to have begun waiting for the next fixed
    // step last, so that nothing waits between it and whatever waits next.
    bool waitsLastForFixedStep(SlotId id) const {
        return !fixedNext_.empty() && fixedNext_.back() == id.index && records_.find(id) != nullptr;
    }

    void resumeFixedStepWaiters();
    void resumeFrameWaiters();
    void resumeTimedWaiters(double gameTime);
    void resumeConditionWaiters();

    // Used by the awaiters.
    void waitFixedStep(SlotId id) { fixedNext_.push_back(id.index); }
    void waitFrame(SlotId id) { frameNext_.push_back(id.index); }
    void waitSeconds(SlotId id, float seconds);
    void waitCondition(SlotId id, Condition& condition) { conditions_.push_back({id, &condition}); }
    void waitRoutine(SlotId waiter, SlotId target);
    void finish(SlotId id);

  private:
    // One for each running routine, so kept to 12 bytes; a grid runs
    // thousands. The owner is kept in the routine's frame, the owner's
    // routines are chained one way, and the frame's address is stored
    // unaligned. A routine ended while it waits keeps its record, with no
    // frame, until its wait comes round and releases it: the wait lists can
    // then name records by slot alone.
    struct Record {
        Record(Routine::Handle handle, std::uint32_t next) : nextOfOwner(next) {
            setHandle(handle);
        }
        Routine::Handle handle() const {
            void* address;
            std::memcpy(&address, frame, sizeof address);
            return Routine::Handle::from_address(address);
        }
        void setHandle(Routine::Handle handle) {
            void* address = handle.address();
            std::memcpy(frame, &address, sizeof address);
        }
        std::uint32_t nextOfOwner;
        unsigned char frame[sizeof(void*)];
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
    void resume(std::uint32_t index);
    // Releases the record of a routine ended while it waited.
    bool releasedIfEnded(std::uint32_t index);
    void run(Routine::Handle handle, SlotId id);
    void unlink(std::uint32_t index, Component& owner);
    // The routines waiting for target, in the order they began to wait.
    std::vector<SlotId> takeWaitersOf(SlotId target);

    GameClock now_;
    SlotTable<Record> records_;
    std::uint32_t endedWaiting_ = 0;
    std::int32_t standIns_ = 0;
    // Every routine of a large grid waits here at once.
    SegmentedList<std::uint32_t> fixedNext_;
    SegmentedList<std::uint32_t> fixedNow_;
    SegmentedList<std::uint32_t> frameNext_;
    SegmentedList<std::uint32_t> frameNow_;
    std::vector<Timed> timed_;
    std::vector<Timed> timedKeep_;
    std::vector<Waiting> conditions_;
    std::vector<Waiting> conditionsKeep_;
    std::vector<RoutineWait> routineWaits_;
};

}  // namespace beatpad
