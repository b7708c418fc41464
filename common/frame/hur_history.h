#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <span>
#include <vector>

#include <QtGlobal>

/// The hit counts of high-update-rate mode: per channel, how often each code was seen at each
/// sample position, kept for the persistence time.
///
/// The acquisition thread adds maps while the draw thread reads them; every member locks.
class HurHistory {
public:
    static constexpr int kTimeBins = 1024;
    static constexpr int kCodes = 256;
    /// Counters of one map; that of time bin b and code k is at b * `kCodes` + k.
    static constexpr int kMapSize = kTimeBins * kCodes;
    /// The persistence time with which nothing ever expires.
    static constexpr int kInfinite = -1;

    /// Gives the time in milliseconds.
    using Clock = std::function<qint64()>;

    HurHistory();
    explicit HurHistory(Clock clock);

    /// Sets the persistence time in milliseconds, or `kInfinite`, and expires what is older.
    void SetPersistence(int milliseconds);
    /// Drops the maps older than `milliseconds`. Accumulated maps stay.
    void Expire(int milliseconds);
    /// Adds a unit's maps: `counters` holds one for each bit of `channelMask`, lowest first.
    void AddFrame(int unit, int channelsPerUnit, std::span<const uint16_t> counters, unsigned channelMask);
    /// Folds the time-stamped maps of each channel into its accumulated map.
    void CollapseTimed();
    void Clear();

    /// The sum of all maps of a channel of the stack: `kMapSize` counters, all 0 without a map.
    std::vector<int32_t> SumMaps(int channel) const;
    int MapCount() const;

private:
    struct Map {
        qint64 timeStamp;
        int channel;
        std::vector<int32_t> counters;
    };

    Map& MapFor(int channel, qint64 timeStamp);
    void CollapseTimedLocked();

    const Clock m_clock;
    mutable std::mutex m_mutex;
    std::vector<Map> m_maps;
    int m_persistenceMs = 0;
};
