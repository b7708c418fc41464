#include "analysis/dialogs/threshold_button.h"

#include <QMenu>

#include "analysis/dialogs/ov_meas_adjust_thres_ui.h"

QString ThresholdText(Threshold threshold) {
    return threshold.unit == MeasLevelUnit::Fraction ? QString::number(threshold.level * 100, 'f', 0) + '%'
                                                     : QString::number(threshold.level, 'g', 6) + 'V';
}

std::optional<Threshold> ParseThreshold(const QString& text) {
    const int points = text.count('.');
    if (text.endsWith("mV", Qt::CaseInsensitive)) {
        return points == 0 ? std::optional(Threshold{text.chopped(2).toDouble() / 1000, MeasLevelUnit::Volts})
                           : std::nullopt;
    }
    if (text.endsWith('V', Qt::CaseInsensitive) && points <= 1) {
        return Threshold{text.chopped(1).toDouble(), MeasLevelUnit::Volts};
    }
    if (text.endsWith('%') && points == 0 && text.chopped(1).toDouble() <= 100) {
        return Threshold{text.chopped(1).toDouble() / 100, MeasLevelUnit::Fraction};
    }
    return std::nullopt;
}

ThresholdButton::ThresholdButton(QWidget* parent) : QToolButton(parent) {
    setMinimumWidth(kMinimumWidth);
    setPopupMode(QToolButton::InstantPopup);
    setMenu(new QMenu(this));
    for (const char* standard : {"90%", "80%", "50%", "20%", "10%"}) {
        menu()->addAction(standard, this, [this, standard] { setText(standard); });
    }
    menu()->addSeparator();
    menu()->addAction(tr("Customize..."), this, &ThresholdButton::Customize);
}

void ThresholdButton::Customize() {
    OvMeasAdjustThresUI dialog(font(), text(), this);
    if (dialog.exec() == QDialog::Accepted) {
        setText(dialog.GetThresholdText());
    }
}
