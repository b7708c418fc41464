#pragma once

#include <QDialog>

#include "common/decode/bus_decode_cfg.h"

class CtrlPanelParam;
class LaneLookRows;
class OsqAnalysis;
class QComboBox;

/// Edits one bus decode. What only its protocol knows is left to the decoder's own dialog.
class DecodeSetting : public QDialog {
    Q_OBJECT

public:
    /// `param` is only passed on to the decoder's dialog.
    DecodeSetting(CtrlPanelParam* param, const _BUS_DECODE_CFG& cfg, OsqAnalysis* analysis, QWidget* parent = nullptr);

    _BUS_DECODE_CFG GetDecodeCfg() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void on_bnProtocolSetting_clicked();
    void SetThreshold(double millivolts);
    void ShowThreshold();

    CtrlPanelParam* m_param;
    OsqAnalysis* m_analysis;
    _BUS_DECODE_CFG m_cfg;
    LaneLookRows* m_look = nullptr;
    QComboBox* m_protocol;
    QPushButton* m_threshold;
};
