#pragma once

#include <QPointer>
#include <QTranslator>

#include "app/mainwindow/wave_tabs.h"
#include "app/shell/shortcuts.h"

class QDialog;
class QShortcut;

/// What surrounds the instrument: title, language, fonts, options, help, shortcuts and the question on leaving.
class WindowChrome : public QObject {
    Q_OBJECT

public:
    WindowChrome(ScopeContext& context, Ui_MainWindow& form, ControlPanel& controls, WaveTabs& tabs);

    /// May be called from any thread.
    void UpdateTitle();
    void ApplyCtrlPanelFonts();
    /// "en", "zh_tw" or "zh_cn". It also builds every menu, so the first call completes the window.
    void SwitchLanguage(const QString& code);
    const QString& Language() const { return m_language; }
    /// True when the program, or validation mode, may be left.
    bool ConfirmExit(const QString& title, bool unsavedChanges);

signals:
    void aboutRequested();
    /// The user wants to save before leaving. A receiver that has saved clears ScopeState::kUnsavedResult.
    void saveAsRequested();

private:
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
    QTranslator m_translator;
    QTranslator m_qtTranslator;
    QString m_language;
    std::array<QShortcut*, kShortcutCount> m_shortcuts{};
    QPointer<QDialog> m_options;
    QPointer<QDialog> m_fontSettings;
};
