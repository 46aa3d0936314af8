#pragma once
// One game per data folder: an exclusive advisory lock on a lock file inside the folder, held for the
// whole process and given up by the system when the process ends however it ends (a kill included).
// The lock is on the folder, not on one store file, because the folder holds several files that one
// process owns together (settings, game-service data, log, saved pictures).

#include <filesystem>
#include <string>

class DataFolderLock {
public:
    static constexpr const char* LOCK_FILE = "skelmo.lock";

    enum class Outcome { Locked, HeldByAnother, Failed };

    DataFolderLock() = default;
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    // Creates the folder if needed and takes the lock without waiting; on Failed, `error` says why.
    Outcome Acquire(const std::filesystem::path& folder, std::string& error);

private:
    int descriptor = -1;
};
