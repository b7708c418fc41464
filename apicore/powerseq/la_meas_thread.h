#pragma once

#include <atomic>
#include <span>

#include <QThread>

#include "apicore/powerseq/runtime_meas_var.h"
#include "common/frame/wave_data.h"

/// Makes a list of runtime measurements on one frame. Start it as a thread, or call `run` directly.
class LaMeasThread : public QThread {
    Q_OBJECT

public:
    void SetFrame(const WAVE_DATA& frame) { m_frame = frame; }
    /// The records stay the caller's and receive the results.
    void SetItems(std::span<LA_RUNTIME_MEAS_VAR> records) { m_records = records; }
    /// How long a logic level must hold for its edge to count.
    void SetStableTime(int64_t picoseconds) { m_stableTimePs = picoseconds; }

    void run() override;

public slots:
    void onForceStop() { m_stop = true; }

signals:
    /// `count` is 0 when the run was stopped.
    void Done(LA_RUNTIME_MEAS_VAR* records, int count);

private:
    WAVE_DATA m_frame;
    std::span<LA_RUNTIME_MEAS_VAR> m_records;
    int64_t m_stableTimePs = 1000;
    std::atomic<bool> m_stop = false;
};

Q_DECLARE_METATYPE(LA_RUNTIME_MEAS_VAR*)
