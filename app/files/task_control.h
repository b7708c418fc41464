#pragma once

#include <atomic>

#include "common/io/file_progress.h"

/// What a file task shares with the thread that waits for it.
struct TaskControl {
    _FILE_SAVE_PROGRESS progress;
    std::atomic_bool cancel = false;
};
