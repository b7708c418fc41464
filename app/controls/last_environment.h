#pragma once

#include "app/controls/trigger_type_menu.h"
#include "app/controls/wave_tabs.h"

class OvSplashScreen;

/// Switches off in restored settings what must not outlast a restart, or what the hardware cannot do.
void CleanRestoredSettings(CtrlPanelParam& panel, const TrigCapability& capability);

/// Carries the settings from one run of the program to the next, in a file for each instrument.
class LastEnvironment {
    Q_DECLARE_TR_FUNCTIONS(MainWindow)

public:
    /// Reads a waveform file into the current tab, or writes that tab's settings; false when it fails.
    using FileTask = std::function<bool(const QString& path)>;

    LastEnvironment(ScopeContext& context, WaveTabs& tabs) : m_context(context), m_tabs(tabs) {}

    /// The full path of the file, which is named after all opened units.
    QString GetEnvFilePath() const;

    /// Does nothing on demo units, without a file, or when the user wants the defaults. Should the program die in
    /// `load`, the next start asks before it tries again.
    void Restore(const FileTask& load, OvSplashScreen* splash = nullptr);
    /// Does nothing on demo units.
    void Save(const FileTask& save);

private:
    bool IsRestoreWanted() const;
    bool AskToRetry() const;

    ScopeContext& m_context;
    WaveTabs& m_tabs;
};
