/*
 * Puts counting functions in front of SDL's allocator, once for the whole process, and leaves them
 * there. A cap sets its thread's budget, refused() charges each request to it, and the destructor
 * lifts it again. The state is per thread, so reached() must be asked on the thread that made the
 * cap.
 */
#include "platform/sdl/sdl_allocation_cap.h"

#include <SDL.h>

#include <limits>
#include <mutex>

namespace beatpad {
namespace {

constexpr std::size_t kUncapped = std::numeric_limits<std::size_t>::max();

thread_local std::size_t bytesLeft = kUncapped;
thread_local bool capReached = false;

// SDL's own functions, which do the work: blocks allocated before the cap's
// functions were put in place are freed by the same free.
SDL_malloc_func originalMalloc = nullptr;
SDL_calloc_func originalCalloc = nullptr;
SDL_realloc_func originalRealloc = nullptr;
SDL_free_func originalFree = nullptr;

// The first refusal sticks: with 100 bytes, a request for 60 passes, one for 50 fails, and then
// even one for 10 fails though 40 are left.
bool refused(std::size_t bytes) {
    if (bytesLeft == kUncapped) {
        return false;
    }
    if (capReached || bytes > bytesLeft) {
        capReached = true;
        return true;
    }
    bytesLeft -= bytes;
    return false;
}

void* SDLCALL cappedMalloc(std::size_t bytes) {
    return refused(bytes) ? nullptr : originalMalloc(bytes);
}

void* SDLCALL cappedCalloc(std::size_t count, std::size_t size) {
    // The product would wrap round to a small number here, so the largest size is charged instead,
    // which no set budget covers.
    if (size != 0 && count > kUncapped / size) {
        return refused(kUncapped) ? nullptr : originalCalloc(count, size);
    }
    return refused(count * size) ? nullptr : originalCalloc(count, size);
}

void* SDLCALL cappedRealloc(void* block, std::size_t bytes) {
    // The whole new size is charged, not the growth. A refused block stays valid at its old size.
    return refused(bytes) ? nullptr : originalRealloc(block, bytes);
}

void SDLCALL cappedFree(void* block) {
    originalFree(block);
}

void installCappedFunctions() {
    static std::once_flag installed;
    // A second run would store the capped functions as the originals, and each would then call
    // itself without end.
    std::call_once(installed, [] {
        SDL_GetMemoryFunctions(&originalMalloc, &originalCalloc, &originalRealloc, &originalFree);
        SDL_SetMemoryFunctions(cappedMalloc, cappedCalloc, cappedRealloc, cappedFree);
    });
}

}  // namespace

SdlAllocationCap::SdlAllocationCap(std::size_t bytes) {
    installCappedFunctions();
    bytesLeft = bytes;
    capReached = false;
}

SdlAllocationCap::~SdlAllocationCap() {
    bytesLeft = kUncapped;
}

bool SdlAllocationCap::reached() const {
    return capReached;
}

}  // namespace beatpad
