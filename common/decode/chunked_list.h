#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <memory>
#include <span>
#include <type_traits>
#include <vector>

/// Gives the system back the whole pages inside a block that its owner is about to free, so that they leave the
/// process even where the allocator keeps the block for later; the allocator's own bytes at its ends are left alone.
void GiveBackPages(void* block, size_t bytes);

/// An append-only list that grows by chunks, so that it never moves or copies what it holds. The
/// untouched part of a chunk costs address space only.
template <typename T>
class oVListRAM {
    static_assert(std::is_trivial_v<T>);

public:
    static constexpr size_t kChunkSize = size_t{1} << 20;

    size_t Count() const { return m_count; }
    bool IsEmpty() const { return m_count == 0; }

    /// `index` must be below `Count()`.
    const T& At(size_t index) const { return m_chunks[index / kChunkSize][index % kChunkSize]; }

    void Append(T value) {
        *NextSlot() = value;
        ++m_count;
    }

    void AppendArray(std::span<const T> values) {
        while (!values.empty()) {
            const size_t run = std::min(values.size(), kChunkSize - m_count % kChunkSize);
            std::copy_n(values.begin(), run, NextSlot());
            m_count += run;
            values = values.subspan(run);
        }
    }

    /// Adds `count` elements that are not written yet, so that several threads can fill them through `Room` at once.
    void Grow(size_t count) {
        const size_t end = m_count + count;
        while (m_chunks.size() * kChunkSize < end)
            m_chunks.push_back(std::make_unique_for_overwrite<T[]>(kChunkSize));
        m_count = end;
    }

    /// The same with the new chunks made by `spread(chunks, make)`, which calls `make(chunk)` once for each chunk below
    /// `chunks`, on any threads and in any order: a list made on the threads of a pool takes the room that their heaps
    /// hold free, rather than room of its own beside it.
    template <typename Spread>
    void Grow(size_t count, Spread&& spread) {
        const size_t end = m_count + count;
        const size_t first = m_chunks.size();
        m_chunks.resize(std::max(first, (end + kChunkSize - 1) / kChunkSize));
        spread(m_chunks.size() - first, [this, first](size_t chunk) {
            m_chunks[first + chunk] = std::make_unique_for_overwrite<T[]>(kChunkSize);
        });
        m_count = end;
    }

    /// The elements from `index` on, up to `count` of them and to the end of its chunk; `index` is below `Count()`.
    std::span<T> Room(size_t index, size_t count) {
        const size_t inChunk = index % kChunkSize;
        return {&m_chunks[index / kChunkSize][inChunk], std::min({count, kChunkSize - inChunk, m_count - index})};
    }

    void Clear() {
        m_chunks.clear();
        m_count = 0;
        m_firstKept = 0;
    }

    /// Takes out the chunks that hold nothing from `index` on, for a reader that is done with them: their elements
    /// are not to be read again, and the count stays. Each holds `kChunkSize` elements.
    std::vector<std::unique_ptr<T[]>> TakeChunksBefore(size_t index) {
        std::vector<std::unique_ptr<T[]>> taken;
        const size_t chunks = std::min(index / kChunkSize, m_chunks.size());
        for (; m_firstKept < chunks; ++m_firstKept)
            taken.push_back(std::move(m_chunks[m_firstKept]));
        return taken;
    }
    /// Takes out chunk `chunk` alone, for readers that are all done with it; `FirstKept` stays. Null once taken.
    std::unique_ptr<T[]> TakeChunk(size_t chunk) {
        return chunk < m_chunks.size() ? std::move(m_chunks[chunk]) : nullptr;
    }
    /// Takes them out and frees them, their pages first.
    void LetGoBefore(size_t index) {
        for (std::unique_ptr<T[]>& chunk : TakeChunksBefore(index))
            GiveBackPages(chunk.get(), kChunkSize * sizeof(T));
    }
    /// The first element that `LetGoBefore` has kept.
    size_t FirstKept() const { return std::min(m_firstKept * kChunkSize, m_count); }

    /// A forward search gives up, with -1, once this flag is set; null searches to the end.
    void SetAbortFlag(const std::atomic<bool>* abort) { m_abort = abort; }

    /// The first index from `start` on that holds `value`, or -1.
    ptrdiff_t IndexOf(T value, size_t start = 0) const {
        for (size_t i = start; i < m_count && !(m_abort && m_abort->load(std::memory_order_relaxed)); ++i) {
            if (At(i) == value)
                return ptrdiff_t(i);
        }
        return -1;
    }

    /// The last index up to `start` (-1: the whole list) that holds `value`, or -1.
    ptrdiff_t LastIndexOf(T value, ptrdiff_t start = -1) const {
        const ptrdiff_t last = ptrdiff_t(m_count) - 1;
        ptrdiff_t i = start < 0 ? last : std::min(start, last);
        while (i >= 0 && At(size_t(i)) != value)
            --i;
        return i;
    }

private:
    T* NextSlot() {
        if (m_count == m_chunks.size() * kChunkSize) [[unlikely]]
            m_chunks.push_back(std::make_unique_for_overwrite<T[]>(kChunkSize));
        return &m_chunks.back()[m_count % kChunkSize];
    }

    std::vector<std::unique_ptr<T[]>> m_chunks;
    size_t m_count = 0;
    size_t m_firstKept = 0;  ///< chunk
    const std::atomic<bool>* m_abort = nullptr;
};
