/*
 * Keeps preferences as one JSON object of integers in a file, read when the store is made and
 * written back by trySave(). A load that finds bad content moves the file aside; if that fails, or
 * the file cannot be read, leftAlone_ is set and blocks saving. A save starts from what the file
 * holds at that moment, writes a temporary file beside the target and renames it over. Links in
 * the path are followed first, so the file they lead to is replaced and not the link.
 */
#include "platform/file_preferences_store.h"

#include <climits>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <system_error>
#include <utility>
#include <variant>

#include "platform/json_text.h"
#include "platform/log.h"

namespace beatpad {
namespace {

using nlohmann::json;

std::string quoted(const std::filesystem::path& path) {
    // Built by appending: GCC 12 at -O3 gives a false -Wrestrict for "'" + s + "'".
    std::string text;
    text.reserve(path.native().size() + 2);
    text.append(1, '\'').append(path.native()).append(1, '\'');
    return text;
}

// Parses the file's text into values; on failure returns why, and leaves `out` empty.
std::optional<std::string> parseValues(const std::string& text, FilePreferencesStore::Values& out) {
    std::variant<json, JsonTextProblem> parsed = parseJsonText(text);
    if (const auto* problem = std::get_if<JsonTextProblem>(&parsed)) {
        return problem->pointer.empty() ? problem->message
                                        : problem->pointer + ": " + problem->message;
    }
    const json& document = std::get<json>(parsed);
    if (!document.is_object()) {
        return std::string("not a JSON object but ") + document.type_name();
    }
    for (const auto& [key, value] : document.items()) {
        bool inRange = false;
        int number = 0;
        // is_number_integer() is true for unsigned values too, so this test has to come first:
        // read as signed, 18446744073709551615 would become -1 and pass the range check.
        if (value.is_number_unsigned()) {
            auto v = value.get<std::uint64_t>();
            inRange = v <= static_cast<std::uint64_t>(INT_MAX);
            number = inRange ? static_cast<int>(v) : 0;
        } else if (value.is_number_integer()) {
            auto v = value.get<std::int64_t>();
            inRange = v >= INT_MIN && v <= INT_MAX;
            number = inRange ? static_cast<int>(v) : 0;
        } else {
            // Entries before the bad one may already be in out; one bad value rejects the whole
            // file.
            out.clear();
            return "the value of \"" + cutLongWords(key) + "\" is " + value.type_name() +
                   ", not an integer";
        }
        if (!inRange) {
            out.clear();
            return "the value of \"" + cutLongWords(key) +
                   "\" is out of range: " + cutLongWords(value.dump());
        }
        out.insert_or_assign(key, number);
    }
    return std::nullopt;
}

// Follows symbolic links one at a time, as far as they lead. A loop or a link
// that cannot be read ends the walk; reading or saving through it then fails.
std::filesystem::path followLinks(std::filesystem::path file) {
    // The limit ends a loop of links, such as a to b to a, with whichever path was reached.
    for (int hop = 0; hop < 40; ++hop) {
        std::error_code error;
        if (!std::filesystem::is_symlink(file, error)) {
            break;
        }
        std::filesystem::path target = std::filesystem::read_symlink(file, error);
        if (error) {
            break;
        }
        // A relative target counts from the link's own folder: data/p.json linking to real/p.json
        // gives data/real/p.json.
        file = target.is_absolute() ? target : file.parent_path() / target;
    }
    return file;
}

std::filesystem::path folderOf(const std::filesystem::path& file) {
    // A bare file name has an empty parent path, so the current folder is named outright.
    return file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
}

}  // namespace

FilePreferencesStore::FilePreferencesStore(std::filesystem::path path, FileOperations& files)
    : path_(std::move(path)), files_(files) {
    load();
}

std::filesystem::path FilePreferencesStore::savedFile() const {
    return followLinks(path_);
}

// Number 0 gives the plain ".corrupt" name, 1 gives ".corrupt-1" and so on.
std::filesystem::path FilePreferencesStore::corruptPath(int number) const {
    std::filesystem::path p = savedFile();
    p += ".corrupt";
    if (number > 0) {
        p += "-" + std::to_string(number);
    }
    return p;
}

std::string FilePreferencesStore::temporaryPrefix() const {
    // Loading and saving must share this prefix, since the clean-up finds by it what an
    // interrupted save left.
    return savedFile().filename().string() + ".tmp-";
}

void FilePreferencesStore::load() {
    // Empties the store and clears the marks of an earlier load first, so that each early return
    // below leaves empty preferences.
    replaceWithSaved({});
    leftAlone_.clear();
    movedAside_.reset();

    // A temporary file left by an interrupted save never replaced the real file;
    // the real file still holds the previous complete contents.
    files_.removeStaleTemporaries(folderOf(savedFile()), temporaryPrefix());

    FileRead file = files_.read(path_, kSmallFileLimit);
    switch (file.outcome) {
        // leftAlone_ stays empty here, so a later save may create the file.
        case FileRead::Outcome::Missing:
            return;  // No file there (yet): empty preferences.
        case FileRead::Outcome::Read:
            break;
        case FileRead::Outcome::NotAFile:
        case FileRead::Outcome::TooLarge:
        case FileRead::Outcome::Failed:
            // Non-empty text here is what blocks saving, and it also completes the error that
            // trySave() logs.
            leftAlone_ = file.problem();
            log::warning("preferences file " + quoted(path_) + " " + leftAlone_ +
                         "; left it as it is and starting with empty preferences, which will "
                         "not be saved over it");
            return;
    }
    Values parsed;
    if (auto problem = parseValues(file.text, parsed)) {
        moveAsideCorrupt(*problem);
        return;
    }
    replaceWithSaved(std::move(parsed));
}

void FilePreferencesStore::moveAsideCorrupt(std::string_view reason) {
    const std::string unreadable =
        "preferences file " + quoted(path_) + " is unreadable (" + std::string(reason) + ")";
    // Never over an older one: each is a file the user may want back.
    std::error_code error;
    // Moves on to the next number only while a name is taken; another error ends the search.
    for (int attempt = 0; attempt < kCorruptNames; ++attempt) {
        const std::filesystem::path aside = corruptPath(attempt);
        error = files_.renameWithoutReplacing(savedFile(), aside);
        if (!error) {
            movedAside_ = aside;
            log::warning(unreadable + "; moved it aside to " + quoted(aside) +
                         " and starting with empty preferences");
            return;
        }
        if (error != std::errc::file_exists) {
            break;
        }
    }
    // The unreadable bytes are still under the real name, where a save would destroy them, so
    // saving stays blocked until a later load clears this.
    leftAlone_ = "is unreadable and could not be moved aside";
    log::warning(unreadable + " and could not be moved aside to " + quoted(corruptPath()) +
                 " or a numbered name beside it: " + error.message() +
                 "; left it as it is and starting with empty preferences, which will not be "
                 "saved over it");
}

void FilePreferencesStore::save() {
    trySave();
}

// True when there is nothing to save or the file is safely replaced. The record of what is saved
// changes only at the very end, so a failed call can be repeated.
bool FilePreferencesStore::trySave() {
    if (!hasUnsavedChanges()) {
        return true;
    }
    const std::string failure = "could not save preferences to " + quoted(path_) + ": ";
    if (!leftAlone_.empty()) {
        log::error(failure + "what is there " + leftAlone_ + "; it is left as it is");
        return false;
    }

    // Reads the file again, so that values written to it by another process since the load are the
    // base for these changes.
    const Values saved = changesOver(storedNow());
    std::string text;
    try {
        json document = json::object();
        for (const auto& [key, value] : saved) {
            document[key] = value;
        }
        // Laid out for a person to read, unless only the compact form is
        // small enough for the next load to accept.
        text = document.dump(2) + '\n';
        if (text.size() > kSmallFileLimit) {
            text = document.dump() + '\n';
        }
    } catch (const json::exception& e) {
        // For instance a key that is not valid UTF-8.
        log::error(failure + withoutLibraryPrefix(e.what()));
        return false;
    }
    // A larger file would be refused by the next load, which would then start empty and block
    // saving.
    if (text.size() > kSmallFileLimit) {
        log::error(failure + "the preferences take " + std::to_string(text.size()) +
                   " bytes, more than the 1 MiB a preferences file may hold; the file is left "
                   "as it is");
        return false;
    }

    const std::filesystem::path target = savedFile();
    const std::filesystem::path folder = folderOf(target);
    std::error_code status;
    const std::filesystem::file_status existing = std::filesystem::status(target, status);
    // On POSIX systems a rename needs write permission on the folder, not on the file it replaces,
    // so without this check a read-only file would be replaced.
    if (std::filesystem::is_regular_file(existing) &&
        (existing.permissions() & std::filesystem::perms::owner_write) ==
            std::filesystem::perms::none) {
        log::error(failure + "the file is read-only, so it is left as it is (make it writable "
                             "to let the preferences be saved)");
        return false;
    }
    auto fail = [&](const char* operation, const std::filesystem::path& file,
                    std::error_code error) {
        log::error(failure + operation + " " + quoted(file) + " failed: " + error.message());
        return false;
    };
    if (std::error_code error = files_.createFolders(folder)) {
        return fail("creating folder", folder, error);
    }

    TemporaryFile temporary;
    // The temporary file shares the target's folder because a rename cannot replace a file across
    // file systems.
    if (std::error_code error = files_.createTemporary(folder, temporaryPrefix(), temporary)) {
        return fail("creating a temporary file in", folder, error);
    }
    // From here each step but the closing runs only if those before it succeeded, and operation
    // names the step that failed.
    std::error_code error = files_.keepMode(target, temporary);
    const char* operation = "setting the permissions of";
    if (!error) {
        error = files_.write(temporary, text);
        operation = "writing";
    }
    if (!error) {
        // The contents must be on the disk before the rename, or a crash could leave the real name
        // on an incomplete file.
        error = files_.flush(temporary);
        operation = "flushing";
    }
    // Closes even after a failure, so the handle is not leaked, and keeps the earlier error as the
    // one to report.
    if (std::error_code closing = files_.close(temporary); closing && !error) {
        error = closing;
        operation = "closing";
    }
    if (!error) {
        error = files_.rename(temporary.path, target);
        operation = "renaming";
    }
    if (error) {
        // The target is still untouched here, so only the temporary file has to go.
        files_.remove(temporary.path);
        return fail(operation, temporary.path, error);
    }
    // Makes the rename itself durable.
    if (std::error_code flushing = files_.flushFolder(folder)) {
        // The new file is already in place, but the values are not yet recorded as saved.
        return fail("flushing folder", folder, flushing);
    }

    replaceWithSaved(saved);
    return true;
}

// parseValues() returns a problem on failure, so a file that is missing, unreadable or malformed
// falls back to the store's own values. Nothing is logged or moved aside here.
FilePreferencesStore::Values FilePreferencesStore::storedNow() const {
    FileRead file = files_.read(path_, kSmallFileLimit);
    Values stored;
    if (file.outcome != FileRead::Outcome::Read || parseValues(file.text, stored)) {
        return values();
    }
    return stored;
}

}  // namespace beatpad
