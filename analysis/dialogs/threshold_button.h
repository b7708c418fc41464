#pragma once

#include <optional>

#include <QToolButton>

#include "common/analysis/meas_settings.h"

struct Threshold {
    double level = 0;
    MeasLevelUnit unit = MeasLevelUnit::Fraction;

    bool operator==(const Threshold&) const = default;
};

/// "90%", to the nearest per cent, or "1.6V".
QString ThresholdText(Threshold threshold);

/// Reads whole per cent up to 100, whole "mV", or "V".
std::optional<Threshold> ParseThreshold(const QString& text);

/// Shows a reference level, and offers the standard ones and a dialog for any other in its menu.
class ThresholdButton : public QToolButton {
    Q_OBJECT

public:
    static constexpr int kMinimumWidth = 100;

    explicit ThresholdButton(QWidget* parent = nullptr);

    void SetThreshold(Threshold threshold) { setText(ThresholdText(threshold)); }
    /// Nothing when a level was loaded that cannot be entered, such as 120 %.
    std::optional<Threshold> GetThreshold() const { return ParseThreshold(text()); }

private:
    void Customize();
};
