#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/file_operations.h"
#include "platform/tracked_preferences_store.h"

namespace beatpad {

// Preferences kept in a JSON file: one object of key -> integer, for example
// {"ADS": 3, "SoundIsMute": 1}.
//
// Loading (at construction): a missing file is an empty store. A regular file
// that does not hold such an object (truncated, NUL bytes, another JSON type, a
// non-integer value, an integer outside int, a key given twice) is renamed to
// NAME.corrupt, or NAME.corrupt-1, -2, ... when that is taken, with a warning,
// and the store starts empty. When it cannot be moved aside, and for anything
// else there (a folder, a FIFO, a device, a file above kSmallFileLimit, a file
// that cannot be read), that is reported and the file is left exactly as it
// is: the store starts empty and never writes over it. Temporary files of
// saves that were killed are removed (only names of the pattern the store
// makes, never a user's NAME.tmp-notes); those of saves still running in
// other processes are left.
//
// Saving writes nothing when nothing changed since the last load or save;
// otherwise it reads the file again and lays the keys changed since over what
// it holds now, so that what another program saved in between stays (a missing
// or unreadable file is replaced by all of this store's values), and the store
// takes the merged values. It writes them to a temporary file of its own in
// the same folder, flushes it to disk, closes it, renames it over NAME and
// flushes the folder, so that the file always holds either the old or the new
// complete contents. The new file gets the old one's permissions; a read-only
// file is not saved over (an error says so). A symbolic link at NAME is
// followed: the file it leads to is replaced, in its own folder. A hard link
// is not: the save puts a new file at NAME, and another name of the old file
// keeps the old contents. What is written is laid out for reading, or compact
// when only that fits in kSmallFileLimit; preferences that do not fit even so
// are not saved. A failed save logs an error and keeps the values in memory
// (still unsaved, so the next save tries again).
//
// Not thread-safe; one store per file.
class FilePreferencesStore : public TrackedPreferencesStore {
  public:
    explicit FilePreferencesStore(std::filesystem::path path,
                                  FileOperations& files = platformFileOperations());
    FilePreferencesStore(const FilePreferencesStore&) = delete;
    FilePreferencesStore& operator=(const FilePreferencesStore&) = delete;

    void save() override;

    // Like save(); returns false (after logging an error) when the file could not
    // be written. Returns true when there was nothing to write.
    bool trySave();

    const std::filesystem::path& path() const { return path_; }
    // The file a save replaces: the path with its symbolic links followed.
    std::filesystem::path savedFile() const;
    // Where a corrupt file is moved: beside the file the path leads to, with a
    // number after the first.
    std::filesystem::path corruptPath(int number = 0) const;
    // Where the load moved a corrupt file; none when it did not.
    const std::optional<std::filesystem::path>& movedAside() const { return movedAside_; }
    // How many names a corrupt file is tried under before it is left in place.
    static constexpr int kCorruptNames = 100;
    // How the names of a save's temporary files begin.
    std::string temporaryPrefix() const;

  private:
    void load();
    void moveAsideCorrupt(std::string_view reason);
    // What the file holds now; this store's values when it holds nothing readable.
    Values storedNow() const;

    std::filesystem::path path_;
    FileOperations& files_;
    std::optional<std::filesystem::path> movedAside_;
    // Why the file there must not be written over; empty when it may be.
    std::string leftAlone_;
};

}  // namespace beatpad
