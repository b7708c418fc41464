#pragma once

#include <atomic>
#include <memory>
#include <span>
#include <vector>

#include "apicore/analysers/common/line_samples.h"

namespace ev {

/// The part of a stretch between two edges that a level summarises, as shares of its samples: of a low stretch, which
/// a rise ends, and of a high one, which a fall ends.
struct LevelWindow {
    double lowFirst;
    double lowEnd;
    double highFirst;
    double highEnd;

    /// Of the stretch that an edge in that direction has ended.
    Stretch Of(Stretch ended, Edge edge) const {
        const bool closesLow = edge == Edge::Rising;
        const auto count = static_cast<double>(ended.Length());
        const auto at = [&](double share) { return ended.first + static_cast<int64_t>(share * count); };
        return {at(closesLow ? lowFirst : highFirst), at(closesLow ? lowEnd : highEnd)};
    }
};

/// The summaries (`LineSamples::Summarise`) of the window of every stretch that an edge of some lines ends, from the
/// frame's start on, made on a thread of the pool while an engine walks the frame: nothing that the engine measures
/// depends on them but the levels themselves, which follow from the edges alone. The engine takes each summary that is
/// ready when it meets the edge, and summarises the others itself, which gives the same.
///
/// The summaries are made in the order of time, so that they keep ahead of the walk, and are told ready a few edges at
/// a time: each telling passes between the two threads' caches.
class WindowLevels {
public:
    /// For the lines whose `wanted` is set, of those `edges`; none is ready. The edges are copied: the lists that the
    /// next frame's edges are found into would otherwise wait for the summaries' thread to give back their lines.
    void Prepare(std::span<const LineEdges> edges, std::span<const uint8_t> wanted, const LevelWindow& window);
    /// Whether a line is to be summarised.
    bool HasWork() const { return m_wanted; }
    /// Makes the summaries, on one thread, from the lines' `samples`, which only it reads meanwhile, until all are made
    /// or `Stop` is called.
    void Summarise(std::span<const LineSamples> samples);
    /// From any thread: what is not begun is left to the engine.
    void Stop() { m_stopped.store(true, std::memory_order_relaxed); }
    /// Forgets the frame, once `Summarise` has returned.
    void Clear();

    /// What an engine reads of them, on its own thread.
    class Reader {
    public:
        explicit Reader(const WindowLevels* levels) : m_levels(levels) {
            if (levels != nullptr) {
                m_ready.assign(levels->m_lines.size(), 0);
            }
        }
        /// The summary of the window of the stretch that the line's edge ended, counted from the line's first; null
        /// when it is not ready.
        const LevelSummary* Ready(size_t line, size_t edge) {
            if (m_levels == nullptr || line >= m_ready.size()) {
                return nullptr;
            }
            // Asked again only once the summaries last told ready are passed.
            if (edge >= m_ready[line]) {
                m_ready[line] = m_levels->m_lines[line]->ready.load(std::memory_order_acquire);
                if (edge >= m_ready[line]) {
                    return nullptr;
                }
            }
            const LevelSummary* const levels = m_levels->m_lines[line]->levels.data();
            // Made on another core, each summary would be a wait when it is read: those that are ready a few edges on
            // are asked for now.
            if (edge + kReadAhead < m_ready[line]) {
                __builtin_prefetch(&levels[edge + kReadAhead]);
            }
            return &levels[edge];
        }

    private:
        static constexpr size_t kReadAhead = 8;

        const WindowLevels* m_levels;
        std::vector<size_t> m_ready;  ///< by line
    };

private:
    struct Line {
        /// None of a line that is not summarised. The lists keep their room from frame to frame.
        LineEdges edges;
        std::vector<LevelSummary> levels;  ///< by edge
        /// How many of `levels` are made, from the first on.
        alignas(64) std::atomic<size_t> ready{0};
    };

    std::vector<std::unique_ptr<Line>> m_lines;
    LevelWindow m_window{};
    bool m_wanted = false;
    std::atomic<bool> m_stopped{false};
};

}  // namespace ev
