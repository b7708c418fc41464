#pragma once

#include <QList>

#include "app/files/file_task.h"
#include "app/files/save_as_setting.h"
#include "app/files/wave_file.h"

class ScopeContext;
class WfmSubWnd;
struct Ui_MainWindow;

/// What a remote client can ask of a picture beyond its SAVEAS_SETTING.
struct REMOTE_EXPORT_OPTIONS {
    /// Of a picture of the waveforms only; 0 for the usual size.
    int width = 0;
    int height = 0;
    QList<int> channels;    ///< Indexes of the only channels to show; empty leaves the screen as it is.
    QList<double> offsets;  ///< Divisions, for the first of `channels`.
    QList<qint64> scales;   ///< µV per division, likewise.

    bool operator==(const REMOTE_EXPORT_OPTIONS&) const = default;
};

struct ReportTab {
    int index;
    QString title;
};

/// The report tabs that can be saved as tables: all but the spectrum.
QList<ReportTab> ListReportTabs(WfmSubWnd& tab);

/// Turns a request to save the current tab into a task. All that the file will hold is copied or drawn at once, on the
/// GUI thread, so the task may run on any thread, whatever becomes of the tab.
class TabSaver {
public:
    /// `language` is the program's language code, and outlives this object.
    TabSaver(ScopeContext& context, Ui_MainWindow& form, const QString& language)
        : m_context(context), m_form(form), m_language(language) {}

    FileTask Prepare(const SAVEAS_SETTING& setting, const REMOTE_EXPORT_OPTIONS& remote = {}) const;

private:
    WfmSubWnd& Tab() const;
    WaveFile Snapshot(bool settingsOnly) const;
    FileTask ExportReportTab(const SAVEAS_SETTING& setting) const;
    FileTask ExportImage(const SAVEAS_SETTING& setting, const REMOTE_EXPORT_OPTIONS& remote) const;
    FileTask ExportReportDocument(const SAVEAS_SETTING& setting) const;
    /// The waveform area alone. `parts` are PictureOption bits.
    QImage RenderImage(QSize size, int parts, bool inverted) const;

    ScopeContext& m_context;
    Ui_MainWindow& m_form;
    const QString& m_language;
};

/// The open units, as a file names them.
QList<StoredUnit> StoredUnits(const ScopeContext& context);
