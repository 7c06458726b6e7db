/*
 * Gives fuzz targets a scratch folder, a way to put their input there as a file, and one exit for
 * failures. Setup and write errors end in fail() too.
 */
#include "fuzz_work.h"

#include <stdlib.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <system_error>

namespace beatpad::fuzz {
namespace {

namespace fs = std::filesystem;

struct WorkFolder {
    fs::path path;
    WorkFolder() {
        std::string pattern = (fs::temp_directory_path() / "beatpad-fuzz-XXXXXX").string();
        // mkdtemp replaces the X characters in place, so pattern holds the real folder name
        // afterwards.
        if (::mkdtemp(pattern.data()) == nullptr) {
            fail("cannot create a temporary folder");
        }
        path = pattern;
    }
    ~WorkFolder() {
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }
};

}  // namespace

void fail(const char* what) {
    std::fprintf(stderr, "fuzz finding: %s\n", what);
    // abort() skips static destructors, which is why the folder outlives a finding.
    std::abort();
}

const fs::path& workFolder() {
    static const WorkFolder folder;
    return folder.path;
}

void writeInput(const fs::path& path, const std::uint8_t* data, std::size_t size) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) {
        fail("cannot create the input file");
    }
    if (size > 0 && std::fwrite(data, 1, size, file) != size) {
        fail("cannot write the input file");
    }
    // Buffered bytes may reach the disk only here, so a full disk can show up at close.
    if (std::fclose(file) != 0) {
        fail("cannot close the input file");
    }
}

}  // namespace beatpad::fuzz
