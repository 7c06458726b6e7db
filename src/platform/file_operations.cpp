/*
 * Words a failed read as the rest of a sentence that begins with the file, and passes reads on to
 * the platform's file operations.
 */
#include "platform/file_operations.h"

namespace beatpad {

std::string FileRead::problem() const {
    switch (outcome) {
        case Outcome::Read:
            return {};
        case Outcome::NotAFile:
            return "is " + why + ", not a regular file";
        case Outcome::TooLarge:
            return "is larger than " + why;
        case Outcome::Missing:
        case Outcome::Failed:
            return "cannot be read: " + why;
    }
    return {};
}

FileRead readRegularFile(const std::filesystem::path& file, std::size_t limit) {
    return platformFileOperations().read(file, limit);
}

}  // namespace beatpad
