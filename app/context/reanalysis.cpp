#include "app/context/reanalysis.h"

#include <QtConcurrent/QtConcurrentRun>

#include "analysis/osq_analysis.h"
#include "app/acq/acq_engine.h"

namespace {

constexpr int kRetryMs = 15;
/// While acquiring, the next frame gets this long to make the request needless.
constexpr int kAwaitFrameMs = 300;

}  // namespace

Reanalysis::Reanalysis(Source source) : m_source(std::move(source)) {
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &Reanalysis::StartWhenFree);
    connect(&m_pass, &QFutureWatcher<void>::finished, this, &Reanalysis::Finish);
}

void Reanalysis::Request(Depth depth) {
    m_decodesWanted |= depth == Depth::WithDecodes;
    if (!m_timer.isActive()) {
        m_timer.start(m_source.panel().IsStopped() ? 0 : kAwaitFrameMs);
    }
}

void Reanalysis::Cancel() {
    m_timer.stop();
    m_decodesWanted = false;
}

void Reanalysis::NoteFrame(bool analysed, bool lastFrame) {
    if (m_passRunning || !analysed) {
        // The library drops a frame that arrives during a pass, and one of ours may have ended just before it came.
        Request(Depth::WithDecodes);
    } else if (!lastFrame) {
        Cancel();
    }
}

void Reanalysis::Suspend(bool on) {
    m_suspends += on ? 1 : -1;
    if (on) {
        m_pass.waitForFinished();
        Finish();
    }
}

void Reanalysis::StartWhenFree() {
    CtrlPanelParam panel = m_source.panel();
    const quint32 phase = m_source.engine().GetStatus() & AcqStatus::kPhaseMask;
    const bool engineAtRest = phase == AcqStatus::kIdle || (phase == AcqStatus::kArmed && !panel.IsStopped());
    if (m_suspends > 0 || m_passRunning || !engineAtRest || m_source.analysis().GetAnalysisBusy()) {
        m_timer.start(kRetryMs);
        return;
    }
    m_passRunning = true;
    m_passDecodes = std::exchange(m_decodesWanted, false);
    if (!m_passDecodes) {
        panel.decodeList.clear();
    }
    m_pass.setFuture(QtConcurrent::run([&analysis = m_source.analysis(), panel, frame = m_source.frame()] {
        analysis.Run_Single(panel, &frame, false);
    }));
}

void Reanalysis::Finish() {
    if (m_pass.future().isFinished() && std::exchange(m_passRunning, false)) {
        emit finished(m_passDecodes);
    }
}
