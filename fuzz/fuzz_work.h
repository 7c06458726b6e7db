#pragma once

#include <filesystem>

namespace beatpad::fuzz {

// Ends the fuzzing process as a finding, saying what went wrong.
[[noreturn]] void fail(const char* what);

// A folder of this process's own (under TMPDIR; a tmpfs one makes fsyncs
// cheap), made at the first call and removed when the process exits
// normally; kept after a finding.
const std::filesystem::path& workFolder();

}  // namespace beatpad::fuzz
