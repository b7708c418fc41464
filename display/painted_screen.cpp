#include "display/painted_screen.h"

namespace {

bool SamePanel(const CtrlPanelParam& a, const CtrlPanelParam& b) {
    const auto unsaved = [](const CtrlPanelParam& p) {
        return std::tie(p.channelCount, p.unitCount, p.runState, p.flags, p.stopWindowStart, p.stopWindowEnd);
    };
    return unsaved(a) == unsaved(b) && a.trigParamList == b.trigParamList && a.Save() == b.Save();
}

bool SameLines(const QList<CursorReadoutLine>& a, const QList<CursorReadoutLine>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const auto& x, const auto& y) {
        return x.group == y.group && x.color == y.color && x.text == y.text;
    });
}

bool SamePoints(const QList<RefPointPair>& a, const QList<RefPointPair>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const RefPointPair& x, const RefPointPair& y) {
        return static_cast<const WfmRefPoint&>(x) == y && x.highlighted == y.highlighted;
    });
}

bool SameWindow(const SecondWindowSetting& a, const SecondWindowSetting& b) {
    const auto drawn = [](const SecondWindowSetting& w) {
        return std::tie(w.shown, w.row, w.timeDiv, w.horzPosition, w.voltDiv, w.vertOffset, w.rects);
    };
    return drawn(a) == drawn(b);
}

bool SameReferences(const QList<REF_CH_INFO>& a, const QList<REF_CH_INFO>& b) {
    const auto drawn = [](const REF_CH_INFO& r) {
        return std::tie(r.filePath, r.availableChannels, r.sourceChannel, r.flags, r.label, r.color, r.voltDiv,
                        r.offset, r.rowMask, r.timeDiv, r.horzPosition, r.frame.frameNumber, r.frame.timeStamp);
    };
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [&](const auto& x, const auto& y) { return drawn(x) == drawn(y); });
}

}  // namespace

QList<QByteArray> TriggerBytes(const CtrlPanelParam& panel) {
    QList<QByteArray> bytes;
    for (const TrigParam* trigger : panel.trigParamList) {
        bytes.append(trigger ? trigger->Save() : QByteArray());
    }
    return bytes;
}

bool DrawsSame(const PAINT_SETTING& a, const PAINT_SETTING& b) {
    const auto plain = [](const PAINT_SETTING& s) {
        return std::tie(s.font, s.areas, s.spectrumRects, s.whiteBackground, s.pictureOptions, s.statusWord,
                        s.transferProgress, s.fileReview, s.acqTime, s.showAcqTime, s.autoTriggered, s.channelLimit,
                        s.icons, s.blinkIcon, s.caption, s.markedRect, s.highlightZone, s.secondWindowRegion);
    };
    if (plain(a) != plain(b) || !SameWindow(a.secondWindow, b.secondWindow) || !SamePoints(a.refPoints, b.refPoints)) {
        return false;
    }
    for (size_t row = 0; row < a.cursorLines.size(); ++row) {
        if (!SameLines(a.cursorLines[row], b.cursorLines[row])) {
            return false;
        }
    }
    return SamePanel(a.settings, b.settings);
}

PaintedScreen::PaintedScreen(const PAINT_SETTING& setting, const ScreenContent& content)
    : m_setting(setting),
      m_triggers(TriggerBytes(setting.settings)),
      m_pictures(content.pictures),
      m_persistence(content.persistence),
      m_content(content) {
    // The record holds no pictures; the weak pointers stand for them.
    m_content.pictures.reset();
    m_content.persistence.reset();
}

bool PaintedScreen::Matches(const PAINT_SETTING& setting, const ScreenContent& content) const {
    const auto plain = [](const ScreenContent& c) {
        return std::tie(c.persistenceOnly, c.parts, c.gridLabels.values, c.gridLabels.times, c.state,
                        c.validationProtocol, c.iconLit);
    };
    return m_pictures.lock() == content.pictures && m_persistence.lock() == content.persistence &&
           plain(m_content) == plain(content) && SameReferences(m_content.references, content.references) &&
           DrawsSame(m_setting, setting) && m_triggers == TriggerBytes(setting.settings);
}
