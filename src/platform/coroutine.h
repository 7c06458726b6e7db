#pragma once

// The coroutine library, under the standard's names. Some standard libraries
// still ship it only as the Coroutines TS, in std::experimental; the compiler
// looks for its traits there, and the engine uses the names from std.
#if __has_include(<coroutine>)
#include <coroutine>
#else
#include <experimental/coroutine>

namespace std {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
}  // namespace std
#endif
