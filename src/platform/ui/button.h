#pragma once

#include <vector>

#include "platform/colour.h"
#include "platform/component.h"
#include "platform/key_code.h"
#include "platform/runtime_state.h"
#include "platform/ui/click_binding.h"

namespace beatpad {

class SpriteRenderer;

struct ButtonState {
    bool pressed_ = false;
    Colour releasedColour_;
    Colour pressedColour_;
};

// Makes its object clickable: the hit area is the sprite of the object's
// sprite renderer under its transform. A click (pointer down and up on the
// same button) runs the bindings in order; with fireOnPress they run when the
// pointer goes down instead, as an instrument's key sounds. One of its keys
// going down runs them too, when a pointer at the button's centre could press
// it. Only an enabled button with interactable set reacts; disabling the
// component is how code switches a button off. While held, the sprite is
// tinted darker.
class Button : public Component, private RuntimeState<ButtonState> {
  public:
    bool interactable = true;
    bool fireOnPress = false;
    std::vector<KeyCode> keys;
    std::vector<ClickBinding> bindings;

    bool reactsToPointer() const { return interactable && isActiveAndEnabled(); }
    SpriteRenderer* hitArea() const;

    bool pressed() const { return pressed_; }
    void setPressed(bool pressed);

    void onDisable() override;
};

}  // namespace beatpad
