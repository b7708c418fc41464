#pragma once

#include <array>

#include <QDialog>

#include "common/trigger/plain_triggers.h"

class PulsePreview;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
template <typename Spin>
class RefusingSpin;
using RefusingDoubleSpinBox = RefusingSpin<QDoubleSpinBox>;

/// How a duration is compared. Only the two ranges use the second time.
struct WidthCondition {
    TrigCondition match = TrigCondition::Less;
    std::array<TrigTime, 2> time;
};

/// What a trigger allows its time condition to be.
struct WidthRules {
    TrigPolarity polarity = TrigPolarity::Positive;  ///< Only shown.
    QList<TrigCondition> matchTypes;                 ///< Those that can be chosen.
    int stepNs = 1;                                  ///< The tick of the trigger's timers.
    bool zeroAllowed = false;                        ///< Otherwise a time is at least one tick.
    double defaultNs = 0;
};

/// Asks for the time condition of a trigger that compares a duration. It holds only numbers, no trigger.
class TrigAdvSetting_Width : public QDialog {
    Q_OBJECT

public:
    TrigAdvSetting_Width(const WidthRules& rules, const WidthCondition& condition, QWidget* parent = nullptr);

    /// The times are whole nanoseconds, at most 68 s, each in the largest unit that keeps it at least 1.
    WidthCondition GetParam() const;

signals:
    /// After every change, so that the trigger can follow the dialog. The times have the units shown.
    void sig_Update_Param(const WidthCondition& condition);

private:
    struct TimeRow {
        QLabel* caption = nullptr;
        RefusingDoubleSpinBox* number = nullptr;
        QPushButton* unit = nullptr;
    };

    void BuildForm();
    void BuildTimeRow(int which);
    /// Shows `m_condition`, whose times then are what the spin boxes made of them. Emits nothing.
    void ApplyToWidgets();
    void ShowMatchType();
    void Publish();
    void on_pbUnit_clicked(int which);
    void on_pbDefault_clicked();

    WidthRules m_rules;
    WidthCondition m_condition;
    QComboBox* m_polarity;
    QComboBox* m_matchType;
    std::array<TimeRow, 2> m_rows;
    PulsePreview* m_preview;
};
