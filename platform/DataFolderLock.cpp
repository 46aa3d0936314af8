/*
 * Holds the lock through an open descriptor that lives as long as the object, since closing it
 * gives the lock up. Acquire leaves the descriptor open only when it returns Locked.
 */
#include "platform/DataFolderLock.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

DataFolderLock::~DataFolderLock() {
    if (descriptor >= 0) close(descriptor);
}

DataFolderLock::Outcome DataFolderLock::Acquire(const std::filesystem::path& folder, std::string& error) {
    std::error_code ignored;
    // An error here needs no handling: if the folder is unusable, the open below fails and reports
    // it.
    std::filesystem::create_directories(folder, ignored);
    const std::filesystem::path file = folder / LOCK_FILE;
    // Close-on-exec keeps a program started from this process from inheriting the descriptor and
    // holding the lock on.
    descriptor = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (descriptor < 0) {
        error = "cannot open " + file.string() + " (" + std::strerror(errno) + ")";
        return Outcome::Failed;
    }
    if (flock(descriptor, LOCK_EX | LOCK_NB) == 0) return Outcome::Locked;
    // Saved first because close may overwrite errno.
    const int reason = errno;
    close(descriptor);
    descriptor = -1;
    if (reason == EWOULDBLOCK) return Outcome::HeldByAnother;
    error = "cannot lock " + file.string() + " (" + std::strerror(reason) + ")";
    return Outcome::Failed;
}
