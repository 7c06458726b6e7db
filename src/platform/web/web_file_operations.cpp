#include <emscripten.h>

#include <filesystem>
#include <system_error>

#include "platform/file_operations.h"
#include "platform/posix/posix_file_operations.h"

namespace beatpad {
namespace {

// Copies the page's in-memory files to its persistent storage (IndexedDB);
// the page (web/page/page.js) queues the copies and tells its other tabs. A
// page that keeps no storage has the files in memory only.
EM_JS(void, persistPageStorage, (), {
    var save = Module['saveStorage'];
    if (save) {
        save();
    }
});

// The POSIX operations over the browser's in-memory file system; flushing a
// folder also starts the copy to the page's storage, which finishes after it
// returns.
class PageFileOperations final : public FileOperations {
  public:
    explicit PageFileOperations(FileOperations& files) : files_(files) {}

    FileRead read(const std::filesystem::path& file, std::size_t limit) override {
        return files_.read(file, limit);
    }
    std::error_code createFolders(const std::filesystem::path& folder) override {
        return files_.createFolders(folder);
    }
    std::error_code createTemporary(const std::filesystem::path& folder, std::string_view prefix,
                                    TemporaryFile& created) override {
        return files_.createTemporary(folder, prefix, created);
    }
    std::error_code keepMode(const std::filesystem::path& original,
                             const TemporaryFile& file) override {
        return files_.keepMode(original, file);
    }
    std::error_code write(const TemporaryFile& file, std::string_view bytes) override {
        return files_.write(file, bytes);
    }
    std::error_code flush(const TemporaryFile& file) override { return files_.flush(file); }
    std::error_code close(const TemporaryFile& file) override { return files_.close(file); }
    std::error_code rename(const std::filesystem::path& from,
                           const std::filesystem::path& to) override {
        return files_.rename(from, to);
    }
    // The page's file system has no hard links, and nothing but this thread
    // changes it (another tab has a copy of its own), so a look before the
    // rename cannot be overtaken.
    std::error_code renameWithoutReplacing(const std::filesystem::path& from,
                                           const std::filesystem::path& to) override {
        std::error_code error;
        const std::filesystem::file_status there = std::filesystem::symlink_status(to, error);
        if (there.type() == std::filesystem::file_type::not_found) {
            return files_.rename(from, to);
        }
        return error ? error : std::make_error_code(std::errc::file_exists);
    }
    std::error_code flushFolder(const std::filesystem::path& folder) override {
        std::error_code error = files_.flushFolder(folder);
        persistPageStorage();
        return error;
    }
    std::error_code remove(const std::filesystem::path& file) override {
        return files_.remove(file);
    }
    void removeStaleTemporaries(const std::filesystem::path& folder,
                                std::string_view prefix) override {
        files_.removeStaleTemporaries(folder, prefix);
    }

  private:
    FileOperations& files_;
};

}  // namespace

FileOperations& platformFileOperations() {
    static PageFileOperations operations(posixFileOperations());
    return operations;
}

}  // namespace beatpad
