#include "analysis/dialogs/meas_source_group.h"

#include <QButtonGroup>
#include <QFormLayout>
#include <QRadioButton>

#include "analysis/dialogs/dialog_parts.h"
#include "analysis/dialogs/threshold_button.h"
#include "common/widgets/channel_combo.h"

struct MeasSourceGroup::Fields {
    using Item = _OneMeasureSettings;

    int32_t Item::*channel;
    std::array<double, 3> Item::*levels;
    std::array<MeasLevelUnit, 3> Item::*units;
    MeasEdge Item::*edge;

    static const Fields& Of(int number) {
        static constexpr Fields kFirst{&Item::source1, &Item::level1, &Item::levelUnit1, &Item::edge1};
        static constexpr Fields kSecond{&Item::source2, &Item::level2, &Item::levelUnit2, &Item::edge2};
        return number == 1 ? kFirst : kSecond;
    }
};

MeasSourceGroup::MeasSourceGroup(MeasType type, int number, const CtrlPanelParam& panel, QWidget* parent)
    : QGroupBox(tr("Source %1").arg(number), parent),
      m_form(MeasFormOf(type)),
      m_fields(Fields::Of(number)),
      m_cbChannel(new ChannelCombo(panel, ChannelCombo::OffChannels::Selectable)) {
    setObjectName(QString("gbSource_%1").arg(number));
    m_cbChannel->setObjectName(number == 1 ? "cbChannel" : "cbChannel_2");
    m_cbChannel->setMinimumWidth(250);

    const QString nameSuffix = HasTwoSources(type) ? QString("_%1").arg(number) : QString();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_cbChannel);
    layout->addLayout(MakeThresholdRows(nameSuffix));
    if (m_form.edge == EdgeControl::EdgeType) {
        layout->addWidget(MakeEdgeTypeGroup(nameSuffix));
    }
}

QLayout* MeasSourceGroup::MakeThresholdRows(const QString& nameSuffix) {
    auto* rows = new QFormLayout;
    rows->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    for (const MeasLevel level : m_form.levels) {
        auto* button = m_thresholds[level] = new ThresholdButton;
        if (m_form.levels.size() == 1) {
            rows->addRow(tr("Threshold: "), Named("btnThreshold", button));
        } else if (level == kHighLevel) {
            rows->addRow(tr("Threshold High:"), Named("btnThreshold_High" + nameSuffix, button));
        } else {
            rows->addRow(tr("Threshold Low: "), Named("btnThreshold_Low" + nameSuffix, button));
        }
    }
    if (m_form.edge == EdgeControl::StartEdge) {
        m_cbRefEdge = Named("cbRefEdge", new QComboBox);
        m_cbRefEdge->setMinimumWidth(ThresholdButton::kMinimumWidth);
        m_cbRefEdge->addItem(tr("Rising"), static_cast<int>(MeasEdge::Rising));
        m_cbRefEdge->addItem(tr("Falling"), static_cast<int>(MeasEdge::Falling));
        rows->addRow(tr("Start Edge"), m_cbRefEdge);
    }
    return rows;
}

QWidget* MeasSourceGroup::MakeEdgeTypeGroup(const QString& nameSuffix) {
    const std::tuple<MeasEdge, const char*, QString> choices[] = {{MeasEdge::Any, "rbBoth", tr("Both")},
                                                                  {MeasEdge::Rising, "rbRise", tr("Rising")},
                                                                  {MeasEdge::Falling, "rbFall", tr("Falling")}};
    m_edgeButtons = new QButtonGroup(this);
    auto* row = new QHBoxLayout;
    for (const auto& [edge, name, text] : choices) {
        auto* button = Named(name + nameSuffix, new QRadioButton(text));
        m_edgeButtons->addButton(button, static_cast<int>(edge));
        row->addWidget(button);
    }
    row->addStretch();
    return MakeGroup("gbEdgeType" + nameSuffix, nameSuffix.isEmpty() ? tr("Edge Type") : tr("Edge Type:"), row);
}

void MeasSourceGroup::Load(const _OneMeasureSettings& item) {
    m_cbChannel->SelectChannel(item.*m_fields.channel);
    for (const auto& [level, button] : m_thresholds) {
        button->SetThreshold({(item.*m_fields.levels)[level], (item.*m_fields.units)[level]});
    }
    const int edge = static_cast<int>(item.*m_fields.edge);
    if (m_cbRefEdge && m_cbRefEdge->findData(edge) >= 0) {
        m_cbRefEdge->setCurrentIndex(m_cbRefEdge->findData(edge));
    }
    if (m_edgeButtons && m_edgeButtons->button(edge)) {
        m_edgeButtons->button(edge)->setChecked(true);
    }
}

void MeasSourceGroup::Build(_OneMeasureSettings& item) const {
    if (m_cbChannel->count() > 0) {
        item.*m_fields.channel = m_cbChannel->currentIndex();
    }
    for (const auto& [level, button] : m_thresholds) {
        if (const std::optional<Threshold> threshold = button->GetThreshold()) {
            (item.*m_fields.levels)[level] = threshold->level;
            (item.*m_fields.units)[level] = threshold->unit;
        }
    }
    MeasEdge& edge = item.*m_fields.edge;
    switch (m_form.edge) {
    case EdgeControl::None: break;
    case EdgeControl::StartEdge: edge = static_cast<MeasEdge>(m_cbRefEdge->currentData().toInt()); break;
    case EdgeControl::EdgeType:
        edge = m_edgeButtons->checkedButton() ? static_cast<MeasEdge>(m_edgeButtons->checkedId()) : edge;
        break;
    case EdgeControl::AlwaysRising: edge = MeasEdge::Rising; break;
    case EdgeControl::AlwaysFalling: edge = MeasEdge::Falling; break;
    }
}
