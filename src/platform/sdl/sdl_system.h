#pragma once

namespace beatpad {

// SDL and its image and font libraries, initialised for the lifetime of the
// object. Headless selects SDL's dummy video and audio drivers, so nothing
// needs a display or a sound card. Throws std::runtime_error with SDL's
// reason when video cannot start (for instance no display): a caller can
// then try again headless.
class SdlSystem {
  public:
    explicit SdlSystem(bool headless);
    ~SdlSystem();
    SdlSystem(const SdlSystem&) = delete;
    SdlSystem& operator=(const SdlSystem&) = delete;

    bool headless() const { return headless_; }

  private:
    bool headless_;
};

}  // namespace beatpad
