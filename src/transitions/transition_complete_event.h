#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/atomic_shared_ptr.h"

namespace beatpad {

using TransitionCompleteHandler = std::function<void()>;

// Subscribers of the end of an uncovering. Subscribing and unsubscribing swap
// in a new immutable list by compare-and-swap, so they are safe from any
// thread; Raise calls the list it finds, on the thread that raises.
class TransitionCompleteEvent {
  public:
    using Token = std::uint64_t;

    TransitionCompleteEvent() = default;
    TransitionCompleteEvent(const TransitionCompleteEvent&) = delete;
    TransitionCompleteEvent& operator=(const TransitionCompleteEvent&) = delete;

    Token Subscribe(TransitionCompleteHandler handler);
    // An unknown token changes nothing.
    void Unsubscribe(Token token);
    void Raise() const;

  private:
    struct Subscriber {
        Token token;
        TransitionCompleteHandler handler;
    };
    using List = std::vector<Subscriber>;

    AtomicSharedPtr<const List> _subscribers{std::make_shared<const List>()};
    std::atomic<Token> _nextToken{1};
};

}  // namespace beatpad
