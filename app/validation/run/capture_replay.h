#pragma once

#include "apicore/base/ev_capture_log.h"
#include "app/validation/run/result_browser.h"

class QFile;
class QProgressDialog;

/// Judges stored frames again: those of a capture log, or, for a re-analysis, those of the current tab.
class CaptureReplay : public QObject {
    Q_OBJECT

public:
    static constexpr int kMaxRecords = 10'000;

    CaptureReplay(TestSession& session, ResultBrowser& browser) : m_session(session), m_browser(browser) {}

    /// Replaces the current tab's results by those of the log, and tells the user how it went. The first replay takes
    /// the log's settings; later ones, and any after the user has changed them, take the tab's.
    void ReplayEvCaptureLog(const QString& path, bool keepMarks = false);
    /// Replays the tab's log, if it has one, and derives the modified report. With `fromFrames` a tab without a log is
    /// replayed from its frames.
    void Reanalyze(bool fromFrames);

    /// While this is true, events are processed although the results are half built.
    bool IsBusy() const { return m_busy; }

signals:
    /// The tables are new, and the modified ones there.
    void reanalysed();

private:
    struct Header {
        quint32 analyserType = 0;
        QByteArray state;
        QByteArray settings;
    };
    struct Tally {
        int read = 0;
        int decoded = 0;
        int cached = 0;
        int skipped = 0;
        bool cancelled = false;
    };

    /// False when the core has no analyser for the log, or refuses its settings.
    bool PrepareCore(const Header& header, bool useLogSettings);
    Tally ReplayRecords(QFile& file, QProgressDialog& progress, bool canJudge);
    void ReplayRecord(const EVCaptureLog::LoadedRecord& record, Tally& tally);
    void ShowResults(const Tally& tally, QProgressDialog& progress);
    void ShowSummary(const Tally& tally) const;
    /// False when the report is left as it was.
    bool ReplayOwnLog(bool fromFrames);

    TestSession& m_session;
    ResultBrowser& m_browser;
    bool m_busy = false;
};
