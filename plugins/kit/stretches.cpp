#include "plugins/kit/stretches.h"

#include <algorithm>
#include <thread>
#include <vector>

namespace kit {

int StretchCount(const _PLUGINCFG& context, int64_t leastChanges, int most) {
    const int64_t stretches = context.itemCount / leastChanges;
    // Asking for the processors reads the system's files, which is worth it only for a wave long enough to cut.
    if (stretches <= 1) {
        return 1;
    }
    return static_cast<int>(std::min<int64_t>({stretches, std::thread::hardware_concurrency(), most}));
}

void WalkSideBySide(size_t count, const std::function<void(size_t)>& walk) {
    std::vector<std::thread> threads;
    for (size_t stretch = 1; stretch < count; ++stretch) {
        threads.emplace_back(walk, stretch);
    }
    if (count > 0) {
        walk(0);
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
}

}  // namespace kit
