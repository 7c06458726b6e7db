/*
 * Changes copy the subscriber list, edit the copy and swap it in, starting over if another thread
 * swapped first; Raise takes no part in that.
 */
#include "transitions/transition_complete_event.h"

#include <algorithm>
#include <utility>

namespace beatpad {

TransitionCompleteEvent::Token TransitionCompleteEvent::Subscribe(
    TransitionCompleteHandler handler) {
    const Token token = _nextToken.fetch_add(1);
    std::shared_ptr<const List> current = _subscribers.load();
    std::shared_ptr<const List> next;
    do {
        auto extended = std::make_shared<List>(*current);
        // The handler is copied, not moved, since a failed swap runs the loop again and needs it.
        extended->push_back({token, handler});
        next = std::move(extended);
    } while (!_subscribers.compare_exchange_weak(current, next));
    return token;
}

void TransitionCompleteEvent::Unsubscribe(Token token) {
    std::shared_ptr<const List> current = _subscribers.load();
    std::shared_ptr<const List> next;
    do {
        auto reduced = std::make_shared<List>(*current);
        std::erase_if(*reduced, [token](const Subscriber& s) { return s.token == token; });
        // An equal size means no entry had the token, so no swap is needed.
        if (reduced->size() == current->size()) {
            return;
        }
        next = std::move(reduced);
    } while (!_subscribers.compare_exchange_weak(current, next));
}

void TransitionCompleteEvent::Raise() const {
    // This reference keeps the list alive while handlers subscribe or unsubscribe; such changes
    // count from the next Raise.
    const std::shared_ptr<const List> subscribers = _subscribers.load();
    for (const Subscriber& subscriber : *subscribers) {
        subscriber.handler();
    }
}

}  // namespace beatpad
