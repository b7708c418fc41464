#include "app/controls/window_chrome.h"

#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QMessageBox>
#include <QShortcut>
#include <QTabBar>
#include <QThread>
#include <QTimer>

#include "app/context/menu_tools.h"
#include "app/shell/env_setting_dlg.h"
#include "common/settings/env_settings.h"
#include "common/settings/settings_file.h"
#include "common/widgets/font_setting_dlg.h"
#include "common/widgets/menu_actions.h"
#include "common/widgets/ov_message_box.h"
#include "platform/system.h"

namespace {

struct Manual {
    const char* title;
    const char* fileName;  ///< In the folder "manual" beside the program.
};

constexpr int kAboutEntry = 0;
/// The entries behind "About".
constexpr Manual kManuals[] = {
    {QT_TRANSLATE_NOOP("WindowChrome", "OSQ User Manual"), "OSQ_User_Manual.pdf"},
    {QT_TRANSLATE_NOOP("WindowChrome", "Decode / Trigger Manual"), "Decode_Trigger_Manual.pdf"},
    {QT_TRANSLATE_NOOP("WindowChrome", "Electrical Validation Manual"), "Electrical_Validation_Manual.pdf"},
    {QT_TRANSLATE_NOOP("WindowChrome", "Power on Timing Sequence Manual"), "Power_on_Timing_Sequence_Manual.pdf"},
};

/// The control panel's width, in lines of its font.
constexpr int kPanelWidthInLines = 23;
constexpr int kMinPanelWidth = 320;

void SetFontBelow(QWidget* root, const QFont& font) {
    root->setFont(font);
    for (QWidget* widget : root->findChildren<QWidget*>()) {
        widget->setFont(font);
    }
}

}  // namespace

WindowChrome::WindowChrome(ScopeContext& context, Ui_MainWindow& form, ControlPanel& controls, WaveTabs& tabs,
                           ProgramLanguage& language)
    : m_context(context), m_form(form), m_controls(controls), m_tabs(tabs), m_language(language) {
    BuildLanguageMenu();
    BuildShortcuts();
    connect(form.ribbon.bnHelp->menu(), &QMenu::triggered, this,
            [this](QAction* entry) { on_FileInformationMenuTriggered(entry->data().toInt()); });
    connect(form.ribbon.bnOptions, &QToolButton::clicked, this, &WindowChrome::OpenOptions);
    connect(form.ribbon.bnFontSetting, &QToolButton::clicked, this, &WindowChrome::OpenFontSettings);
    connect(&tabs, &WaveTabs::tabSelected, this, &WindowChrome::UpdateTitle);
}

void WindowChrome::UpdateTitle() {
    if (QThread::currentThread() != thread()) {
        QMetaObject::invokeMethod(this, &WindowChrome::UpdateTitle, Qt::QueuedConnection);
        return;
    }
    const CtrlPanelParam panel = m_context.CurrentCtrlPanelParam();
    QString title = QStringLiteral("%1 (ver%2%3)")
                        .arg(QCoreApplication::applicationName(), QCoreApplication::applicationVersion(),
                             panel.DataGenOn() ? ", " + tr("Demo Mode") : QString());
    if (m_context.validation.reanalysis && panel.IsApiSingle()) {
        title += QStringLiteral(" - %1").arg(tr("Re-Analysis Mode"));
    }
    if (m_context.validation.reportModified) {
        title += QStringLiteral(" [%1]").arg(tr("Modified - not original"));
    }
    m_context.Window()->setWindowTitle(title);
}

void WindowChrome::ApplyCtrlPanelFonts() {
    const QFont font = GetUserFont(kFontAreaControlPanel);
    QTabWidget* ribbon = m_form.ribbon.tabWidget;
    m_context.Window()->setFont(font);
    for (QWidget* root : std::initializer_list<QWidget*>{ribbon, m_form.wdCtrlPanel, m_form.tbWaveWnd->tabBar()}) {
        SetFontBelow(root, font);
    }
    QFont small = font;
    small.setPointSize(std::max(font.pointSize() - 1, 1));
    m_form.horizontal.lbHorzInfo->setFont(small);
    QFont italic = font;
    italic.setItalic(true);
    SetFontBelow(m_form.run.wdRun, italic);

    ribbon->setFixedHeight(ribbon->minimumSizeHint().height());
    m_form.wdCtrlPanel->setMinimumWidth(std::max(QFontMetrics(font).height() * kPanelWidthInLines, kMinPanelWidth));
    m_controls.Trigger().FitTrigPage();
    m_controls.ApplyValidationLayout();
    for (WfmSubWnd* tab : m_tabs.SubWindows()) {
        tab->ApplyReportFont();
    }
    m_context.RequestRedraw();
}

