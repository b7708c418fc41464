#pragma once

#include <memory>

#include <QAbstractItemModel>

#include "apicore/powerseq/ps_results.h"
#include "common/frame/wave_data.h"
#include "common/panel/ctrl_panel_param.h"
#include "common/trigger/plain_triggers.h"
#include "common/validation/ev_results.h"
#include "common/validation/ps_section.h"

/// The power-sequence test: holds a definition and the results of every frame judged against it. It has no lock.
/// Acquisitions are numbered from 0.
class PowerSeqProc {
public:
    /// Leaves the results as they are.
    void SetSettings(const PsSectionList& sections) { m_sections = sections; }
    /// Sets up the definition's acquisition, with a trigger object that stays the processor's. On false nothing
    /// changed.
    bool ApplyToCtrlPanelParam(CtrlPanelParam& panel);
    /// Counts the frame as one test, unless it is incomplete or there is no definition.
    void Evaluate(const WAVE_DATA& frame, const CtrlPanelParam& panel);

    int GetTestCount() const { return m_testCount; }
    int GetTestFailCount() const { return m_failCount; }

    /// Mode 0 has a row an acquisition, any other a row a check.
    std::unique_ptr<QAbstractItemModel> GetOverviewReport(int mode) const;
    /// -1 is the last acquisition; an unknown one gives an empty table.
    std::unique_ptr<QAbstractItemModel> GetDetailReport(int acquisition) const;
    /// Appends the mark of one check; false when there is no such acquisition or check.
    bool GetItemAcqRecords(int acquisition, int item, QList<EVAcqMark>& marks) const;
    /// Always false: the program writes the reports.
    bool SaveHtmlReport(const QString& /*path*/) const { return false; }

    /// The results, without the two counters.
    QByteArray SaveState() const { return m_results.Save(); }
    /// False, with nothing changed, for a foreign or damaged state.
    bool LoadState(const QByteArray& state);
    bool ClearResult();

private:
    TrigParam_Edge m_trigger;
    PsSectionList m_sections;
    PsResults m_results;
    int m_testCount = 0;
    int m_failCount = 0;
};
