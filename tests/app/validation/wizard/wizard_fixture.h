#pragma once

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QtEndian>

#include "app/validation/pages/ev_table.h"
#include "app/validation/wizard/ev_settings_ui.h"
#include "common/validation/models/ev_models.h"
#include "common/validation/models/ev_smbus_struct.h"
#include "tests/support/decode/dialog_driver.h"
#include "tests/support/test_files.h"

/// Drives the wizard as a user does: only through controls that are shown and enabled.
class Wizard : public testing::Test {
protected:
    void SetUp() override { Open(EV_SETTINGS()); }

    void Open(const EV_SETTINGS& settings, int channelCount = 4);
    void ChooseBus(const QString& name);
    void Press(const QString& button, int times = 1);
    void Choose(const QString& combo, const QString& entry);
    void Type(const QString& edit, const QString& text) { Usable<QLineEdit>(edit).setText(text); }
    void SetVoltage(double volts) { Usable<QDoubleSpinBox>("spWorkVoltage").setValue(volts); }
    void GoToLimits();
    /// Goes through the remaining steps.
    EV_SETTINGS Apply();

    template <typename Widget = QWidget>
    Widget& Find(const QString& name) {
        return Child<Widget>(*wizard, name);
    }
    template <typename Widget>
    Widget& Usable(const QString& name) {
        auto& widget = Find<Widget>(name);
        EXPECT_TRUE(widget.isVisible() && widget.isEnabled()) << qPrintable(name);
        return widget;
    }
    bool IsShown(const QString& name) { return Find(name).isVisible(); }
    bool IsEnabled(const QString& name) { return Find(name).isEnabled(); }
    QString Text(const QString& name);

    /// `section` is "Freq", "Time" or "Volt".
    EVTable& Table(const QString& section) { return Find<EVTable>("tb" + section); }
    QList<int> RowCounts() { return {Table("Freq").RowCount(), Table("Time").RowCount(), Table("Volt").RowCount()}; }
    QLineEdit& MinEdit(const QString& section, int row) { return LimitEdit(section, row, 2); }
    QLineEdit& MaxEdit(const QString& section, int row) { return LimitEdit(section, row, 3); }
    /// "min..max"
    QString Range(const QString& section, int row);
    QString Symbol(const QString& section, int row);

    std::unique_ptr<EVSettings_UI> wizard;

private:
    QLineEdit& LimitEdit(const QString& section, int row, int column);
};

template <typename Number, size_t kBytes>
Number NumberAt(const std::array<uint8_t, kBytes>& area, int offset) {
    return qFromLittleEndian<Number>(&area[offset]);
}

template <size_t kBytes>
QByteArray BytesAt(const std::array<uint8_t, kBytes>& area, int offset, int count) {
    return {reinterpret_cast<const char*>(&area[offset]), count};
}
