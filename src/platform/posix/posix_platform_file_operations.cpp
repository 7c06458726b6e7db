/*
 * Chooses the POSIX file operations as the platform's own.
 */
#include "platform/file_operations.h"
#include "platform/posix/posix_file_operations.h"

namespace beatpad {

FileOperations& platformFileOperations() {
    return posixFileOperations();
}

}  // namespace beatpad
