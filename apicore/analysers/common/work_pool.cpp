#include "apicore/analysers/common/work_pool.h"

#include <algorithm>

#include "apicore/analysers/common/spin_wait.h"

namespace ev {

WorkPool::WorkPool(int threads) {
    for (int each = 0; each < threads; ++each) {
        m_workers.push_back(std::make_unique<Worker>());
    }
    for (const std::unique_ptr<Worker>& worker : m_workers) {
        worker->thread = std::thread(&WorkPool::Serve, this, std::ref(*worker));
    }
}

WorkPool::~WorkPool() {
    for (const std::unique_ptr<Worker>& worker : m_workers) {
        if (worker->state.exchange(kStopped) == kSleeping) {
            worker->state.notify_one();
        }
    }
    for (const std::unique_ptr<Worker>& worker : m_workers) {
        worker->thread.join();
    }
}

WorkPool& WorkPool::Shared() {
    constexpr int kMostThreads = 15;
    static WorkPool pool(std::clamp(static_cast<int>(std::thread::hardware_concurrency()) - 1, 0, kMostThreads));
    return pool;
}

bool WorkPool::RunPieces(Loop& loop) {
    bool last = false;
    // A loop that gives way lets the others go before it takes a piece, so that none of its pieces waits for them.
    const auto next = [&] {
        if (loop.givesWay && m_listedFirmCount.load(std::memory_order_relaxed) != 0) {
            HelpListed(true);
        }
        return loop.next.fetch_add(1);
    };
    for (size_t index = next(); index < loop.count; index = next()) {
        (*loop.piece)(index);
        last = loop.done.fetch_add(1) + 1 == loop.count;
    }
    return last;
}

void WorkPool::ForEach(size_t count, const std::function<void(size_t)>& piece) {
    Run(count, piece, nullptr);
}

void WorkPool::ForEach(size_t count, const std::function<void(size_t)>& piece, const std::function<void()>& alongside) {
    Run(count, piece, &alongside);
}

void WorkPool::ForEachGivingWay(size_t count, const std::function<void(size_t)>& piece) {
    Run(count, piece, nullptr, true);
}

void WorkPool::ForEachGivingWay(size_t count, const std::function<void(size_t)>& piece,
                                const std::function<void()>& alongside) {
    Run(count, piece, &alongside, true);
}

void WorkPool::Run(size_t count, const std::function<void(size_t)>& piece, const std::function<void()>* alongside,
                   bool givesWay) {
    // A single piece is handed to a thread of the pool only when the caller has its own work meanwhile.
    if (count == 0 || m_workers.empty() || (count == 1 && alongside == nullptr)) {
        if (alongside != nullptr) {
            (*alongside)();
        }
        for (size_t index = 0; index < count; ++index) {
            piece(index);
        }
        return;
    }
    const auto loop = std::make_shared<Loop>();
    loop->piece = &piece;
    loop->count = count;
    loop->givesWay = givesWay;
    const size_t wanted = std::min(alongside != nullptr ? count : count - 1, m_workers.size());
    size_t handed = Hand(loop, wanted);
    const bool listed = handed < wanted;
    if (listed) {
        // The threads that are busy now take what is left when they are done; one that went idle meanwhile is
        // handed it here.
        {
            const std::lock_guard lock(m_mutex);
            m_listed.push_back(loop);
            m_listedCount.store(m_listed.size());
            m_listedFirmCount.fetch_add(givesWay ? 0 : 1);
            m_listings.fetch_add(1);
        }
        handed += Hand(loop, wanted - handed);
    }
    if (alongside != nullptr) {
        (*alongside)();
    }
    const bool ranLast = RunPieces(*loop);
    if (listed) {
        const std::lock_guard lock(m_mutex);
        std::erase(m_listed, loop);
        m_listedCount.store(m_listed.size());
        m_listedFirmCount.fetch_sub(givesWay ? 0 : 1);
    }
    if (ranLast) {
        return;
    }
    const auto finished = [&] { return loop->done.load(std::memory_order_acquire) == count; };
    if (!SpinBriefly(finished)) {
        // Every piece is taken, so a thread of the pool runs the last one and says so.
        while (loop->finished.load(std::memory_order_acquire) == 0) {
            loop->finished.wait(0, std::memory_order_acquire);
        }
    }
}

size_t WorkPool::Hand(const std::shared_ptr<Loop>& loop, size_t wanted) {
    size_t handed = 0;
    for (const uint32_t idle : {kSpinning, kSleeping}) {
        for (const std::unique_ptr<Worker>& worker : m_workers) {
            if (handed == wanted) {
                return handed;
            }
            uint32_t state = idle;
            if (worker->state.load() != idle ||
                !worker->state.compare_exchange_strong(state, kReserved, std::memory_order_acquire)) {
                continue;
            }
            worker->loop = loop;
            worker->state.store(kHanded, std::memory_order_release);
            if (idle == kSleeping) {
                worker->state.notify_one();
            }
            ++handed;
        }
    }
    return handed;
}

void WorkPool::HelpListed(bool firmOnly) {
    while ((firmOnly ? m_listedFirmCount : m_listedCount).load() != 0) {
        std::shared_ptr<Loop> open;
        {
            const std::lock_guard lock(m_mutex);
            const auto hasPieces = [](const std::shared_ptr<Loop>& each) { return each->next.load() < each->count; };
            auto found = std::ranges::find_if(
                m_listed, [&](const std::shared_ptr<Loop>& each) { return !each->givesWay && hasPieces(each); });
            if (found == m_listed.end() && !firmOnly) {
                found = std::ranges::find_if(m_listed, hasPieces);
            }
            if (found == m_listed.end()) {
                return;
            }
            open = *found;
        }
        if (RunPieces(*open)) {
            Finish(*open);
        }
    }
}

void WorkPool::Finish(Loop& loop) {
    loop.finished.store(1, std::memory_order_release);
    loop.finished.notify_one();
}

std::shared_ptr<WorkPool::Loop> WorkPool::AwaitLoop(Worker& worker) {
    uint64_t seen = m_listings.load();
    while (true) {
        HelpListed();
        uint32_t state = kBusy;
        if (!worker.state.compare_exchange_strong(state, kSpinning)) {
            return nullptr;
        }
        // A loop listed from now on is either seen here or handed to this thread by its caller.
        const auto listedSince = [&] { return m_listings.load() != seen; };
        SpinBriefly([&] { return worker.state.load(std::memory_order_acquire) != kSpinning || listedSince(); });
        state = kSpinning;
        if (!listedSince() && worker.state.compare_exchange_strong(state, kSleeping)) {
            while (worker.state.load(std::memory_order_acquire) == kSleeping) {
                worker.state.wait(kSleeping, std::memory_order_acquire);
            }
        }
        state = kSpinning;
        if (worker.state.compare_exchange_strong(state, kBusy)) {
            // Not handed anything, but a loop was listed meanwhile.
            seen = m_listings.load();
            continue;
        }
        // A caller that has reserved this thread is about to hand it its loop.
        while (state == kReserved) {
            SpinPause();
            state = worker.state.load(std::memory_order_acquire);
        }
        if (state != kHanded) {
            return nullptr;
        }
        std::shared_ptr<Loop> loop = std::move(worker.loop);
        return worker.state.compare_exchange_strong(state, kBusy) ? loop : nullptr;
    }
}

void WorkPool::Serve(Worker& worker) {
    while (const std::shared_ptr<Loop> loop = AwaitLoop(worker)) {
        if (RunPieces(*loop)) {
            Finish(*loop);
        }
    }
}

}  // namespace ev
