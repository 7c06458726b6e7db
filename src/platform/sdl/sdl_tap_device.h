#pragma once

#include <SDL.h>

#include <atomic>
#include <cstdint>
#include <vector>

#include "platform/back_end.h"

namespace beatpad {

class SdlAudioOutput;
class SdlVideo;

// A timer thread pushes a left-button press into SDL's queue and later its
// release; the mix monitor notes when the first audible sample leaves for the
// device.
class SdlTapDevice : public TapDevice {
  public:
    SdlTapDevice(SdlAudioOutput& audio, const SdlVideo& video);
    ~SdlTapDevice() override;
    SdlTapDevice(const SdlTapDevice&) = delete;
    SdlTapDevice& operator=(const SdlTapDevice&) = delete;

    double now() const override;
    void tap(glm::vec2 viewPoint, double delaySeconds, double holdSeconds,
             bool watchForSound) override;
    bool released() const override { return tap_.released; }
    double pressedAt() const override;
    std::optional<double> pressToSound() const override;

  private:
    struct Tap {
        Uint32 window = 0;
        int x = 0;
        int y = 0;
        std::atomic<std::uint64_t> pressedAt{0};
        std::atomic<bool> released{false};
    };

    static Uint32 press(Uint32 interval, void* tap);
    static Uint32 release(Uint32 interval, void* tap);

    SdlAudioOutput& audio_;
    const SdlVideo& video_;
    double frequency_;
    Tap tap_;
    std::vector<SDL_TimerID> timers_;
};

}  // namespace beatpad
