#pragma once

#include <algorithm>
#include <deque>
#include <stdexcept>
#include <utility>

namespace ev {

/// Values by a number, in the order of their numbers, with those functions of a map that the store uses. A long run
/// keeps one for every item of every acquisition, so they are kept in blocks of a few, side by side: a tree's node for
/// each takes a fifth more memory, and its blocks of unlike sizes spread further over the heap.
///
/// A run adds its numbers in order, at the end. Adding or erasing elsewhere moves the entries after it, so that no
/// reference to an entry is kept past a change.
template <typename Value>
class NumberedTable {
public:
    using value_type = std::pair<int, Value>;
    using Entries = std::deque<value_type>;
    using iterator = typename Entries::iterator;
    using const_iterator = typename Entries::const_iterator;
    using reverse_iterator = typename Entries::reverse_iterator;
    using const_reverse_iterator = typename Entries::const_reverse_iterator;

    bool empty() const { return m_entries.empty(); }
    size_t size() const { return m_entries.size(); }
    void clear() { m_entries.clear(); }

    iterator begin() { return m_entries.begin(); }
    iterator end() { return m_entries.end(); }
    const_iterator begin() const { return m_entries.begin(); }
    const_iterator end() const { return m_entries.end(); }
    reverse_iterator rbegin() { return m_entries.rbegin(); }
    reverse_iterator rend() { return m_entries.rend(); }
    const_reverse_iterator rbegin() const { return m_entries.rbegin(); }
    const_reverse_iterator rend() const { return m_entries.rend(); }

    iterator lower_bound(int number) { return std::ranges::lower_bound(m_entries, number, {}, &value_type::first); }
    const_iterator lower_bound(int number) const {
        return std::ranges::lower_bound(m_entries, number, {}, &value_type::first);
    }
    iterator upper_bound(int number) { return std::ranges::upper_bound(m_entries, number, {}, &value_type::first); }
    const_iterator upper_bound(int number) const {
        return std::ranges::upper_bound(m_entries, number, {}, &value_type::first);
    }
    iterator find(int number) {
        const iterator found = lower_bound(number);
        return found != end() && found->first == number ? found : end();
    }
    const_iterator find(int number) const {
        const const_iterator found = lower_bound(number);
        return found != end() && found->first == number ? found : end();
    }
    bool contains(int number) const { return find(number) != end(); }
    Value& at(int number) { return const_cast<Value&>(std::as_const(*this).at(number)); }
    const Value& at(int number) const {
        const const_iterator found = find(number);
        if (found == end()) {
            throw std::out_of_range("NumberedTable::at");
        }
        return found->second;
    }

    /// The number's entry, made with a value of its own where there is none.
    iterator FindOrAdd(int number) {
        if (m_entries.empty() || m_entries.back().first < number) {
            m_entries.emplace_back(number, Value());
            return std::prev(m_entries.end());
        }
        const iterator found = lower_bound(number);
        return found != end() && found->first == number ? found : m_entries.emplace(found, number, Value());
    }

    iterator erase(const_iterator entry) { return m_entries.erase(entry); }
    iterator erase(const_iterator first, const_iterator last) { return m_entries.erase(first, last); }

private:
    Entries m_entries;
};

}  // namespace ev
