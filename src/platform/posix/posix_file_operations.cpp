/*
 * Reads whole files up to a size limit and provides the steps of a save: create a locked
 * temporary, write, flush, close, rename over the target, flush the folder. PosixFileOperations
 * keeps the lock descriptors in locks_ from createTemporary until rename or remove, so a save has
 * to end in one of these. removeStaleTemporaries tries the same locks to tell leftovers from
 * running saves. openOutputFile stands apart: it opens a stream that writes its file in place.
 */
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <stdio.h>

#include <cerrno>
#include <chrono>
#include <map>
#include <random>
#include <string>

#include "platform/posix/posix_file_operations.h"

namespace beatpad {
namespace {

namespace fs = std::filesystem;

// Call it straight after the failing call, as a later one may overwrite errno.
std::error_code lastError() {
    return {errno, std::system_category()};
}

// Whole MiB are shortened: 8388608 gives "8 MiB", 1500000 gives "1500000 bytes".
std::string sizeText(std::size_t bytes) {
    constexpr std::size_t kMiB = std::size_t{1} << 20;
    return bytes % kMiB == 0 ? std::to_string(bytes / kMiB) + " MiB"
                             : std::to_string(bytes) + " bytes";
}

// Callers have ruled out a regular file, which would come out as "something".
const char* kindOf(mode_t mode) {
    if (S_ISDIR(mode)) {
        return "a folder";
    }
    if (S_ISFIFO(mode)) {
        return "a FIFO";
    }
    if (S_ISCHR(mode)) {
        return "a character device";
    }
    if (S_ISBLK(mode)) {
        return "a block device";
    }
    if (S_ISSOCK(mode)) {
        return "a socket";
    }
    return "something";
}

FileRead outcome(FileRead::Outcome outcome, std::string why, std::error_code error = {}) {
    FileRead result;
    result.outcome = outcome;
    result.why = std::move(why);
    result.error = error;
    return result;
}

// ENOTDIR means that a parent in the path is no folder, so the file is as absent as with ENOENT.
// Other errors, such as a denied permission, are Failed.
FileRead openingFailed(std::error_code error) {
    if (error == std::errc::no_such_file_or_directory || error == std::errc::not_a_directory) {
        return outcome(FileRead::Outcome::Missing, error.message(), error);
    }
    return outcome(FileRead::Outcome::Failed, error.message(), error);
}

std::error_code syncRetrying(int fd) {
    while (::fsync(fd) != 0) {
        if (errno != EINTR) {
            return lastError();
        }
    }
    return {};
}

// A save holds an exclusive lock on its temporary file from its creation until
// it is renamed or removed; a file nobody holds a lock on was left by a save
// that died. The lock is kept on a second descriptor of the same open file, so
// that closing the written file (and learning of a late write error) does not
// end it.
class PosixFileOperations final : public FileOperations {
  public:
    // The same refusal() is applied twice: here by name, and in readOpen to the descriptor, since
    // the name may lead elsewhere by then.
    FileRead read(const fs::path& file, std::size_t limit) override {
        struct stat info {};
        // Looked at before opening: opening a device or a FIFO can block or act.
        if (::stat(file.c_str(), &info) != 0) {
            return openingFailed(lastError());
        }
        if (FileRead refused = refusal(info, limit); refused.outcome != FileRead::Outcome::Read) {
            return refused;
        }
        // Non-blocking, in case a FIFO was put there since.
        int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
        if (fd < 0) {
            return openingFailed(lastError());
        }
        FileRead result = readOpen(fd, limit);
        ::close(fd);
        return result;
    }

    std::error_code createFolders(const fs::path& folder) override {
        std::error_code error;
        fs::create_directories(folder, error);
        return error;
    }

    // Tries up to 100 names, then gives file_exists. On success the caller has created.handle to
    // close, while the lock descriptor stays in locks_.
    std::error_code createTemporary(const fs::path& folder, std::string_view prefix,
                                    TemporaryFile& created) override {
        for (int attempt = 0; attempt < 100; ++attempt) {
            fs::path file =
                folder / (std::string(prefix) + randomPart() + std::string(kTemporarySuffix));
            // O_EXCL claims the name in one step: anything already there, even a link, gives
            // EEXIST and leads to another name.
            int fd =
                ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0644);
            if (fd < 0) {
                if (errno == EEXIST) {
                    continue;
                }
                return lastError();
            }
            // Close-on-exec matters here: a started program that inherited the duplicate would
            // keep the lock held.
            int lock = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
            if (lock < 0) {
                std::error_code error = lastError();
                ::close(fd);
                ::unlink(file.c_str());
                return error;
            }
            // Where the file system has no locks, nothing is ever found stale.
            lockRetrying(lock, LOCK_EX);
            struct stat info {};
            // A link count of 0 means the name was already removed, so whatever was written here
            // could no longer be renamed into place.
            if (::fstat(fd, &info) == 0 && info.st_nlink == 0) {
                // Taken for stale between its creation and the lock: another name.
                ::close(lock);
                ::close(fd);
                continue;
            }
            // The key is the path as spelled here; rename() and remove() find the lock only under
            // the same spelling.
            locks_[file.native()] = lock;
            created = {fd, file};
            return {};
        }
        return std::make_error_code(std::errc::file_exists);
    }

