/*
 * Wraps the platform's file operations so that a test can see in what order a save touches the
 * disk and can break it at one chosen step. An operation that is recorded adds its line first, so
 * a failing step shows up in the list as well. It then returns the chosen error or passes the call
 * on, so real files are read and written. Set failing and failure before the code under test runs,
 * and compare calls afterwards.
 */
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "platform/file_operations.h"

namespace beatpad::testing {

// The platform's file operations, with a list of the calls made and one step
// that can be made to fail. A failing step does nothing, except close, which
// closes all the same (as a real failing close does).
class WatchedFileOperations final : public FileOperations {
  public:
    // Rename stands for both the replacing and the non-replacing rename, so choosing it makes both
    // fail. Removing files has no step here and goes to the platform whatever is chosen.
    enum class Step {
        Read,
        CreateFolders,
        CreateTemporary,
        KeepMode,
        Write,
        Flush,
        Close,
        Rename,
        FlushFolder
    };

    std::vector<std::string> calls;
    // While this is empty no step matches, and the object just records and forwards.
    std::optional<Step> failing;
    // Needs a non-zero code, since an error_code of zero reads as success.
    std::error_code failure = std::make_error_code(std::errc::io_error);

    FileRead read(const std::filesystem::path& file, std::size_t limit) override {
        calls.push_back("read " + name(file));
        // A read reports through its outcome and not through a bare error code, so the refusal
        // fills in the outcome, the error and its text together.
        if (fails(Step::Read)) {
            FileRead refused;
            refused.outcome = FileRead::Outcome::Failed;
            refused.error = failure;
            refused.why = failure.message();
            return refused;
        }
        return real().read(file, limit);
    }
    std::error_code createFolders(const std::filesystem::path& folder) override {
        calls.push_back("create folders " + name(folder));
        return fails(Step::CreateFolders) ? failure : real().createFolders(folder);
    }
    std::error_code createTemporary(const std::filesystem::path& folder, std::string_view prefix,
                                    TemporaryFile& created) override {
        calls.push_back("create temporary in " + name(folder));
        // On failure the created argument is left as the caller passed it.
        return fails(Step::CreateTemporary) ? failure
                                            : real().createTemporary(folder, prefix, created);
    }
    std::error_code keepMode(const std::filesystem::path& original,
                             const TemporaryFile& file) override {
        calls.push_back("keep the mode of " + name(original));
        return fails(Step::KeepMode) ? failure : real().keepMode(original, file);
    }
    std::error_code write(const TemporaryFile& file, std::string_view bytes) override {
        calls.push_back("write temporary");
        return fails(Step::Write) ? failure : real().write(file, bytes);
    }
    std::error_code flush(const TemporaryFile& file) override {
        calls.push_back("flush temporary");
        return fails(Step::Flush) ? failure : real().flush(file);
    }
    std::error_code close(const TemporaryFile& file) override {
        calls.push_back("close temporary");
        // The real close comes first so that the descriptor is not leaked even when the step is to
        // fail; the chosen error then replaces the real result.
        std::error_code error = real().close(file);
        return fails(Step::Close) ? failure : error;
    }
    std::error_code rename(const std::filesystem::path& from,
                           const std::filesystem::path& to) override {
        calls.push_back("rename " + name(from) + " to " + name(to));
        return fails(Step::Rename) ? failure : real().rename(from, to);
    }
    std::error_code renameWithoutReplacing(const std::filesystem::path& from,
                                           const std::filesystem::path& to) override {
        // Worded differently from the plain rename, so a test can tell from the list which of the
        // two was called.
        calls.push_back("move " + name(from) + " aside to " + name(to));
        return fails(Step::Rename) ? failure : real().renameWithoutReplacing(from, to);
    }
    std::error_code flushFolder(const std::filesystem::path& folder) override {
        calls.push_back("flush folder " + name(folder));
        return fails(Step::FlushFolder) ? failure : real().flushFolder(folder);
    }
    std::error_code remove(const std::filesystem::path& file) override {
        calls.push_back("remove " + name(file));
        return real().remove(file);
    }
    void removeStaleTemporaries(const std::filesystem::path& folder,
                                std::string_view prefix) override {
        // Passed on without an entry in calls, so expected lists must not mention it.
        real().removeStaleTemporaries(folder, prefix);
    }

  private:
    static FileOperations& real() { return platformFileOperations(); }
    bool fails(Step step) const { return failing == step; }
    // "temporary" for a file of a save, else the last part of the path.
    static std::string name(const std::filesystem::path& path) {
        // Names of temporaries can vary from run to run, so they are folded into one fixed word
        // that tests can compare. A file "a.json.tmp-1" is listed as "temporary", and
        // "/saves/a.json" as "a.json".
        std::string last = path.filename().string();
        return last.find(".tmp-") != std::string::npos ? "temporary" : last;
    }
};

}  // namespace beatpad::testing
