#pragma once

namespace beatpad {

// The run-time state of a component, kept apart from its settings so that the
// component's copy, which a clone is made of, can be the default one: every
// setting is copied, and this starts afresh as in a new component. A
// component takes it as a private base, so its members keep their names:
//   struct ButtonState { bool pressed_ = false; };
//   class Button : public Component, private RuntimeState<ButtonState> { ... };
template <class State>
struct RuntimeState : State {
    RuntimeState() = default;
    RuntimeState(const RuntimeState&) : State() {}
    RuntimeState& operator=(const RuntimeState&) { return *this; }
};

}  // namespace beatpad
