#include "apicore/analysers/common/work_pool.h"

#include <algorithm>

namespace ev {

WorkPool::WorkPool(int threads) {
    for (int each = 0; each < threads; ++each) {
        m_threads.emplace_back(&WorkPool::Serve, this);
    }
}

WorkPool::~WorkPool() {
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_work.notify_all();
    for (std::thread& thread : m_threads) {
        thread.join();
    }
}

WorkPool& WorkPool::Shared() {
    constexpr int kMostThreads = 7;
    static WorkPool pool(std::clamp(static_cast<int>(std::thread::hardware_concurrency()) - 1, 0, kMostThreads));
    return pool;
}

bool WorkPool::RunPieces(Loop& loop) {
    bool last = false;
    for (size_t index = loop.next.fetch_add(1); index < loop.count; index = loop.next.fetch_add(1)) {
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

void WorkPool::Run(size_t count, const std::function<void(size_t)>& piece, const std::function<void()>* alongside) {
    // A single piece is handed to a thread of the pool only when the caller has its own work meanwhile.
    if (count == 0 || m_threads.empty() || (count == 1 && alongside == nullptr)) {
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
    {
        const std::lock_guard lock(m_mutex);
        m_loops.push_back(loop);
    }
    // No more threads are woken than there are pieces for them.
    const size_t helpers = std::min(alongside != nullptr ? count : count - 1, m_threads.size());
    for (size_t woken = 0; woken < helpers; ++woken) {
        m_work.notify_one();
    }
    if (alongside != nullptr) {
        (*alongside)();
    }
    RunPieces(*loop);
    std::unique_lock lock(m_mutex);
    std::erase(m_loops, loop);
    m_finished.wait(lock, [&] { return loop->done.load() == count; });
}

void WorkPool::Serve() {
    std::unique_lock lock(m_mutex);
    while (true) {
        m_work.wait(lock, [this] { return m_stopping || !m_loops.empty(); });
        if (m_stopping) {
            return;
        }
        const std::shared_ptr<Loop> loop = m_loops.front();
        if (loop->next.load() >= loop->count) {
            // Every piece is taken; its caller takes the loop off the list.
            std::erase(m_loops, loop);
            continue;
        }
        lock.unlock();
        const bool last = RunPieces(*loop);
        lock.lock();
        if (last) {
            m_finished.notify_all();
        }
    }
}

}  // namespace ev