void WindowChrome::BuildLanguageMenu() {
    QPushButton* button = m_form.ribbon.bnLang;
    const QSize size = button->iconSize();
    for (const ProgramLanguage::Info& language : ProgramLanguage::kLanguages) {
        auto* entry =
            new MyWidgetAction(PanelIcon(language.localeName).pixmap(size), size.width(), size.height(), this);
        entry->setData(language.code);
        button->menu()->addAction(entry);
    }
    connect(button->menu(), &QMenu::triggered, this,
            [this](QAction* entry) { SwitchLanguage(entry->data().toString()); });
}

void WindowChrome::SwitchLanguage(const QString& code) {
    // The catalogues may have been installed before this window existed; its texts are made here all the same.
    const bool changed = m_language.Install(code);
    // The choice stays stored for when the catalogue is sound again.
    if (const QString unusable = m_language.TakeUnusableCatalogue(); !unusable.isEmpty()) {
        AnnounceUnusableCatalogue(unusable);
    } else if (changed || m_code.isEmpty()) {
        SetEnvString(kEnvLanguage, m_language.Current().code);
    }
    if (!changed && !m_code.isEmpty()) {
        return;
    }
    const ProgramLanguage::Info& language = m_language.Current();
    m_code = language.code;
    m_form.ribbon.bnLang->setIcon(PanelIcon(language.localeName));

    m_form.builder.Retranslate();
    BuildHelpMenu();
    m_tabs.RetitleUntitled();
    m_context.UpdateCtrlPanel(Change::kAll, Refresh::kEverything);
    UpdateTitle();
}

void WindowChrome::BuildHelpMenu() {
    QMenu* menu = m_form.ribbon.bnHelp->menu();
    menu->clear();
    int entry = kAboutEntry;
    menu->addAction(tr("About"))->setData(entry);
    menu->addSeparator();
    for (const Manual& manual : kManuals) {
        menu->addAction(tr(manual.title))->setData(++entry);
    }
}

void WindowChrome::on_FileInformationMenuTriggered(int entry) {
    if (entry == kAboutEntry) {
        emit aboutRequested();
        return;
    }
    const Manual& manual = kManuals[entry - 1];
    const QString path = QCoreApplication::applicationDirPath() + "/manual/" + manual.fileName;
    if (!QFileInfo::exists(path)) {
        ShowMessage(tr(manual.title), tr("The manual was not found:") + '\n' + path, OvMessageBox::Warning,
                    m_context.Window());
    } else {
        platform::OpenInDesktopViewer(path, this, [this, title = tr(manual.title), path] {
            ShowMessage(title, tr("No program could open the manual:") + '\n' + path, OvMessageBox::Warning,
                        m_context.Window());
        });
    }
}

void WindowChrome::BuildShortcuts() {
    for (QShortcut*& shortcut : m_shortcuts) {
        shortcut = new QShortcut(m_context.Window());
        shortcut->setAutoRepeat(false);
    }
    ApplyShortcutKeys();
    connect(m_shortcuts[kShortcutOpenFile], &QShortcut::activated, m_form.ribbon.bnOpenFile, &QToolButton::click);
    connect(m_shortcuts[kShortcutSaveAs], &QShortcut::activated, m_form.ribbon.bnSaveAs, &QToolButton::click);
    connect(m_shortcuts[kShortcutTogglePanels], &QShortcut::activated, this, &WindowChrome::TogglePanels);
    connect(m_shortcuts[kShortcutRunStop], &QShortcut::activated, this, [this] {
        if (!m_context.CurrentCtrlPanelParam().IsApiMode()) {
            m_form.run.bnRunStop->click();
        }
    });
}

void WindowChrome::ApplyShortcutKeys() {
    for (int row = 0; row < kShortcutCount; ++row) {
        m_shortcuts[row]->setKey(CurrentShortcut(row));
    }
}

