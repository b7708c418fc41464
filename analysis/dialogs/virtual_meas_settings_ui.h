#pragma once

#include <vector>

#include <QWidget>

#include "common/analysis/meas_settings.h"

class CtrlPanelParam;
class MeasSourceGroup;
class QCheckBox;
class QGroupBox;
class QLineEdit;
class QRadioButton;

/// The settings of one measurement as controls. Which controls a type has stands in meas_forms.cpp.
class VirtualMeasSettings_UI : public QWidget {
    Q_OBJECT

public:
    /// Shows `item`, with the time range hidden; `panel` supplies the channels.
    VirtualMeasSettings_UI(const QFont& font, const _OneMeasureSettings& item, const CtrlPanelParam& panel,
                           QWidget* parent = nullptr);

    void LoadSettings(const _OneMeasureSettings& item);
    /// Fields without a control keep their values, the name and the type among them.
    void BuildSettings(_OneMeasureSettings& item) const;
    void SetTimeRangeVisible(bool visible);

private:
    QGroupBox* MakePassCountGroup();
    static QGroupBox* MakeTimeRangeGroup();

    std::vector<MeasSourceGroup*> m_sources;
    QGroupBox* m_gbTimeRange;
    // Null where the type has no such control.
    QCheckBox* m_ckAllWave = nullptr;
    QRadioButton* m_rbNextPt = nullptr;
    QRadioButton* m_rbPreviousPt = nullptr;
    QLineEdit* m_edPassCnt = nullptr;
};
