/*
 * Starts coroutines, files them under what they wait for and takes them up again when that comes.
 * run() notes in a thread-local which record it resumes, and an awaiter reads that note when the
 * coroutine suspends, to put the record on a wait list. The resume...Waiters functions go through
 * those lists. A routine ended while it waits loses its frame at once but keeps its record until
 * its list entry comes round, so a list entry is tested for a frame before it is run.
 */
#include "platform/routine_scheduler.h"

#include <string>
#include <utility>

#include "platform/component.h"
#include "platform/log.h"
#include "platform/time.h"

namespace beatpad {
namespace {

// The routine being run on this thread, and by which scheduler. A routine that
// starts or wakes another runs it inside its own step, so each run puts back
// what it found.
struct Running {
    RoutineScheduler* scheduler = nullptr;
    SlotId record;
};
thread_local Running tRunning;

// Names the owner, when the routine has one.
void logStopped(const Component* owner, const std::string& reason) {
    if (owner != nullptr) {
        log::error(owner->describe() + ": " + reason);
    } else {
        log::error("a routine of no component: " + reason);
    }
}

}  // namespace

void Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type>) noexcept {
    // finish() destroys the frame that this awaiter lives in, so nothing of the promise or the
    // awaiter may be touched after the call. The record is passed by value and survives that.
    tRunning.scheduler->finish(tRunning.record);
}

// Rethrows the current exception to sort it by type. Once this returns, the coroutine goes on to
// its final suspend, so a routine that threw is finished like one that returned and its waiters go
// on.
void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        logStopped(owner, e.what());
    } catch (...) {
        logStopped(owner, "a routine stopped on an unknown exception");
    }
}

bool RoutineRef::finished() const {
    // A default-made reference has no scheduler and counts as finished; awaiting it therefore does
    // not suspend and never reaches the null pointer in await_suspend.
    return scheduler_ == nullptr || !scheduler_->isRunning(id_);
}

void RoutineRef::await_suspend(Routine::Handle) const {
    scheduler_->waitRoutine(tRunning.record, id_);
}

void NextFixedStep::await_suspend(Routine::Handle) const {
    tRunning.scheduler->waitFixedStep(tRunning.record);
}

void NextFrame::await_suspend(Routine::Handle) const {
    tRunning.scheduler->waitFrame(tRunning.record);
}

void WaitSeconds::await_suspend(Routine::Handle) const {
    tRunning.scheduler->waitSeconds(tRunning.record, seconds);
}

void suspendOnCondition(Routine::Handle, Condition& condition) {
    tRunning.scheduler->waitCondition(tRunning.record, condition);
}

RoutineScheduler::~RoutineScheduler() {
    records_.forEach([](SlotId, Record& r) {
        if (Routine::Handle handle = r.handle()) {
            handle.destroy();
        }
    });
}

RoutineRef RoutineScheduler::start(Component& owner, Routine routine) {
    Routine::Handle handle = routine.release();
    // Set before the first run, because finish() and the error log read the owner from the
    // promise, and the routine may end within run().
    handle.promise().owner = &owner;
    // The new record becomes the head of the owner's chain: with 7 -> 3 there and a new index 5,
    // the chain is 5 -> 7 -> 3.
    SlotId id = records_.emplace(handle, owner.firstRoutine_);
    owner.firstRoutine_ = id.index;
    run(handle, id);
    return RoutineRef(this, id);
}

RoutineRef RoutineScheduler::startUnowned(Routine routine) {
    Routine::Handle handle = routine.release();
    SlotId id = records_.emplace(handle, Component::kNoRoutine);
    run(handle, id);
    return RoutineRef(this, id);
}

void RoutineScheduler::run(Routine::Handle handle, SlotId id) {
    // If A starts B, tRunning names B until B suspends or ends and then A again, so A's next wait
    // is filed for A.
    const Running outer = std::exchange(tRunning, Running{this, id});
    // The routine may finish in this call and its frame be gone, so handle is not used afterwards.
    handle.resume();
    tRunning = outer;
}

// A component runs few routines at once, so its chain is short to walk.
void RoutineScheduler::unlink(std::uint32_t index, Component& owner) {
    // The index must be in this owner's chain, or the walk below runs off its end. Taking 7 out of
    // 5 -> 7 -> 3 makes 3 the next of 5.
    const std::uint32_t next = records_.at(index).nextOfOwner;
    if (owner.firstRoutine_ == index) {
        owner.firstRoutine_ = next;
        return;
    }
    Record* before = &records_.at(owner.firstRoutine_);
    while (before->nextOfOwner != index) {
        before = &records_.at(before->nextOfOwner);
    }
    before->nextOfOwner = next;
}

