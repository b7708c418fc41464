#pragma once

#include <map>

#include <QGroupBox>

#include "analysis/dialogs/meas_forms.h"

class ChannelCombo;
class CtrlPanelParam;
class QButtonGroup;
class QComboBox;
class ThresholdButton;

/// The controls of one source of a measurement: channel, thresholds and edge.
class MeasSourceGroup : public QGroupBox {
    Q_OBJECT

public:
    /// `number` is 1 or 2.
    MeasSourceGroup(MeasType type, int number, const CtrlPanelParam& panel, QWidget* parent = nullptr);

    void Load(const _OneMeasureSettings& item);
    /// A field without a control, or whose control shows no valid value, keeps its value.
    void Build(_OneMeasureSettings& item) const;

private:
    /// Where an item keeps the settings of a source.
    struct Fields;

    QLayout* MakeThresholdRows(const QString& nameSuffix);
    QWidget* MakeEdgeTypeGroup(const QString& nameSuffix);

    const MeasForm& m_form;
    const Fields& m_fields;
    ChannelCombo* m_cbChannel;
    std::map<MeasLevel, ThresholdButton*> m_thresholds;
    QComboBox* m_cbRefEdge = nullptr;
    QButtonGroup* m_edgeButtons = nullptr;  ///< the ids are MeasEdge values
};
