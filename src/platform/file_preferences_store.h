#pragma once

#include <filesystem>
#include <string_view>

#include "platform/tracked_preferences_store.h"

namespace beatpad {

// Preferences kept in a JSON file: one object of key -> integer, for example
// {"ADS": 3, "SoundIsMute": 1}.
//
// Loading (at construction): a missing file is an empty store. A file that cannot
// be read or does not hold such an object (truncated, NUL bytes, another JSON
// type, a non-integer value, an integer outside int) is renamed to NAME.corrupt
// (replacing an older one) with a warning, and the store starts empty. A leftover
// NAME.tmp from an interrupted save is ignored and removed.
//
// Saving writes nothing when nothing changed since the last load or save;
// otherwise it writes NAME.tmp in the same folder, flushes it to disk, renames it
// over NAME and flushes the folder, so that the file always holds either the old
// or the new complete contents. A failed save logs an error and keeps the values
// in memory (still unsaved, so the next save tries again).
//
// Not thread-safe; one store per file.
class FilePreferencesStore : public TrackedPreferencesStore {
  public:
    explicit FilePreferencesStore(std::filesystem::path path);
    FilePreferencesStore(const FilePreferencesStore&) = delete;
    FilePreferencesStore& operator=(const FilePreferencesStore&) = delete;

    void save() override;

    // Like save(); returns false (after logging an error) when the file could not
    // be written. Returns true when there was nothing to write.
    bool trySave();

    const std::filesystem::path& path() const { return path_; }
    // Where a corrupt file is moved and where a save writes first.
    std::filesystem::path corruptPath() const;
    std::filesystem::path temporaryPath() const;

  private:
    void load();
    void moveAsideCorrupt(std::string_view reason);

    std::filesystem::path path_;
};

}  // namespace beatpad