std::vector<SlotId> RoutineScheduler::takeWaitersOf(SlotId target) {
    std::vector<SlotId> waiters;
    // Closes the gaps in place; kept never passes the entry being read. With targets A, B, A and A
    // asked for, B moves to place 0 and the size becomes 1.
    std::size_t kept = 0;
    for (const RoutineWait& wait : routineWaits_) {
        if (wait.target == target) {
            waiters.push_back(wait.waiter);
        } else {
            routineWaits_[kept++] = wait;
        }
    }
    routineWaits_.resize(kept);
    return waiters;
}

void RoutineScheduler::finish(SlotId id) {
    Record* record = records_.find(id);
    if (record == nullptr) {
        return;
    }
    Routine::Handle handle = record->handle();
    if (Component* owner = handle.promise().owner) {
        unlink(id.index, *owner);
    }
    // Released before the waiters run, so that they find this routine finished. The handle was
    // copied out first, as the record is gone from here on.
    records_.release(id);
    handle.destroy();
    if (!routineWaits_.empty()) {
        // The waiters are taken off routineWaits_ before the first is resumed, since a resumed
        // routine may file new waits there.
        for (SlotId waiter : takeWaitersOf(id)) {
            resume(waiter.index);
        }
    }
}

void RoutineScheduler::endEveryRoutineOf(Component& owner) {
    while (owner.firstRoutine_ != Component::kNoRoutine) {
        const SlotId id = records_.idAt(owner.firstRoutine_);
        Record& record = records_.at(id.index);
        // Whoever waited for an ended routine goes on at the next frame.
        if (!routineWaits_.empty()) {
            for (SlotId waiter : takeWaitersOf(id)) {
                frameNext_.push_back(waiter.index);
            }
        }
        // The chain is moved on and the record emptied before the frame is destroyed: destroying
        // it runs the destructors of the routine's locals, which then already see it as not
        // running.
        owner.firstRoutine_ = record.nextOfOwner;
        Routine::Handle handle = record.handle();
        record.setHandle({});
        ++endedWaiting_;
        handle.destroy();
    }
}

bool RoutineScheduler::releasedIfEnded(std::uint32_t index) {
    if (records_.at(index).handle()) {
        return false;
    }
    records_.release(records_.idAt(index));
    --endedWaiting_;
    return true;
}

void RoutineScheduler::resume(std::uint32_t index) {
    if (!releasedIfEnded(index)) {
        run(records_.at(index).handle(), records_.idAt(index));
    }
}

void RoutineScheduler::waitSeconds(SlotId id, float seconds) {
    // Kept as a moment, not a remaining time: 0.5 seconds asked for at 12.0 is due at 12.5.
    timed_.push_back({id, now_() + static_cast<double>(seconds)});
}

void RoutineScheduler::waitRoutine(SlotId waiter, SlotId target) {
    if (isRunning(target)) {
        routineWaits_.push_back({target, waiter});
    } else {
        frameNext_.push_back(waiter.index);
    }
}

void RoutineScheduler::resumeFixedStepWaiters() {
    // A routine that waits again while it is resumed lands on fixedNext_, so it runs once per step
    // instead of keeping this loop going.
    fixedNow_.swap(fixedNext_);
    fixedNow_.forEach([this](std::uint32_t index) { resume(index); });
    fixedNow_.clear();
}

void RoutineScheduler::resumeFrameWaiters() {
    frameNow_.swap(frameNext_);
    frameNow_.forEach([this](std::uint32_t index) { resume(index); });
    frameNow_.clear();
}

void RoutineScheduler::resumeTimedWaiters(double gameTime) {
    timedKeep_.swap(timed_);
    for (const Timed& t : timedKeep_) {
        // Asked before the due time, so the record of an ended routine is freed at the next pass
        // and not when its wait would have run out.
        if (releasedIfEnded(t.id.index)) {
            continue;
        }
        if (t.due <= gameTime + kTimeSlack) {
            resume(t.id.index);
        } else {
            timed_.push_back(t);
        }
    }
    timedKeep_.clear();
}

void RoutineScheduler::resumeConditionWaiters() {
    conditionsKeep_.swap(conditions_);
    for (const Waiting& w : conditionsKeep_) {
        // Must come before holds(): the condition lies in the routine's frame, which no longer
        // exists once the routine was ended.
        if (releasedIfEnded(w.id.index)) {
            continue;
        }
        bool holds = false;
        try {
            holds = w.condition->holds();
        } catch (const std::exception& e) {
            // Logged before finish(), which destroys the frame that the owner is read from. The
            // entry is not filed again.
            logStopped(records_.at(w.id.index).handle().promise().owner, e.what());
            finish(w.id);
            continue;
        }
        if (holds) {
            resume(w.id.index);
        } else {
            conditions_.push_back(w);
        }
    }
    conditionsKeep_.clear();
}

}  // namespace beatpad
