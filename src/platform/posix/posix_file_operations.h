#pragma once

#include "platform/file_operations.h"

namespace beatpad {

// The file operations of a POSIX system: the desktop's, and the base of the
// web's, whose files are in memory and copied to the page's storage.
FileOperations& posixFileOperations();

}  // namespace beatpad
