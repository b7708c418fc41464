#pragma once

#include <array>

#include <QWidget>

#include "common/panel/panel_types.h"

class QGridLayout;
class QPushButton;
class QToolButton;
class SettingPopup;

/// Where and how large a trace is drawn.
struct VerticalState {
    QList<qint64> steps;  ///< The scales on offer at probe ratio 1, in µV per division.
    double probeRatio = 1;
    bool amperes = false;
    qint64 voltDiv = 1'000'000;  ///< At the probe tip.
    double offset = 0;           ///< Divisions.
    DisplayLayout layout = DisplayLayout::Grid1x1;
    quint32 cellMask = 1;  ///< Bit i: drawn in cell i of the layout.
};

/// The scale, position and display-position controls of a channel or a reference. They only report wishes: their owner
/// makes the change and shows the result.
class VerticalControls : public QWidget {
    Q_OBJECT

public:
    explicit VerticalControls(SettingPopup* popup);

    void Show(const VerticalState& state);

signals:
    /// `index` is a position in VerticalState::steps.
    void scaleChosen(int index);
    /// +1 for the next entry of the steps, -1 for the one before.
    void scaleStepped(int direction);
    void offsetChosen(double divisions);
    void offsetStepped(int direction);
    void cellChosen(int cellMask);

private:
    QLayout* BuildScaleGrid();
    QWidget* BuildCellRow();
    void ShowCells(DisplayLayout layout, quint32 cellMask);
    void on_VoltOfsMenuTriggered(QAction* entry);

    SettingPopup* m_popup;
    double m_offset = 0;
    qint64 m_voltDivMillionths = 0;  ///< µV, or µA with a current probe, a division at the probe tip
    bool m_amperes = false;
    QPushButton* m_voltDiv = nullptr;
    QPushButton* m_voltOffset = nullptr;
    QWidget* m_cellRow = nullptr;
    QGridLayout* m_cellGrid = nullptr;
    std::array<QToolButton*, kMaxDisplayRows> m_cells{};
};
