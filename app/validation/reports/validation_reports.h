#pragma once

#include "app/validation/reports/ov_ev_html_report.h"
#include "app/validation/reports/report_pages.h"
#include "app/validation/run/result_browser.h"

/// Writes the HTML reports of the current tab's validation or power-sequence test. It draws their pictures with the tab
/// itself, and then shows again what the tab showed before.
class ValidationReports : public QObject {
    Q_OBJECT

public:
    enum class Outcome { Written, NoData, Failed };

    ValidationReports(TestSession& session, ResultBrowser& browser);

    /// A validation's report as one combined page in a folder named after it. Asks and shows nothing.
    Outcome SaveEvReport(const QString& pagePath);

private:
    class PictureScope;

    void on_btnSaveHtml_clicked();
    void on_btnSaveHtml_Detail_clicked();
    void SaveEvReport();
    void SavePowerSeqHtmlReport();

    Outcome WriteEvReport(EV_REPORT_OPTIONS options, const std::function<void(int item)>& onItem);
    ExtremePicture DrawExtreme(int item, Extreme extreme, int magnification);
    QImage DrawCheck(int acquisition, const QAbstractItemModel& checks, int check, int magnification);
    /// Shows only that one of the records; false when it or its waveform is missing.
    bool ShowRecord(int waveform, QList<EVAcqMark> records, int index, int magnification);
    ReportOrigin Origin() const;
    void WarnOfFailure() const;

    TestSession& m_session;
    ResultBrowser& m_browser;
};
