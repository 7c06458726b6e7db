#pragma once

#include <cstddef>
#include <exception>
#include <utility>

#include "platform/coroutine.h"
#include "platform/frame_pool.h"
#include "platform/slot_id.h"

namespace beatpad {

class Component;
class RoutineScheduler;

// A resumable routine: a coroutine owned by a component that the engine runs
// across frames. It suspends only at the waits below; its frame comes from the
// engine's pool. Only a scheduler resumes it, and the waits are filed for the
// routine that scheduler is running, so the frame keeps no note of either.
class Routine {
  public:
    struct promise_type {
        // Set by the scheduler that starts it. GCC pads the promise to 8
        // bytes in the frame anyway, so the frame does not grow for it.
        Component* owner = nullptr;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            void await_suspend(std::coroutine_handle<promise_type> h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        static void* operator new(std::size_t size) { return frame_pool::allocate(size); }
        static void operator delete(void* p, std::size_t size) { frame_pool::release(p, size); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (handle_) {
            handle_.destroy();
        }
    }
    Handle release() { return std::exchange(handle_, {}); }

  private:
    explicit Routine(Handle h) : handle_(h) {}
    Handle handle_;
};

// Names a started routine; tests as finished once it has ended or was ended
// with its owner.
class RoutineRef {
  public:
    RoutineRef() = default;
    RoutineRef(RoutineScheduler* scheduler, SlotId id) : scheduler_(scheduler), id_(id) {}
    bool finished() const;
    SlotId id() const { return id_; }

    // Waits until the routine has finished.
    bool await_ready() const { return finished(); }
    void await_suspend(Routine::Handle waiter) const;
    void await_resume() const {}

  private:
    RoutineScheduler* scheduler_ = nullptr;
    SlotId id_;
};

struct NextFixedStep {
    bool await_ready() const { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const {}
};

struct NextFrame {
    bool await_ready() const { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const {}
};

// Seconds of game time: a time scale of 0 holds the wait.
struct WaitSeconds {
    float seconds;
    bool await_ready() const { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const {}
};

class Condition {
  public:
    virtual bool holds() = 0;

  protected:
    ~Condition() = default;
};

// Checked once per frame after the frame handlers; the wait lives in the
// routine's frame, so no allocation is made for the predicate.
template <class Predicate>
struct WaitUntil final : Condition {
    explicit WaitUntil(Predicate p) : predicate(std::move(p)) {}
    Predicate predicate;
    bool holds() override { return predicate(); }
    bool await_ready() { return predicate(); }
    void await_suspend(Routine::Handle h);
    void await_resume() const {}
};

inline NextFixedStep nextFixedStep() {
    return {};
}
inline NextFrame nextFrame() {
    return {};
}
inline WaitSeconds waitSeconds(float seconds) {
    return {seconds};
}
template <class Predicate>
WaitUntil<Predicate> waitUntil(Predicate p) {
    return WaitUntil<Predicate>(std::move(p));
}

void suspendOnCondition(Routine::Handle h, Condition& condition);

template <class Predicate>
void WaitUntil<Predicate>::await_suspend(Routine::Handle h) {
    suspendOnCondition(h, *this);
}

}  // namespace beatpad
