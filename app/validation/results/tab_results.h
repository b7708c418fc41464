#pragma once

#include <optional>
#include <utility>

#include "app/validation/results/ev_result_tables.h"
#include "app/validation/results/ps_result_tables.h"

class OvEVDetailDialog;
class WfmSubWnd;

/// What a waveform tab holds of a validation or power-sequence test, besides its settings and its frames. It is a child
/// of the tab.
class TabResults : public QObject {
    Q_OBJECT

public:
    /// The automation core's share of the results, while the core is serving another tab.
    struct Parked {
        QByteArray analyserState;
        qint64 testCount = 0;
        qint64 failCount = 0;
    };

    /// Created on first use.
    static TabResults& Of(WfmSubWnd& tab);

    /// Empties the tables and closes the detail dialog.
    void ClearTables();
    /// Derives the modified report from the original and the marks.
    void BuildModifiedReport();

    EvResultTables original;
    EvResultTables modified;
    PsResultTables powerSequence;
    OvEVDetailDialog* const detailDialog;

    ExclusionState exclusions;
    QString captureLogPath;      ///< The log that holds these frames; empty for none.
    bool replayLoaded = false;   ///< They come from a replay, whose settings the user may have changed since.
    QString definitionFileName;  ///< Of a power sequence, for its report; empty when it is not known.
    std::optional<Parked> parked;
    /// What of the test could not be kept in the working directory, told under its counts until they are dropped.
    struct Losses {
        bool frame = false;        ///< a waveform could not be stored
        std::vector<int> unfiled;  ///< acquisitions whose records could not be written, and are kept in memory
        std::vector<int> lost;     ///< acquisitions whose files were written and have gone since
        QString refusal;           ///< why the run stopped before a cycle whose settings the core refused
        /// What judging the next acquisition would have taken of memory and what the computer had available, where the
        /// run stopped for it.
        std::optional<std::pair<qint64, qint64>> memory;
    } losses;

private:
    explicit TabResults(WfmSubWnd& tab);
};