    // The rename puts a new file in place of the old, so the old permissions are copied first.
    // Without an original the creation mode stays. The mask drops the file type: 0100600 becomes
    // 0600.
    std::error_code keepMode(const fs::path& original, const TemporaryFile& file) override {
        struct stat info {};
        if (::stat(original.c_str(), &info) != 0) {
            return errno == ENOENT ? std::error_code() : lastError();
        }
        if (::fchmod(file.handle, info.st_mode & 07777) != 0) {
            return lastError();
        }
        return {};
    }

    // The system may take fewer bytes than offered: if 4 of 10 are taken, the other 6 go in the
    // next round. After an error the file may hold part of the bytes.
    std::error_code write(const TemporaryFile& file, std::string_view bytes) override {
        while (!bytes.empty()) {
            ssize_t n = ::write(file.handle, bytes.data(), bytes.size());
            if (n < 0) {
                if (errno == EINTR) {
                    continue;
                }
                return lastError();
            }
            bytes.remove_prefix(static_cast<std::size_t>(n));
        }
        return {};
    }

    // Belongs before rename(), or a power cut could leave the final name on a file whose bytes
    // never reached the disk.
    std::error_code flush(const TemporaryFile& file) override { return syncRetrying(file.handle); }

    // Not to be retried: the number may already belong to another file. The duplicate still holds
    // the lock.
    std::error_code close(const TemporaryFile& file) override {
        // After EINTR the descriptor is closed all the same on Linux.
        if (::close(file.handle) != 0 && errno != EINTR) {
            return lastError();
        }
        return {};
    }

    // Replaces the target in one step, so readers find either the old file or the new one. After a
    // failure the temporary is still there and locked, for remove() to clear.
    std::error_code rename(const fs::path& from, const fs::path& to) override {
        if (::rename(from.c_str(), to.c_str()) != 0) {
            return lastError();
        }
        unlock(from);
        return {};
    }

    // The fallback below is for a file system without the flag (EINVAL) or a kernel without the
    // call (ENOSYS); other errors, such as EEXIST for a taken name, are final.
    std::error_code renameWithoutReplacing(const fs::path& from, const fs::path& to) override {
#ifdef RENAME_NOREPLACE
        if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) {
            return {};
        }
        if (errno != EINVAL && errno != ENOSYS) {
            return lastError();
        }
#endif
        // A second name fails where one exists; then the first goes.
        if (::link(from.c_str(), to.c_str()) != 0) {
            return lastError();
        }
        // If the old name cannot go, the new one is withdrawn, so that a reported failure does not
        // leave both.
        if (::unlink(from.c_str()) != 0) {
            std::error_code error = lastError();
            ::unlink(to.c_str());
            return error;
        }
        return {};
    }

