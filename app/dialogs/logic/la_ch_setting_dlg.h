#pragma once

#include <QDialog>

#include "app/dialogs/logic/lane_edits.h"

class LaneLookRows;
class QAbstractButton;

/// Edits one logic lane: a single input, or a bus of 2 to 16.
class LaChSetting : public QDialog {
    Q_OBJECT

public:
    explicit LaChSetting(const LA_CH_SETTING& setting, QWidget* parent = nullptr);

    LA_CH_SETTING GetLaChSetting() const;

private:
    QWidget* BuildBusFrame();
    QWidget* BuildPositions();
    QPushButton* MakeInputButton(const QString& name, int position);
    /// Makes a click run `change` and show its result.
    QAbstractButton* OnClick(QAbstractButton* button, std::function<void()> change);
    void UpdateControls();

    LaLaneKind m_kind;
    BusBits m_bits;
    LaneLookRows* m_look = nullptr;
    QPushButton* m_channel = nullptr;
    QWidget* m_busFrame = nullptr;
    QAbstractButton* m_addSignal = nullptr;
    QAbstractButton* m_deleteSignal = nullptr;
    std::array<QPushButton*, kLogicInputs> m_positions{};
};
