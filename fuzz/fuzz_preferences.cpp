// libFuzzer target for the preferences file: whatever bytes the file holds, the
// store loads without crashing (moving a bad file aside), and what it then saves
// loads back unchanged.
#include <stdlib.h>
#include <unistd.h>

#include <climits>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "fuzz_work.h"
#include "platform/file_preferences_store.h"
#include "platform/log.h"

namespace {

namespace fs = std::filesystem;

using beatpad::fuzz::fail;
using beatpad::fuzz::workFolder;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fs::path path = workFolder() / "prefs.json";
    std::error_code ignored;
    // A file or .corrupt copy left by an earlier input must not colour this one's checks. The
    // error code overloads report a failure without throwing.
    fs::remove(path, ignored);
    fs::remove_all(fs::path(path).concat(".corrupt"), ignored);
    beatpad::fuzz::writeInput(path, data, size);

    int warnings = 0;
    int errors = 0;
    beatpad::ScopedLogSink sink([&](beatpad::LogLevel level, std::string_view) {
        if (level == beatpad::LogLevel::Warning) {
            ++warnings;
        } else if (level == beatpad::LogLevel::Error) {
            ++errors;
        }
    });

    // Declared outside the block so the values outlive the first store, which is destroyed before
    // the file is read again.
    beatpad::FilePreferencesStore::Values saved;
    {
        beatpad::FilePreferencesStore store(path);
        // A bad file is moved aside and the store is empty; a good one stays.
        if (warnings > 0 && (!store.values().empty() || fs::exists(path))) {
            fail("a rejected file left values or stayed in place");
        }
        if (warnings == 0 && size > 0 && !fs::exists(path)) {
            fail("an accepted file disappeared");
        }
        for (const auto& [key, value] : store.values()) {
            // The fallback always differs from the stored value, 1 for a stored 0 and 0 for
            // anything else, so a getInt that merely returned its fallback is caught.
            if (!store.hasKey(key) || store.getInt(key, value == 0 ? 1 : 0) != value) {
                fail("getInt/hasKey disagree with the loaded values");
            }
        }
        const int ads = store.getInt("ADS", 0);
        (void)store.getInt("SoundIsMute", 0);
        (void)store.hasKey("ShowAD");
        // ADS always ends up different from what was loaded, so the save has a change to write: a
        // missing key becomes 1, and INT_MAX goes to INT_MIN because adding one would overflow.
        store.setInt("ADS", ads == INT_MAX ? INT_MIN : ads + 1);
        if (!store.trySave()) {
            fail("saving failed");
        }
        if (store.hasUnsavedChanges()) {
            fail("changes left unsaved after a successful save");
        }
        saved = store.values();
    }
    if (errors != 0) {
        fail("an error was logged");
    }

    // The sink counts for both stores, and a rejected input has already warned once, so only a
    // rise from here on counts against the reload.
    const int warningsBefore = warnings;
    beatpad::FilePreferencesStore reloaded(path);
    if (warnings != warningsBefore) {
        fail("the store rejected a file it wrote itself");
    }
    if (reloaded.values() != saved) {
        fail("the reloaded values differ from the saved ones");
    }
    return 0;
}
