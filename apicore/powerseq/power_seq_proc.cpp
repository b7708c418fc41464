#include "apicore/powerseq/power_seq_proc.h"

#include <QDateTime>
#include <QStandardItemModel>

#include "apicore/powerseq/power_seq_detail_report.h"
#include "apicore/powerseq/power_seq_overview.h"
#include "apicore/powerseq/timing_checks.h"
#include "common/powerseq/ps_apply.h"

bool PowerSeqProc::ApplyToCtrlPanelParam(CtrlPanelParam& panel) {
    CtrlPanelParam prepared = panel;
    prepared.trigType = TrigType::Edge;
    prepared.AdoptTrigParams({TrigType::Edge}, {&m_trigger});
    PS_PARSE_RESULT result;
    if (!ApplyPowerSeqSettings(result, m_sections, prepared)) {
        return false;
    }
    panel = prepared;
    return true;
}

void PowerSeqProc::Evaluate(const WAVE_DATA& frame, const CtrlPanelParam& panel) {
    if (m_sections.isEmpty() || !frame.complete) {
        return;
    }
    const PsVerdict verdict =
        m_results.Add(RunTimingChecks(m_sections, frame, panel), QDateTime::currentMSecsSinceEpoch());
    ++m_testCount;
    m_failCount += verdict == PsVerdict::Fail ? 1 : 0;
}

std::unique_ptr<QAbstractItemModel> PowerSeqProc::GetOverviewReport(int mode) const {
    return mode == 0 ? BuildAcquisitionList(m_results.acquisitions) : BuildSpecSummary(m_results.summary);
}

std::unique_ptr<QAbstractItemModel> PowerSeqProc::GetDetailReport(int acquisition) const {
    const int index = acquisition == -1 ? m_results.items.size() - 1 : acquisition;
    if (index < 0 || index >= m_results.items.size()) {
        return std::make_unique<QStandardItemModel>(1, 3);
    }
    return std::make_unique<PowerSeqDetailReport>(m_results.items[index], index);
}

bool PowerSeqProc::GetItemAcqRecords(int acquisition, int item, QList<EVAcqMark>& marks) const {
    const QList<PS_TIMING_ITEM> items = m_results.items.value(acquisition);
    if (item < 0 || item >= items.size()) {
        return false;
    }
    const PS_TIMING_ITEM& check = items[item];
    const auto channelOf = [](const PsItemSide& side) {
        return std::max(side.channelCode, kPsNoChannel) - kPsFirstAnalogChannel;
    };
    marks.append({.startChannel = channelOf(check.a),
                  .endChannel = channelOf(check.b.label.isEmpty() ? check.a : check.b),
                  .startSample = static_cast<double>(check.a.marker),
                  .endSample = static_cast<double>(check.b.marker),
                  .startLevel = check.a.markerLevelUv,
                  .endLevel = check.b.markerLevelUv,
                  .markFlag = check.valid,
                  .pass = !check.failed});
    return true;
}

bool PowerSeqProc::LoadState(const QByteArray& state) {
    const auto loaded = PsResults::Load(state);
    if (loaded) {
        m_results = *loaded;
    }
    return loaded.has_value();
}

bool PowerSeqProc::ClearResult() {
    m_results = {};
    m_testCount = 0;
    m_failCount = 0;
    return true;
}
