#pragma once

#include <array>

#include <QWidget>

class CtrlPanelParam;
class LaneTable;
class QCheckBox;
class QDoubleSpinBox;
template <typename Spin>
class RefusingSpin;
using RefusingDoubleSpinBox = RefusingSpin<QDoubleSpinBox>;
class QGroupBox;
class QLabel;
class QSlider;

/// False at the resolutions and in the mode that leave no room for the logic inputs.
bool AreLogicInputsAvailable(const CtrlPanelParam& param);

/// The "Digital" tab: the logic inputs' switch and thresholds, and the lanes that are drawn.
class DigitalPage : public QWidget {
    Q_OBJECT

public:
    /// Edits `param` in place.
    explicit DigitalPage(CtrlPanelParam& param);

private:
    struct ThresholdRow {
        QLabel* caption = nullptr;
        QSlider* slider = nullptr;
        RefusingDoubleSpinBox* volts = nullptr;
    };

    QWidget* BuildThresholds();
    QLayout* BuildButtons();
    void on_ckSchmitt_clicked(bool on);
    void EditLaChRow(int row);
    void ShowThresholds();
    void RefreshLaTable();

    CtrlPanelParam& m_param;
    std::array<ThresholdRow, 2> m_thresholds;
    LaneTable* m_table;
};
