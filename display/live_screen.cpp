#include "display/live_screen.h"

#include "display/display_host.h"
#include "display/render/handler_lanes.h"
#include "display/render/result_traces.h"

namespace {

/// No pictures, and the cursor readouts of `last` to go on from.
ScreenPictures WithReadoutsOf(const ScreenPictures& last) {
    ScreenPictures pictures;
    for (int row = 0; row < kMaxDisplayRows; ++row) {
        pictures.rows[row].cursors = last.rows[row].cursors;
    }
    pictures.secondWindow.cursors = last.secondWindow.cursors;
    return pictures;
}

}  // namespace

void LiveScreen::DrawPass(const DisplayCallbacks& host) {
    if (Draw(host)) {
        Ask(host.passFinished);
    }
}

bool LiveScreen::Draw(const DisplayCallbacks& host) {
    const std::lock_guard pass(m_passMutex);
    const HostLock frameLock(host.lockFrame);
    if (!frameLock.IsHeld()) {
        return false;
    }
    const WAVE_DATA frame = Ask(host.frame);
    if (!frame.complete) {
        ClearPictures();
        m_persistence.Release();
        return false;
    }
    const QList<REF_CH_INFO> references = Ask(host.references);
    const HostLock decodeLock(host.lockDecode);
    const HostLock mathLock(host.lockMath);
    const HostLock fftLock(host.lockFft);
    const PAINT_SETTING setting = Ask(host.paintSetting);

    RenderJob job(frame, setting);
    if (UsesPersistence(job.panel)) {
        ConvertWaveToPixmap_Persist(job, m_persistence, job.panel.IsChanged(DrawnSettings()));
    } else {
        m_persistence.Release();
    }
    ScreenPictures pictures = WithReadoutsOf(*Pictures());
    RenderRows(job, references, pictures);
    RenderSecondWindow(job, pictures);
    RenderDecodeRows(job, LanesOf(Ask(host.decodeHandlers), job.panel.decodeList), pictures);
    pictures.spectrum = ConvertFFTToPixmap(job, Ask(host.fftResults));
    RenderMathRows(job, Ask(host.mathResults), pictures);
    Publish(std::move(pictures));

    const std::lock_guard lock(m_mutex);
    m_drawnSettings = job.panel;
    m_drawnTrigger = setting.ownTrigger;
    return true;
}

void LiveScreen::Publish(ScreenPictures pictures) {
    auto published = std::make_shared<const ScreenPictures>(std::move(pictures));
    const std::lock_guard lock(m_mutex);
    m_pictures.swap(published);
}

std::shared_ptr<const ScreenPictures> LiveScreen::Pictures() const {
    const std::lock_guard lock(m_mutex);
    return m_pictures;
}

CtrlPanelParam LiveScreen::DrawnSettings() const {
    const std::lock_guard lock(m_mutex);
    return m_drawnSettings;
}

void LiveScreen::ClearPictures() {
    Publish({});
}