    // A rename changes the folder's entries, so the folder itself has to be flushed for the new
    // name to outlast a power cut.
    std::error_code flushFolder(const fs::path& folder) override {
        int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0) {
            return lastError();
        }
        std::error_code error = syncRetrying(fd);
        ::close(fd);
        // Some file systems cannot flush a folder; the rename has happened all the same.
        if (error == std::errc::invalid_argument || error == std::errc::not_supported) {
            return {};
        }
        return error;
    }

    // The error is stored before unlock(), whose close may change errno. The lock goes even if the
    // file could not be removed, which lets a later cleanup try again.
    std::error_code remove(const fs::path& file) override {
        std::error_code error;
        if (::unlink(file.c_str()) != 0) {
            error = lastError();
        }
        unlock(file);
        return error;
    }

    // A folder that cannot be opened gives an empty iteration and no report.
    void removeStaleTemporaries(const fs::path& folder, std::string_view prefix) override {
        std::error_code error;
        for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
            if (isTemporaryName(entry.path().filename().native(), prefix)) {
                removeIfStale(entry.path());
            }
        }
    }

  private:
    // The outcome Read means no objection. A size equal to the limit passes: with a limit of 100,
    // 101 bytes are TooLarge.
    static FileRead refusal(const struct stat& info, std::size_t limit) {
        if (!S_ISREG(info.st_mode)) {
            return outcome(FileRead::Outcome::NotAFile, kindOf(info.st_mode));
        }
        if (static_cast<std::uintmax_t>(info.st_size) > limit) {
            return outcome(FileRead::Outcome::TooLarge, sizeText(limit));
        }
        return outcome(FileRead::Outcome::Read, {});
    }

    // Leaves fd for the caller to close. The size found here only sets the reservation; the loop
    // reads on until the end of the file.
    static FileRead readOpen(int fd, std::size_t limit) {
        struct stat info {};
        if (::fstat(fd, &info) != 0) {
            std::error_code error = lastError();
            return outcome(FileRead::Outcome::Failed, error.message(), error);
        }
        if (FileRead refused = refusal(info, limit); refused.outcome != FileRead::Outcome::Read) {
            return refused;
        }
        FileRead result = outcome(FileRead::Outcome::Read, {});
        result.text.reserve(static_cast<std::size_t>(info.st_size));
        char buffer[8192];
        // Up to one byte past the limit, which tells a file that grew meanwhile.
        while (result.text.size() <= limit) {
            // A text of exactly limit bytes comes round once more and has to read 0 here to
            // succeed.
            ssize_t n = ::read(fd, buffer, sizeof buffer);
            if (n > 0) {
                result.text.append(buffer, static_cast<std::size_t>(n));
            } else if (n == 0) {
                return result;
            } else if (errno != EINTR) {
                std::error_code error = lastError();
                return outcome(FileRead::Outcome::Failed, error.message(), error);
            }
        }
        return outcome(FileRead::Outcome::TooLarge, sizeText(limit));
    }

    // Errors other than EINTR are dropped, and the caller goes on without the lock.
    static void lockRetrying(int fd, int operation) {
        while (::flock(fd, operation) != 0 && errno == EINTR) {
        }
    }

    // LOCK_NB fails at once on a file that a running save holds, even one of this process, because
    // flock tells separate opens apart. Device and inode then show whether the name still leads to
    // the locked file.
    static void removeIfStale(const fs::path& file) {
        int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY);
        if (fd < 0) {
            return;
        }
        struct stat opened {};
        struct stat named {};
        // Still the file of that name once locked: not renamed into place meanwhile.
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd, &opened) == 0 &&
            S_ISREG(opened.st_mode) && ::lstat(file.c_str(), &named) == 0 &&
            named.st_dev == opened.st_dev && named.st_ino == opened.st_ino) {
            ::unlink(file.c_str());
        }
        ::close(fd);
    }

    // Closing the duplicate ends the lock once the written descriptor is closed too. Paths without
    // an entry are ignored, so files that were never temporaries can be renamed and removed as
    // well.
    void unlock(const fs::path& file) {
        if (auto it = locks_.find(file.native()); it != locks_.end()) {
            ::close(it->second);
            locks_.erase(it);
        }
    }

    std::string randomPart() {
        std::string part(kRandomLength, ' ');
        for (char& c : part) {
            c = kLetters[random_() % kLetters.size()];
        }
        return part;
    }

    // Accepts just the names createTemporary builds. With the prefix "a.",
    // "a.0k3f9x2b.beatpad-save" matches, but a capital letter among the eight would not.
    static bool isTemporaryName(std::string_view name, std::string_view prefix) {
        if (name.size() != prefix.size() + kRandomLength + kTemporarySuffix.size() ||
            !name.starts_with(prefix) || !name.ends_with(kTemporarySuffix)) {
            return false;
        }
        std::string_view random = name.substr(prefix.size(), kRandomLength);
        return random.find_first_not_of(kLetters) == std::string_view::npos;
    }

    // Names are both built and recognised from these three constants; after a change, leftovers
    // with the former pattern are no longer found.
    static constexpr std::string_view kLetters = "abcdefghijklmnopqrstuvwxyz0123456789";
    static constexpr std::size_t kRandomLength = 8;
    static constexpr std::string_view kTemporarySuffix = ".beatpad-save";

    // Time and process id are mixed in so that processes differ even where random_device repeats
    // itself.
    std::mt19937_64 random_{
        std::random_device{}() ^
        static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
        static_cast<std::uint64_t>(::getpid())};
    std::map<std::string, int> locks_;
};

}  // namespace

// The file is emptied only once the open descriptor is known to be a regular file. On success the
// caller has the stream to close.
OutputFile openOutputFile(const fs::path& file) {
    OutputFile result;
    auto refuse = [&](mode_t mode) {
        result.problem = std::string("is ") + kindOf(mode) + ", not a regular file";
        return result;
    };
    // The message is built before the close, which may change errno.
    auto failed = [&](int fd) {
        result.problem = "cannot be written: " + lastError().message();
        if (fd >= 0) {
            ::close(fd);
        }
        return result;
    };
    struct stat info {};
    // A failing stat is passed over, as the file may not exist yet and open creates it.
    if (::stat(file.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) {
        return refuse(info.st_mode);
    }
    // Non-blocking and not emptied yet, in case something else was put there since.
    int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0666);
    if (fd < 0) {
        return failed(fd);
    }
    if (::fstat(fd, &info) != 0) {
        return failed(fd);
    }
    if (!S_ISREG(info.st_mode)) {
        ::close(fd);
        return refuse(info.st_mode);
    }
    // Setting the flags to 0 clears O_NONBLOCK, which was needed only for the open.
    if (::ftruncate(fd, 0) != 0 || ::fcntl(fd, F_SETFL, 0) != 0) {
        return failed(fd);
    }
    result.file = ::fdopen(fd, "wb");
    if (result.file == nullptr) {
        return failed(fd);
    }
    return result;
}

// One instance serves the process, so its callers share locks_.
FileOperations& posixFileOperations() {
    static PosixFileOperations operations;
    return operations;
}

}  // namespace beatpad
