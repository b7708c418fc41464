#pragma once

#include "app/files/file_commands.h"
#include "app/validation/run/project_file.h"

class Validation;

/// Lets the file commands save the current tab's validation or power-sequence test as a project, and open one.
class ProjectCommands {
    Q_DECLARE_TR_FUNCTIONS(MainWindow)

public:
    ProjectCommands(Validation& validation, WaveTabs& tabs, FileCommands& files);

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
