#pragma once

#include <QDialog>

#include "common/panel/ctrl_panel_param.h"

class OsqAnalysis;

/// The logic inputs, their lanes and the bus decodes. It edits a copy: nothing else changes while it is open.
class AdditionalChSetting : public QDialog {
    Q_OBJECT

public:
    enum class Page { Digital, Decode };

    /// The two permissions are for adding decodes.
    AdditionalChSetting(const CtrlPanelParam& param, OsqAnalysis* analysis, Page page, bool digitalDecodeAllowed,
                        bool analogDecodeAllowed, QWidget* parent = nullptr);

    const CtrlPanelParam& GetCtrlParam() const { return m_param; }

    /// First offers to switch the logic inputs on, if a decode needs them.
    void accept() override;

private:
    CtrlPanelParam m_param;
};
