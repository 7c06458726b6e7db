#include "platform/file_preferences_store.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <optional>
#include <system_error>
#include <utility>

#include "platform/log.h"

namespace beatpad {
namespace {

using nlohmann::json;

std::string errnoText(int error) {
    return std::error_code(error, std::system_category()).message();
}

std::string quoted(const std::filesystem::path& path) {
    // Built by appending: GCC 12 at -O3 gives a false -Wrestrict for "'" + s + "'".
    std::string text;
    text.reserve(path.native().size() + 2);
    text.append(1, '\'').append(path.native()).append(1, '\'');
    return text;
}

// Reads the whole file. Returns the errno of the failure, or 0.
int readWholeFile(const std::filesystem::path& path, std::string& out) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return errno;
    }
    struct stat info {};
    if (::fstat(fd, &info) == 0 && info.st_size > 0) {
        out.reserve(static_cast<std::size_t>(info.st_size));
    }
    char buffer[8192];
    int result = 0;
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n > 0) {
            out.append(buffer, static_cast<std::size_t>(n));
        } else if (n == 0) {
            break;
        } else if (errno != EINTR) {
            result = errno;
            break;
        }
    }
    ::close(fd);
    return result;
}

// Parses the file's text into values; on failure returns why, and leaves `out` empty.
std::optional<std::string> parseValues(const std::string& text, FilePreferencesStore::Values& out) {
    // JSON text never holds a raw NUL byte, but the parser takes one for the end of
    // its input and would accept a valid object followed by NULs and anything else.
    if (text.find('\0') != std::string::npos) {
        return std::string("contains NUL bytes");
    }
    try {
        json document = json::parse(text);
        if (!document.is_object()) {
            return std::string("not a JSON object but ") + document.type_name();
        }
        for (const auto& [key, value] : document.items()) {
            bool inRange = false;
            int number = 0;
            if (value.is_number_unsigned()) {
                auto v = value.get<std::uint64_t>();
                inRange = v <= static_cast<std::uint64_t>(INT_MAX);
                number = inRange ? static_cast<int>(v) : 0;
            } else if (value.is_number_integer()) {
                auto v = value.get<std::int64_t>();
                inRange = v >= INT_MIN && v <= INT_MAX;
                number = inRange ? static_cast<int>(v) : 0;
            } else {
                out.clear();
                return "the value of \"" + key + "\" is " + value.type_name() + ", not an integer";
            }
            if (!inRange) {
                out.clear();
                return "the value of \"" + key + "\" is out of range: " + value.dump();
            }
            out.insert_or_assign(key, number);
        }
    } catch (const json::exception& e) {
        out.clear();
        return std::string(e.what());
    }
    return std::nullopt;
}

// Writes all of `text` to `fd`. Returns the errno of the failure, or 0.
int writeAll(int fd, const std::string& text) {
    const char* data = text.data();
    std::size_t left = text.size();
    while (left > 0) {
        ssize_t n = ::write(fd, data, left);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return errno;
        }
        data += n;
        left -= static_cast<std::size_t>(n);
    }
    return 0;
}

int fsyncRetrying(int fd) {
    while (::fsync(fd) != 0) {
        if (errno != EINTR) {
            return errno;
        }
    }
    return 0;
}

}  // namespace

FilePreferencesStore::FilePreferencesStore(std::filesystem::path path) : path_(std::move(path)) {
    load();
}

std::filesystem::path FilePreferencesStore::corruptPath() const {
    std::filesystem::path p = path_;
    p += ".corrupt";
    return p;
}

std::filesystem::path FilePreferencesStore::temporaryPath() const {
    std::filesystem::path p = path_;
    p += ".tmp";
    return p;
}

void FilePreferencesStore::load() {
    replaceWithSaved({});

    // A temporary file left by an interrupted save never replaced the real file;
    // the real file still holds the previous complete contents.
    std::error_code ignored;
    std::filesystem::remove(temporaryPath(), ignored);

    std::string text;
    if (int error = readWholeFile(path_, text); error != 0) {
        if (error == ENOENT || error == ENOTDIR) {
            return;  // No file there (yet): empty preferences.
        }
        moveAsideCorrupt("cannot be read: " + errnoText(error));
        return;
    }
    Values parsed;
    if (auto problem = parseValues(text, parsed)) {
        moveAsideCorrupt(*problem);
        return;
    }
    replaceWithSaved(std::move(parsed));
}

void FilePreferencesStore::moveAsideCorrupt(std::string_view reason) {
    const std::filesystem::path aside = corruptPath();
    // rename() replaces an older NAME.corrupt in one step.
    if (std::rename(path_.c_str(), aside.c_str()) == 0) {
        log::warning("preferences file " + quoted(path_) + " is unreadable (" +
                     std::string(reason) + "); moved it aside to " + quoted(aside) +
                     " and starting with empty preferences");
    } else {
        int error = errno;
        log::warning("preferences file " + quoted(path_) + " is unreadable (" +
                     std::string(reason) + ") and could not be moved aside to " + quoted(aside) +
                     ": " + errnoText(error) + "; starting with empty preferences");
    }
}

void FilePreferencesStore::save() {
    trySave();
}

bool FilePreferencesStore::trySave() {
    if (!hasUnsavedChanges()) {
        return true;
    }
    const std::string failure = "could not save preferences to " + quoted(path_) + ": ";

    std::string text;
    try {
        json document = json::object();
        for (const auto& [key, value] : values()) {
            document[key] = value;
        }
        text = document.dump(2);
        text += '\n';
    } catch (const json::exception& e) {
        // For instance a key that is not valid UTF-8.
        log::error(failure + e.what());
        return false;
    }

    const std::filesystem::path folder = path_.parent_path();
    if (!folder.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(folder, ec);
        if (ec) {
            log::error(failure + "cannot create folder " + quoted(folder) + ": " + ec.message());
            return false;
        }
    }

    const std::filesystem::path temporary = temporaryPath();
    auto fail = [&](const char* operation, const std::filesystem::path& file, int error) {
        log::error(failure + operation + " " + quoted(file) + " failed: " + errnoText(error));
        return false;
    };

    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0) {
        return fail("creating", temporary, errno);
    }
    int error = writeAll(fd, text);
    const char* operation = "writing";
    if (error == 0) {
        error = fsyncRetrying(fd);
        operation = "flushing";
    }
    if (::close(fd) != 0 && error == 0) {
        error = errno;
        operation = "closing";
    }
    if (error == 0 && std::rename(temporary.c_str(), path_.c_str()) != 0) {
        error = errno;
        operation = "renaming";
    }
    if (error != 0) {
        ::unlink(temporary.c_str());
        return fail(operation, temporary, error);
    }

    // Make the rename itself durable.
    const std::filesystem::path syncFolder = folder.empty() ? std::filesystem::path(".") : folder;
    int dirFd = ::open(syncFolder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd < 0) {
        return fail("opening folder", syncFolder, errno);
    }
    error = fsyncRetrying(dirFd);
    ::close(dirFd);
    // Some file systems cannot flush a folder; the rename has happened all the same.
    if (error != 0 && error != EINVAL && error != ENOTSUP) {
        return fail("flushing folder", syncFolder, error);
    }

    markSaved();
    return true;
}

}  // namespace beatpad
