#pragma once

#include <algorithm>

#include <QRect>

#include "common/panel/ctrl_panel_param.h"

/// Converts between the pixels of one drawing region and the times and divisions that it shows.
class ScreenScale {
public:
    ScreenScale(const CtrlPanelParam& panel, const QRect& region)
        : m_region(region),
          m_psPerPixel(static_cast<double>(std::max<qint64>(panel.timeDiv, 1)) * kHorzDivisions /
                       std::max(region.width(), 1)),
          m_triggerX((panel.IsRollOrStream() ? region.right() : region.center().x() + 1) +
                     static_cast<double>(panel.horzPosition) / m_psPerPixel) {}

    double PsPerPixel() const { return m_psPerPixel; }
    double DivisionsPerPixel() const { return static_cast<double>(kVertDivisions) / std::max(m_region.height(), 1); }

    /// In ps from the trigger; in roll, from the newest sample.
    double TimeAt(double x) const { return (x - m_triggerX) * m_psPerPixel; }
    double XOf(double timePs) const { return m_triggerX + timePs / m_psPerPixel; }
    /// In divisions above the centre line.
    double DivisionsAt(double y) const { return (m_region.center().y() - y) * DivisionsPerPixel(); }
    double YOf(double divisions) const { return m_region.center().y() - divisions / DivisionsPerPixel(); }

    double ClampTime(double timePs) const {
        return std::max(TimeAt(m_region.left()), std::min(timePs, TimeAt(m_region.right())));
    }
    static double ClampDivisions(double divisions) {
        return std::clamp(divisions, -kVertDivisions / 2.0, kVertDivisions / 2.0);
    }

private:
    QRect m_region;
    double m_psPerPixel;
    double m_triggerX;
};
