#pragma once

#include "app/validation/run/exclusion_panel.h"
#include "app/validation/run/result_browser.h"

/// What the user does with the rows of a validation report: going to them, opening their values, and excluding them.
/// The marks are the current tab's.
class ExclusionController : public QObject {
    Q_OBJECT

public:
    ExclusionController(TestSession& session, ResultBrowser& browser);

    /// Goes to the row in the waveform and, with `openDialog` or while the dialog is open, lists its values. With
    /// `markAware` the excluded ones are left out.
    void ShowEVDetailItem(const DetailKey& row, bool markAware, bool openDialog);
    /// Adds or removes the marks, as far as the report allows.
    void SetMarks(const ExclusionMarks& marks, bool marked);
    /// Draws every marked row as such, after the tables were filled anew.
    void ReapplyAllExclusionVisuals();

private:
    void ConnectTab(WfmSubWnd* tab);
    void RefreshExclusionVisuals(const DetailKey& row);
    void RefreshExclusionMarkUiState();
    void RefreshExclusionPanel();
    void on_btnEVMarkList_clicked();
    void on_ExclusionPanelClearRequested(const QList<OvEVMarkListPanel::Entry>& entries);
    void on_ExclusionPanelNavigateRequested(const OvEVMarkListPanel::Entry& entry);

    TestSession& m_session;
    ResultBrowser& m_browser;
    ExclusionPanel m_panel;
    bool m_dialogMarkAware = false;
};
