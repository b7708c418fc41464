#pragma once

#include <functional>

#include <QPointer>

#include "app/controls/program_language.h"
#include "app/controls/wave_tabs.h"
#include "app/shell/shortcuts.h"

class QDialog;
class QShortcut;

/// What surrounds the instrument: title, language, fonts, options, help, shortcuts and the question on leaving.
class WindowChrome : public QObject {
    Q_OBJECT

public:
    /// `language` outlives this object.
    WindowChrome(ScopeContext& context, Ui_MainWindow& form, ControlPanel& controls, WaveTabs& tabs,
                 ProgramLanguage& language);

    /// May be called from any thread.
    void UpdateTitle();
    void ApplyCtrlPanelFonts();
    /// "en", "zh_tw" or "zh_cn". It also builds every menu, so the first call completes the window.
    void SwitchLanguage(const QString& code);
    /// The code of the language that the window speaks.
    const QString& Language() const { return m_code; }
    /// Tells, once the window shows, of what start-up could not use: settings files that are no regular files.
    void AnnounceStartupProblems();
    /// What is asked before something is left: the program, or a mode of it.
    struct LeaveQuestion {
        QString title;
        QString text;
        /// Asked in place of `text` while results are unsaved.
        QString unsavedText;
    };
    /// The question before the program ends.
    static LeaveQuestion ProgramExit(const QString& title);

    /// True when what the question names may be left.
    bool ConfirmExit(const LeaveQuestion& question, bool unsavedChanges);
    /// Asks the same without waiting for the answer, which `then` is handed; the event loop goes on meanwhile.
    void AskToExit(const LeaveQuestion& question, bool unsavedChanges, std::function<void(bool)> then);

signals:
    void aboutRequested();
    /// The user wants to save before leaving. A receiver that has saved clears ScopeState::kUnsavedResult.
    void saveAsRequested();

private:
    void AnnounceUnusableCatalogue(const QString& path);
    void BuildLanguageMenu();
    void BuildHelpMenu();
    void on_FileInformationMenuTriggered(int entry);
    void BuildShortcuts();
    void ApplyShortcutKeys();
    void TogglePanels();
    void OpenOptions();
    void OpenFontSettings();

    ScopeContext& m_context;
    Ui_MainWindow& m_form;
    ControlPanel& m_controls;
    WaveTabs& m_tabs;
    ProgramLanguage& m_language;
    QString m_code;
    std::array<QShortcut*, kShortcutCount> m_shortcuts{};
    QPointer<QDialog> m_options;
    QPointer<QDialog> m_fontSettings;
};
