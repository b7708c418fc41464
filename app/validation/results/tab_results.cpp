#include "app/validation/results/tab_results.h"

#include "app/subwindow/wfm_sub_wnd.h"
#include "app/validation/results/modified_report.h"
#include "app/validation/results/ov_ev_detail_dialog.h"
#include "common/settings/user_fonts.h"

TabResults& TabResults::Of(WfmSubWnd& tab) {
    auto* results = tab.findChild<TabResults*>(QString(), Qt::FindDirectChildrenOnly);
    return results ? *results : *new TabResults(tab);
}

TabResults::TabResults(WfmSubWnd& tab)
    : QObject(&tab),
      original(tab.Reports(), EvResultTables::Edition::Original),
      modified(tab.Reports(), EvResultTables::Edition::Modified),
      powerSequence(tab.Reports()),
      detailDialog(new OvEVDetailDialog(GetUserFont(kFontAreaReport), &tab)) {}

void TabResults::ClearTables() {
    detailDialog->ClearAndClose();
    modified.Clear();
    original.Clear();
    powerSequence.Clear();
}

void TabResults::BuildModifiedReport() {
    modified.CopyFrom(original);
    for (int table = 0; table < modified.DetailCount(); ++table) {
        ApplyExclusionMarks(exclusions.marks, table, modified.DetailTitle(table), modified.Detail(table)->Cells(),
                            modified.Overview().Cells());
    }
    modified.Restyle();
}
