#include "display/screen_views.h"

#include <QDateTime>

#include "common/settings/env_settings.h"
#include "display/display_host.h"
#include "display/render/handler_lanes.h"
#include "display/screen_layout.h"
#include "platform/system.h"

ScreenContent ScreenViews::ContentFor(const PAINT_SETTING& setting,
                                      std::shared_ptr<const ScreenPictures> pictures) const {
    const auto isOn = [this](int id) { return Ask(m_host.envSetting, id).toBool(); };
    ScreenContent content;
    content.pictures = std::move(pictures);
    content.gridLabels = {.values = isOn(kEnvShowVoltageScale), .times = isOn(kEnvShowTimeScale)};
    if (setting.settings.IsValidationMode() && m_host.validationProtocol) {
        content.validationProtocol = m_host.validationProtocol();
    }
    return content;
}

ScreenContent ScreenViews::LiveContent(const PAINT_SETTING& setting, bool look) {
    ScreenContent content = ContentFor(setting, m_live.Pictures());
    const qint64 nowMs = QDateTime::currentMSecsSinceEpoch();
    const std::lock_guard lock(m_statusMutex);
    if (look) {
        content.state = AcqStateFilter(m_state).Update(setting, nowMs);
        content.iconLit = IconBlinker(m_blinker).IsLit(setting.blinkIcon, nowMs);
    } else {
        content.state = m_state.Update(setting, nowMs);
        content.iconLit = m_blinker.IsLit(setting.blinkIcon, nowMs);
    }
    return content;
}

ScreenContent ScreenViews::ScreenOf(const QList<REF_CH_INFO>& references, const PAINT_SETTING& setting, bool look) {
    ScreenContent content = LiveContent(setting, look);
    content.references = references;
    if (UsesPersistence(setting.settings)) {
        content.persistence = m_live.Persistence().Pictures();
        content.persistenceOnly = !content.persistence->empty();
    }
    return content;
}

bool ScreenViews::IsPaintCurrent(const QList<REF_CH_INFO>& references, const PAINT_SETTING& setting) {
    const ScreenContent content = ScreenOf(references, setting, true);
    const std::lock_guard lock(m_statusMutex);
    return m_painted && m_painted->Matches(setting, content);
}

void ScreenViews::Paint(const QRect& area, QPainter& painter, const QList<REF_CH_INFO>& references,
                        const PAINT_SETTING& setting) {
    const ScreenContent content = ScreenOf(references, setting, false);
    {
        const std::lock_guard lock(m_statusMutex);
        m_painted.emplace(setting, content);
    }
    const ScreenPainter screen(painter, area, setting, content);
    screen.PaintScreen();
    screen.PaintSelections();
    // For those who time the start of the program: until now, no frame has been on the screen.
    if (content.pictures && content.pictures->frameInfo && !m_framePainted.exchange(true)) {
        platform::DebugOutput(QString(kFirstFramePaintedLine));
    }
}

void ScreenViews::PaintSpectrum(int index, bool withTrace, const QRect& area, QPainter& painter,
                                const PAINT_SETTING& setting) {
    if (!setting.settings.fftSettings.items.isEmpty()) {
        ScreenPainter(painter, area, setting, {.pictures = m_live.Pictures()}).PaintSpectrum(index, withTrace);
    }
}

void ScreenViews::PaintSecondWindow(const QRect& area, QPainter& painter, PAINT_SETTING setting) {
    const SecondWindowSetting& window = setting.secondWindow;
    if (window.rects.isEmpty()) {
        return;
    }
    setting.settings = SecondWindowPanel(setting.settings, window);
    setting.areas = {window.rects};
    setting.cursorLines[0] = setting.cursorLines[std::clamp(window.row, 0, kMaxDisplayRows - 1)];
    ScreenPainter(painter, area, setting, LiveContent(setting)).PaintSecondWindow();
}

void ScreenViews::PaintTracesOnly(const QRect& area, QPainter& painter, const PAINT_SETTING& setting) {
    ScreenPainter(painter, area, setting, ContentFor(setting, m_live.Pictures())).PaintTracesOnly();
}

QImage ScreenViews::RenderOffScreen(QSize size, const WAVE_DATA& frame, const QList<REF_CH_INFO>& references,
                                    const PAINT_SETTING& setting) {
    QImage image = TransparentImage(size);
    if (!frame.complete || image.isNull()) {
        return image;
    }

    RenderJob job(frame, setting);
    const auto pictures = std::make_shared<ScreenPictures>();
    RenderRows(job, references, *pictures);
    if (setting.pictureOptions & PictureOption::kDecode) {
        const HostLock lock(m_host.lockDecode);
        RenderDecodeRows(job, LanesOf(Ask(m_host.decodeHandlers), job.panel.decodeList), *pictures);
    }
    if (setting.pictureOptions & PictureOption::kMath) {
        const HostLock lock(m_host.lockMath);
        RenderMathRows(job, Ask(m_host.mathResults), *pictures);
    }

    ScreenContent content = ContentFor(setting, pictures);
    content.references = references;
    content.parts = setting.pictureOptions;
    // The live history lies under the frame's own trace, if it was collected with these scales.
    if (UsesPersistence(job.panel) && !job.panel.IsChanged(m_live.DrawnSettings())) {
        content.persistence = m_live.Persistence().Pictures();
    }
    {
        const std::lock_guard lock(m_statusMutex);
        // A picture of the screen says what the screen says, which its settings, made apart from the screen, may
        // not: they lack the engine's status, which reads as stopped.
        const AcqState shown = m_state.Shown();
        content.state = setting.fileReview || shown == AcqState::None
                            ? AcqStateFilter(m_state).Update(setting, QDateTime::currentMSecsSinceEpoch())
                            : shown;
    }

    QPainter painter(&image);
    ScreenPainter(painter, image.rect(), setting, content).PaintScreen();
    painter.end();
    return image;
}
