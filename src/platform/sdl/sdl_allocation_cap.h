#pragma once

#include <cstddef>

namespace beatpad {

// While one is alive, SDL and its companion libraries may ask on this thread
// (SDL_malloc, SDL_calloc, SDL_realloc) for blocks that add up to the cap,
// counted whether or not they were freed since; past it every request is
// refused, as if memory had run out. A decoder that keeps a whole sound in
// memory (the mixer's, piece by piece) then stops near the cap, whatever the
// file's header claimed, instead of taking gigabytes and minutes first.
// Other threads (the audio callback) are not affected. Caps do not nest.
class SdlAllocationCap {
  public:
    explicit SdlAllocationCap(std::size_t bytes);
    ~SdlAllocationCap();
    SdlAllocationCap(const SdlAllocationCap&) = delete;
    SdlAllocationCap& operator=(const SdlAllocationCap&) = delete;

    // Whether a request was refused since the cap was made.
    bool reached() const;
};

}  // namespace beatpad
