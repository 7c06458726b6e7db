#pragma once

#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace beatpad {

// Far above any real preferences file or script.
inline constexpr std::size_t kSmallFileLimit = std::size_t{1} << 20;
// Far above any real scene or project document.
inline constexpr std::size_t kDocumentFileLimit = std::size_t{16} << 20;
// Far above any picture, sound or font the app ships.
inline constexpr std::size_t kAssetFileLimit = std::size_t{64} << 20;

// What reading a file gave: its bytes, or why there are none.
struct FileRead {
    enum class Outcome {
        Read,
        Missing,   // nothing at the path, or a folder on the way is a file
        NotAFile,  // a folder, a FIFO, a device or a socket: left unopened
        TooLarge,  // a regular file above the limit: left unread
        Failed,    // permission denied, an I/O error, ...
    };

    Outcome outcome = Outcome::Missing;
    std::string text;
    // For NotAFile what is there ("a folder"); for TooLarge the limit; for
    // Missing and Failed the system's message.
    std::string why;
    std::error_code error;

    bool read() const { return outcome == Outcome::Read; }
    // "is a FIFO, not a regular file", "cannot be read: Permission denied", ...
    std::string problem() const;
};

// A file being written by a save, open under a name no other process uses.
struct TemporaryFile {
    int handle = -1;
    std::filesystem::path path;
};

// The file system calls behind reading documents and saving a file
// atomically, so that a platform can supply its own and tests can watch and
// fail each step. One implementation per platform, chosen at build time.
class FileOperations {
  public:
    virtual ~FileOperations() = default;

    // Reads a regular file of at most `limit` bytes, following symbolic links.
    // Anything else is reported without being opened or read.
    virtual FileRead read(const std::filesystem::path& file, std::size_t limit) = 0;

    virtual std::error_code createFolders(const std::filesystem::path& folder) = 0;
    // A new, empty file in `folder` named `prefix`, a random part and a
    // suffix of its own (see removeStaleTemporaries). Until it is renamed or
    // removed, removeStaleTemporaries in any process leaves it.
    virtual std::error_code createTemporary(const std::filesystem::path& folder,
                                            std::string_view prefix, TemporaryFile& created) = 0;
    // Gives the file the permissions of `original`, when there is a file
    // there, so that replacing it keeps them.
    virtual std::error_code keepMode(const std::filesystem::path& original,
                                     const TemporaryFile& file) = 0;
    virtual std::error_code write(const TemporaryFile& file, std::string_view bytes) = 0;
    // Waits until what was written is on the disk.
    virtual std::error_code flush(const TemporaryFile& file) = 0;
    virtual std::error_code close(const TemporaryFile& file) = 0;
    // Replaces `to` in one step.
    virtual std::error_code rename(const std::filesystem::path& from,
                                   const std::filesystem::path& to) = 0;
    // Renames `from` to `to` only while nothing is at `to` (a file, a folder,
    // a link): std::errc::file_exists otherwise.
    virtual std::error_code renameWithoutReplacing(const std::filesystem::path& from,
                                                   const std::filesystem::path& to) = 0;
    // Waits until the folder's entries (a rename into it) are on the disk.
    virtual std::error_code flushFolder(const std::filesystem::path& folder) = 0;
    virtual std::error_code remove(const std::filesystem::path& file) = 0;
    // Removes the files in `folder` that createTemporary made with `prefix`
    // (the whole name has its pattern, which no person would choose) and that
    // no process is writing: those left by a save that was killed.
    virtual void removeStaleTemporaries(const std::filesystem::path& folder,
                                        std::string_view prefix) = 0;
};

// A file opened for writing from its start, or why it was not.
struct OutputFile {
    std::FILE* file = nullptr;  // the caller closes it
    std::string problem;        // "is a FIFO, not a regular file", "cannot be written: ..."
};

// Opens a regular file for writing, creating it or emptying what it held.
// Anything else at the path (a folder, a FIFO, a device) is refused without
// being written, and a FIFO without being waited on.
OutputFile openOutputFile(const std::filesystem::path& file);

// This platform's file operations.
FileOperations& platformFileOperations();

// platformFileOperations().read(file, limit).
FileRead readRegularFile(const std::filesystem::path& file, std::size_t limit);

}  // namespace beatpad
