#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "common/frame/wave_data.h"
#include "common/panel/panel_types.h"

/// Rewrites the analog codes of each fetched record in place, so that everything after it sees the processed codes in
/// the hardware's own layout. Used by one thread at a time, on frames whose buffers nobody else holds yet.
class WaveCacheHelper {
public:
    virtual ~WaveCacheHelper() = default;

    /// The number of frames or samples that are combined.
    void SetCount(qint64 count) { m_count = std::max<qint64>(count, 1); }
    /// Forgets the earlier frames.
    virtual void Reset() {}
    virtual void Process(WAVE_DATA& frame) = 0;

protected:
    qint64 Count() const { return m_count; }

private:
    qint64 m_count = 1;
};

/// A running average of each sample over the frames. The first frame passes unchanged and the second replaces it; from
/// then on each enters with the weight 1/n, n growing up to the count. It starts afresh when the length or the channels
/// change. It needs eight bytes a sample, and lets frames pass unchanged when there is not that much memory.
class AverageProc final : public WaveCacheHelper {
public:
    void Reset() override;
    void Process(WAVE_DATA& frame) override;

private:
    struct Shape {
        QList<int> dataTypes;
        QList<qint64> sampleBytes;

        bool operator==(const Shape&) const = default;
    };

    Shape m_shape;
    qint64 m_framesSeen = 0;
    std::vector<std::vector<double>> m_averages;  ///< by channel
};

/// Replaces each sample by the mean of a window around it. The samples at both ends, for which the window does not
/// fit, keep their codes.
class HiResProc final : public WaveCacheHelper {
public:
    void Process(WAVE_DATA& frame) override;
};

/// Null for a mode that needs none.
std::unique_ptr<WaveCacheHelper> CreatePostProcessor(AcqMode mode);
