#pragma once

namespace beatpad {

// While it exists, the signal that the program's terminal has gone (SIGHUP)
// no longer ends the process at once but is noted, so that the program can
// quit as a person would. A disposition other than the default (nohup's) is
// kept. One at a time.
class HangupSignal {
  public:
    HangupSignal();
    ~HangupSignal();
    HangupSignal(const HangupSignal&) = delete;
    HangupSignal& operator=(const HangupSignal&) = delete;

    // True once the signal has come.
    bool received() const;
};

}  // namespace beatpad
