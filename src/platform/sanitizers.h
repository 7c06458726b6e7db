#pragma once

namespace beatpad {

// Under AddressSanitizer the engine's pools hand every block to the system
// heap, so a use after release is reported instead of landing in a recycled
// block.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kAddressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool kAddressSanitizer = true;
#else
inline constexpr bool kAddressSanitizer = false;
#endif
#else
inline constexpr bool kAddressSanitizer = false;
#endif

}  // namespace beatpad
