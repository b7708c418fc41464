#pragma once

#include <optional>
#include <vector>

#include "hwctrl/osq_hw_ctrl.h"
#include "hwctrl/sdk/code_copy.h"

/// Cuts the stream of one unit into chunks. It has no thread: the unit buffers the stream, and each read fetches as
/// much as it needs. The bytes stay as the unit packed them until they go to the caller.
class SdkRollEngine {
public:
    struct Chunk {
        qint32 count = 0;
        qint64 firstIndex = 0;
        qint32 flags = 0;  ///< `SdkRollFlag` bits
    };

    explicit SdkRollEngine(OsqHwCtrl& hw) : m_hw(hw) {}

    /// Notes that the unit has the settings of a stream.
    void Prepare(qint32 chunkLength, qint64 sampleRate);
    void ClearPrepared() { m_prepared = false; }
    bool IsPrepared() const { return m_prepared; }

    bool Start();
    void Stop();
    /// Still true after the stream has ended by itself, so that its rest can be read.
    bool IsRunning() const { return m_running; }

    /// `buffer` has four areas of the chunk length. A negative time-out never ends.
    Chunk Read(int16_t* buffer, int timeoutMs);
    SdkRollStatus Status() const;
    /// False until the first data has come.
    bool GetCal(const ScaleArrays& out) const;

private:
    /// Learnt from the first frame of a stream.
    struct Format {
        WAVE_DATA frame;  ///< without samples
        /// A group is the shortest run of sample times that ends on a whole byte.
        qint64 groupSamples;
        qint64 groupBytes;
    };

    bool IsAcquiring() const { return m_running && !(m_flags & OSQ_SDK_ROLL_STOPPED); }
    /// True when it fetched something.
    bool Poll();
    bool LearnFormat(const WAVE_DATA& frame);
    void Append(std::span<const uint8_t> bytes);
    void End(SdkRollFlag reason);
    qint64 Available() const;
    Chunk Deliver(int16_t* buffer, qint64 count);

    OsqHwCtrl& m_hw;
    bool m_prepared = false;
    bool m_running = false;
    qint32 m_chunkLength = 0;
    qint64 m_sampleRate = 0;
    std::optional<Format> m_format;
    std::vector<uint8_t> m_bytes;  ///< begins with a whole group and may end inside one
    qint64 m_readIndex = 0;        ///< the first sample of `m_bytes` that is not delivered
    qint64 m_delivered = 0;
    qint64 m_deviceFillBytes = 0;
    qint32 m_flags = 0;
};
