#include "common/frame/hur_history.h"

#include <algorithm>
#include <limits>

#include <QDateTime>

namespace {

/// The time stamp of a map that never expires.
constexpr qint64 kAccumulated = -1;

/// A map is 1 MiB and frames come by the hundred each second, so frames that are close in time
/// share one: a channel holds about this many maps, however long the persistence time is.
constexpr int kMapsPerPersistence = 32;

/// Saturates, since infinite persistence would otherwise turn the busiest cells negative.
template <typename Counter>
void AddCounters(std::vector<int32_t>& sum, std::span<const Counter> counters) {
    constexpr uint32_t kLimit = std::numeric_limits<int32_t>::max();
    for (size_t i = 0; i < sum.size(); ++i) {
        const uint32_t total = static_cast<uint32_t>(sum[i]) + static_cast<uint32_t>(counters[i]);
        sum[i] = static_cast<int32_t>(std::min(total, kLimit));
    }
}

}  // namespace

HurHistory::HurHistory() : HurHistory(&QDateTime::currentMSecsSinceEpoch) {}

HurHistory::HurHistory(Clock clock) : m_clock(std::move(clock)) {}

void HurHistory::SetPersistence(int milliseconds) {
    {
        const std::scoped_lock lock(m_mutex);
        m_persistenceMs = milliseconds;
    }
    Expire(milliseconds);
}

void HurHistory::Expire(int milliseconds) {
    const std::scoped_lock lock(m_mutex);
    const qint64 oldest = m_clock() - milliseconds;
    std::erase_if(m_maps, [oldest](const Map& map) { return map.timeStamp != kAccumulated && map.timeStamp < oldest; });
}

void HurHistory::AddFrame(int unit, int channelsPerUnit, std::span<const uint16_t> counters, unsigned channelMask) {
    const std::scoped_lock lock(m_mutex);
    const bool accumulating = m_persistenceMs == kInfinite;
    if (accumulating)
        CollapseTimedLocked();

    const qint64 timeStamp = accumulating ? kAccumulated : m_clock();
    for (int channel = 0; channel < channelsPerUnit && counters.size() >= kMapSize; ++channel, channelMask >>= 1) {
        if ((channelMask & 1) == 0)
            continue;
        AddCounters(MapFor(unit * channelsPerUnit + channel, timeStamp).counters, counters);
        counters = counters.subspan(kMapSize);
    }
}

void HurHistory::CollapseTimed() {
    const std::scoped_lock lock(m_mutex);
    CollapseTimedLocked();
}

void HurHistory::Clear() {
    const std::scoped_lock lock(m_mutex);
    m_maps.clear();
}

std::vector<int32_t> HurHistory::SumMaps(int channel) const {
    std::vector<int32_t> sum(kMapSize);
    const std::scoped_lock lock(m_mutex);
    for (const Map& map : m_maps) {
        if (map.channel == channel)
            AddCounters<int32_t>(sum, map.counters);
    }
    return sum;
}

int HurHistory::MapCount() const {
    const std::scoped_lock lock(m_mutex);
    return static_cast<int>(m_maps.size());
}

HurHistory::Map& HurHistory::MapFor(int channel, qint64 timeStamp) {
    const auto found = std::ranges::find_if(m_maps, [&](const Map& map) {
        if (map.channel != channel)
            return false;
        if (timeStamp == kAccumulated || map.timeStamp == kAccumulated)
            return map.timeStamp == timeStamp;
        return timeStamp - map.timeStamp < m_persistenceMs / kMapsPerPersistence;
    });
    if (found != m_maps.end())
        return *found;
    return m_maps.emplace_back(Map{timeStamp, channel, std::vector<int32_t>(kMapSize)});
}

void HurHistory::CollapseTimedLocked() {
    const auto timed =
        std::stable_partition(m_maps.begin(), m_maps.end(), [](const Map& m) { return m.timeStamp == kAccumulated; });
    const std::vector<Map> folded(std::make_move_iterator(timed), std::make_move_iterator(m_maps.end()));
    m_maps.erase(timed, m_maps.end());
    for (const Map& map : folded)
        AddCounters<int32_t>(MapFor(map.channel, kAccumulated).counters, map.counters);
}