void WindowChrome::TogglePanels() {
    const bool show = m_form.wdCtrlPanel->isHidden();
    m_form.ribbon.tabWidget->setVisible(show);
    m_form.wdCtrlPanel->setVisible(show);
}

void WindowChrome::OpenOptions() {
    if (!m_options) {
        m_options = new EnvSettingDlg(m_context.Window(), [this] {
            QStringList inUse{m_context.validation.captureLogPath};
            for (WfmSubWnd* tab : m_tabs.SubWindows()) {
                inUse += tab->Spool().Files();
            }
            return inUse;
        });
        connect(m_options, &QDialog::accepted, this, [this] {
            ApplyShortcutKeys();
            m_context.UpdateCtrlPanel(Change::kWaveArea);
        });
    }
    m_options->show();
    m_options->raise();
}

// The dialog does not block the window, so a second click finds the open one.
void WindowChrome::OpenFontSettings() {
    if (!m_fontSettings) {
        m_fontSettings = new FontSettingDlg(m_context.Window());
        connect(m_fontSettings, &QDialog::accepted, this, &WindowChrome::ApplyCtrlPanelFonts);
    }
    m_fontSettings->show();
    m_fontSettings->raise();
    m_fontSettings->activateWindow();
}

void WindowChrome::AnnounceUnusableCatalogue(const QString& path) {
    // Queued, so that the box opens over the shown window, and the acquisition runs while nobody has answered it.
    QTimer::singleShot(0, m_context.Window(), [window = m_context.Window(), path] {
        OpenMessageBox(tr("Language Not Available"),
                       tr("The language file %1 is damaged or missing, so the program speaks English.")
                           .arg(QDir::toNativeSeparators(path)),
                       OvMessageBox::Warning, tr("OK"), window);
    });
}

void WindowChrome::AnnounceStartupProblems() {
    QStringList names;
    for (const QString& path : SettingsFile::UnusablePaths()) {
        names.append(QFileInfo(path).fileName());
    }
    if (names.isEmpty()) {
        return;
    }
    // Queued, so that the box opens over the shown window, and the acquisition runs while nobody has answered it.
    QTimer::singleShot(0, m_context.Window(), [window = m_context.Window(), names] {
        OpenMessageBox(tr("Settings File Not Usable"),
                       tr("These settings files are not regular files, so their settings cannot be read or kept, and "
                          "the defaults are used: %1")
                           .arg(names.join(", ")),
                       OvMessageBox::Warning, tr("OK"), window);
    });
}

WindowChrome::LeaveQuestion WindowChrome::ProgramExit(const QString& title) {
    return {title, tr("Are you sure you want to exit the program?"),
            tr("Are you sure you want to exit the program? All unsaved changes will be lost.")};
}

bool WindowChrome::ConfirmExit(const LeaveQuestion& question, bool unsavedChanges) {
    bool confirmed = true;
    QEventLoop answered;
    AskToExit(question, unsavedChanges, [&](bool exit) {
        confirmed = exit;
        answered.quit();
    });
    if (!GetEnvSetting(kEnvDisableExitHint).toBool()) {
        answered.exec();
    }
    return confirmed;
}

void WindowChrome::AskToExit(const LeaveQuestion& question, bool unsavedChanges, std::function<void(bool)> then) {
    if (GetEnvSetting(kEnvDisableExitHint).toBool()) {
        then(true);
        return;
    }
    auto* box =
        new QMessageBox(QMessageBox::Question, question.title, unsavedChanges ? question.unsavedText : question.text,
                        QMessageBox::NoButton, m_context.Window());
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::ApplicationModal);
    const QPushButton* save = unsavedChanges ? box->addButton(tr("Save"), QMessageBox::ActionRole) : nullptr;
    const QPushButton* exit = box->addButton(tr("Exit"), QMessageBox::ActionRole);
    box->setDefaultButton(box->addButton(tr("Cancel"), QMessageBox::RejectRole));
    connect(box, &QMessageBox::finished, this, [this, box, save, exit, then = std::move(then)] {
        if (save && box->clickedButton() == save) {
            emit saveAsRequested();
            then(!m_context.HasStateFlag(ScopeState::kUnsavedResult));
        } else {
            then(box->clickedButton() == exit);
        }
    });
    box->show();
}
