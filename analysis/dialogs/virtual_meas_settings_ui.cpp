#include "analysis/dialogs/virtual_meas_settings_ui.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>

#include "analysis/dialogs/dialog_parts.h"
#include "analysis/dialogs/meas_source_group.h"

VirtualMeasSettings_UI::VirtualMeasSettings_UI(const QFont& font, const _OneMeasureSettings& item,
                                               const CtrlPanelParam& panel, QWidget* parent)
    : QWidget(parent), m_gbTimeRange(MakeTimeRangeGroup()) {
    const MeasForm& form = MeasFormOf(item.type);
    setObjectName(form.objectName);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});

    auto* sources = new QHBoxLayout;
    for (int number = 1; number <= (HasTwoSources(item.type) ? 2 : 1); ++number) {
        sources->addWidget(m_sources.emplace_back(new MeasSourceGroup(item.type, number, panel)), 1);
    }
    layout->addLayout(sources);
    if (form.entireWaveform) {
        m_ckAllWave = Named("ckAllWave", new QCheckBox(tr("Entire Waveform")));
        m_sources.front()->layout()->addWidget(m_ckAllWave);
    }
    if (item.type == MeasType::Delay) {
        layout->addWidget(MakePassCountGroup());
    }
    layout->addWidget(m_gbTimeRange);

    ApplyFont(this, font);
    LoadSettings(item);
    SetTimeRangeVisible(false);
}

QGroupBox* VirtualMeasSettings_UI::MakePassCountGroup() {
    m_rbNextPt = Named("rbNextPt", new QRadioButton(tr("Next")));
    m_rbPreviousPt = Named("rbPreviousPt", new QRadioButton(tr("Previous")));
    m_edPassCnt = Named("edPassCnt", new QLineEdit);
    m_edPassCnt->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_edPassCnt->setInputMethodHints(Qt::ImhDigitsOnly);
    QHBoxLayout* row = MakeRow({m_rbNextPt, m_rbPreviousPt, m_edPassCnt});
    row->addStretch();
    return MakeGroup("gbEdgePassCnt", tr("Edge Pass Count"), row);
}

QGroupBox* VirtualMeasSettings_UI::MakeTimeRangeGroup() {
    const auto makeLimit = [](const char* name) {
        auto* limit = Named(name, new QSpinBox);
        limit->setMinimum(1);
        limit->setSuffix(tr(" Sample(s)"));
        return limit;
    };
    QGroupBox* group = MakeGroup("gbTimeRange", tr("Time Range:"),
                                 MakeRow({new QLabel(tr("From:")), makeLimit("spStart"), new QLabel(tr("To:")),
                                          makeLimit("spEnd"), Named("lbTimeUnit", new QLabel(tr("(Unit: ns/S)")))}));
    group->setCheckable(true);
    group->setChecked(false);
    group->setEnabled(false);
    return group;
}

void VirtualMeasSettings_UI::LoadSettings(const _OneMeasureSettings& item) {
    for (MeasSourceGroup* source : m_sources) {
        source->Load(item);
    }
    if (m_ckAllWave) {
        m_ckAllWave->setChecked(item.MeasuresEveryEdge());
    }
    if (m_edPassCnt) {
        m_rbNextPt->setChecked(item.edgeDirection == MeasDirection::Next);
        m_rbPreviousPt->setChecked(item.edgeDirection == MeasDirection::Previous);
        m_edPassCnt->setText(QString::number(std::max(item.edgePassCount, 0)));
    }
}

void VirtualMeasSettings_UI::BuildSettings(_OneMeasureSettings& item) const {
    for (const MeasSourceGroup* source : m_sources) {
        source->Build(item);
    }
    if (m_sources.size() == 2) {
        item.useSource2 = true;
    }
    if (m_ckAllWave) {
        item.entireWaveform = m_ckAllWave->isChecked() ? 1 : 0;
    }
    if (m_edPassCnt) {
        if (m_rbNextPt->isChecked() || m_rbPreviousPt->isChecked()) {
            item.edgeDirection = m_rbNextPt->isChecked() ? MeasDirection::Next : MeasDirection::Previous;
        }
        item.edgePassCount = std::max(m_edPassCnt->text().toInt(), 0);
    }
    item.rangeOn = m_gbTimeRange->isChecked();
    item.rangeStart = -1;
    item.rangeEnd = -1;
}

void VirtualMeasSettings_UI::SetTimeRangeVisible(bool visible) {
    m_gbTimeRange->setVisible(visible);
}
