#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <span>
#include <vector>

#include "plugins/kit/external_stores.h"
#include "plugins/kit/spill_file.h"

namespace kit {

/// Any number of items in bounded memory: the newest two blocks are held, older ones go to a spill file.
template <typename T>
class ItemStore {
public:
    /// Small enough that the two held blocks of a list take little beside a long decode, large enough that a spill is
    /// one write of half a megabyte.
    static constexpr size_t kBlockItems = size_t{1} << 16;

    ~ItemStore() {
        if (m_external)
            m_external->clear(m_external->user, m_id);
    }

    /// From now on the items are those of a host's store.
    void Attach(const ExternalStores& external, int id) {
        m_external = &external;
        m_id = id;
    }
    bool IsExternal() const { return m_external != nullptr; }

    void Append(T item) {
        if (m_external) {
            m_external->append(m_external->user, m_id, &item);
            return;
        }
        m_held.push_back(item);
        if (m_held.size() == 2 * kBlockItems)
            Spill(kBlockItems);
    }

    /// The same for each of `items`, in order.
    void Append(std::span<const T> items) {
        while (!items.empty()) {
            if (m_external) {
                Append(items.front());
                items = items.subspan(1);
                continue;
            }
            const size_t taken = std::min(items.size(), 2 * kBlockItems - m_held.size());
            m_held.insert(m_held.end(), items.begin(), items.begin() + ptrdiff_t(taken));
            items = items.subspan(taken);
            if (m_held.size() == 2 * kBlockItems)
                Spill(kBlockItems);
        }
    }

    int64_t Count() const {
        return m_external ? m_external->count(m_external->user, m_id) : int64_t(m_spilled + m_held.size());
    }

    /// 0 for an item that is not there or cannot be read.
    T At(int64_t index) const {
        if (m_external)
            return ItemAt(m_external->item(m_external->user, m_id, index));
        const auto i = size_t(index);
        if (i >= m_spilled)
            return i - m_spilled < m_held.size() ? m_held[i - m_spilled] : T{};
        if (m_mapped)
            return m_mapped[i];
        T item{};
        return m_file.Read(i * sizeof(T), std::as_writable_bytes(std::span(&item, 1))) ? item : T{};
    }

    /// Ends the appending and makes `Data` valid. False when items were lost for want of disk space.
    [[nodiscard]] bool Finish() {
        if (m_spilled > 0 && !m_mapped) {
            Spill(m_held.size());
            m_held.shrink_to_fit();
            m_mapped = m_lost ? nullptr : static_cast<const T*>(m_file.Map());
            m_lost = m_mapped == nullptr;
        }
        return !m_lost;
    }

    const T* Data() const { return m_spilled > 0 ? m_mapped : m_held.data(); }

private:
    static T ItemAt(const void* address) {
        T item{};
        if (address)
            std::memcpy(&item, address, sizeof item);
        return item;
    }

    void Spill(size_t count) {
        m_lost = m_lost || !m_file.Append(std::as_bytes(std::span(m_held).first(count)));
        m_held.erase(m_held.begin(), m_held.begin() + ptrdiff_t(count));
        m_spilled += count;
    }

    std::vector<T> m_held;
    size_t m_spilled = 0;
    SpillFile m_file;
    const T* m_mapped = nullptr;
    bool m_lost = false;
    const ExternalStores* m_external = nullptr;
    int m_id = 0;
};

/// Decoded items: a code of the decoder's choosing and the position, in samples, at which the item starts. An item
/// lasts until the next one.
struct ItemList {
    ItemStore<int64_t> positions;
    ItemStore<uint32_t> codes;

    void Append(int64_t position, uint32_t code) {
        codes.Append(code);
        positions.Append(position);
    }
    /// Appends the items of a list that is finished, and false when they could not be read.
    [[nodiscard]] bool Append(const ItemList& finished) {
        const auto count = size_t(finished.Count());
        if (count > 0 && (!finished.codes.Data() || !finished.positions.Data()))
            return false;
        codes.Append(std::span(finished.codes.Data(), count));
        positions.Append(std::span(finished.positions.Data(), count));
        return true;
    }
    int64_t Count() const { return positions.Count(); }
    [[nodiscard]] bool Finish() { return codes.Finish() && positions.Finish(); }
};

}  // namespace kit
