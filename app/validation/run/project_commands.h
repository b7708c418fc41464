#pragma once

#include "apicore/host_interface.h"
#include "app/files/file_commands.h"
#include "app/validation/run/project_file.h"

class Validation;

/// Lets the file commands save the current tab's validation or power-sequence test as a project, and open one.
class ProjectCommands {
    Q_DECLARE_TR_FUNCTIONS(MainWindow)

public:
    ProjectCommands(Validation& validation, WaveTabs& tabs, FileCommands& files);

    /// The most bytes that a project's results may take: what the analyser's saved state holds.
    qint64 resultRoomBytes = osq_api::AnalyserStateRoomBytes();
    /// Why a project's results cannot be saved, with what to do: they take about `bytes`, or more than the room where
    /// that is not known.
    QString OversizedText(qint64 bytes) const;

private:
    QString AskForPath() const;
    FileOutcome Save(const QString& path);
    ProjectData Snapshot() const;
    /// A project that is refused changes nothing.
    WaveFileError Open(const QString& path);
    /// Fills a new tab and the core. False when a block of the project is damaged.
    bool Adopt(const ProjectData& project, WfmSubWnd& tab);

    Validation& m_validation;
    ScopeContext& m_context;
    WaveTabs& m_tabs;
    FileCommands& m_files;
};
