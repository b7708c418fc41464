#pragma once

#include <atomic>

/// How far a file task has come. The worker writes it while the GUI thread reads it.
struct _FILE_SAVE_PROGRESS {
    std::atomic_int total = 0;        ///< Items in all; 0 while that is not known.
    std::atomic_int done = 0;         ///< Index of the current item.
    std::atomic<double> percent = 0;  ///< Of the current item, 0 to 100.
};
