#include "app/controls/last_environment.h"

#include <QFile>
#include <QMessageBox>
#include <QRegularExpression>

#include "app/controls/splash_screen.h"
#include "common/settings/env_settings.h"
#include "common/settings/folders.h"

namespace {

/// The values of the crash guard, kEnvLoadLastEnv.
enum RestoreState { kNoRestorePending = 0, kRestoring = 1, kRestoreSkipped = 2 };

/// From the time when all instruments shared one file.
constexpr char kLegacyFile[] = "OsqLastEnv.LYV";

}  // namespace

void CleanRestoredSettings(CtrlPanelParam& panel, const TrigCapability& capability) {
    if (panel.IsApiMode()) {
        panel.LoadDefaults();
    }
    panel.SetStreamMode(false);
    const bool needsSupport = IsProtocolTrig(panel.trigType) && TrigTypeOf(panel.trigType) != TrigType::LaEdge;
    if (needsSupport && !capability.Supports(panel.trigType)) {
        panel.SetTrigType(TrigType::Edge);
    }
    panel.runState = RunState::Running;
}

QString LastEnvironment::GetEnvFilePath() const {
    QString serial = m_context.opened.units.isEmpty() ? "Demo" : "";
    for (const _DEV_INFO& unit : qAsConst(m_context.opened.units)) {
        serial += unit.serial;
    }
    // The text comes from the instrument and must not lead out of the folder.
    serial.replace(QRegularExpression(R"([/\\])"), "_");
    return SettingsFilePath("Env_" + serial + ".LYV");
}

void LastEnvironment::Restore(const FileTask& load, OvSplashScreen* splash) {
    const QString legacyPath = SettingsFilePath(kLegacyFile);
    const QString path = QFile::exists(GetEnvFilePath()) ? GetEnvFilePath() : legacyPath;
    if (m_context.opened.demo || !QFile::exists(path) || !IsRestoreWanted()) {
        return;
    }
    SetEnvSetting(kEnvLoadLastEnv, kRestoring);
    if (splash) {
        splash->ShowProgress(tr("Loading Last User Settings...."));
    }
    const ScopeContext::SuspendGuard suspended(m_context);
    const bool loaded = load(path);
    m_tabs.pendingLayout.reset();
    m_tabs.pendingDisplayState.reset();
    m_context.validation = {};

    CtrlPanelParam panel = m_context.CurrentCtrlPanelParam();
    CleanRestoredSettings(panel, ReadTrigCapability(m_context.Hardware()).value_or(TrigCapability()));
    m_context.SetCurrentCtrlPanelParam(panel);
    m_context.UpdateCtrlPanel(Change::kAll, Refresh::kSettings);
    SetEnvSetting(kEnvLoadLastEnv, kNoRestorePending);
    if (loaded) {
        QFile::remove(legacyPath);
    }
}

bool LastEnvironment::IsRestoreWanted() const {
    if (GetEnvSetting(kEnvUseDefaultsOnStartup).toBool()) {
        return false;
    }
    const int state = GetEnvSetting(kEnvLoadLastEnv).toInt();
    if (state == kRestoring && !AskToRetry()) {
        SetEnvSetting(kEnvLoadLastEnv, kRestoreSkipped);
        return false;
    }
    return state == kRestoring || state == kNoRestorePending;
}

bool LastEnvironment::AskToRetry() const {
    QMessageBox box(
        QMessageBox::Question, tr("Load Last User Settings"),
        tr("Software was closed unexpectly while loading Last User Settings!\r\n    Click Skip to load Default "
           "settings.\r\n    Click Retry to load Last User Settings again."),
        QMessageBox::NoButton, m_context.Window());
    QPushButton* retry = box.addButton(tr("Retry"), QMessageBox::AcceptRole);
    retry->setIcon(PanelIcon("OV_Refresh"));
    box.addButton(tr("Skip"), QMessageBox::RejectRole)->setIcon(PanelIcon("BtnDefault"));
    box.exec();
    return box.clickedButton() == retry;
}

void LastEnvironment::Save(const FileTask& save) {
    if (!m_context.opened.demo) {
        save(GetEnvFilePath());
        SetEnvSetting(kEnvLoadLastEnv, kNoRestorePending);
    }
}
