#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>

namespace beatpad::fuzz {

// Ends the fuzzing process as a finding, saying what went wrong.
[[noreturn]] void fail(const char* what);

// A folder of this process's own (under TMPDIR; a tmpfs one makes fsyncs
// cheap), made at the first call and removed when the process exits
// normally; kept after a finding.
const std::filesystem::path& workFolder();

// Writes the fuzzer's input to path, replacing what was there; a failure to
// write is a finding.
void writeInput(const std::filesystem::path& path, const std::uint8_t* data, std::size_t size);

}  // namespace beatpad::fuzz
