#include "app/mainwindow/validation_page.h"

#include <QDeadlineTimer>
#include <QProgressDialog>
#include <QThread>

void UpdateValidationPage(ValidationPanelForm& form, const CtrlPanelParam& panel, const ValidationStatus& status,
                          int frames, bool realDevice) {
    const bool validating = panel.IsValidationMode();
    const bool stopped = panel.IsStopped();
    const bool freeRun = panel.IsApiFreeRun();
    const bool finishing = panel.IsApiSingle();
    const bool idle = stopped || freeRun;
    const bool deviceOk = !validating || realDevice;

    form.bnFreeRunEV->setChecked(!stopped && freeRun);
    form.bnRunStopEV->setChecked(!stopped && !freeRun);
    form.bnStopEV->setChecked(stopped);

    form.bnSingleEV->hide();
    form.btnEV_2->setVisible(validating);
    form.btnEVMarkList->setVisible(validating);
    form.bnReAnalysisEV->setVisible(validating);
    form.bnImportPS->setVisible(!validating);
    form.bnRunStopEV->setVisible(idle);
    form.lbRunStopEV->setVisible(!idle);
    form.bnFreeRunEV->setVisible(!freeRun || stopped);
    form.lbFreeRunEV->setVisible(freeRun && !stopped);

    const bool canResume = (!status.captureLogPath.isEmpty() && deviceOk) || status.overviewRows > 0;
    form.bnRunStopEV->setEnabled(finishing ? canResume : idle && deviceOk);
    form.bnFreeRunEV->setEnabled(stopped && !finishing && !status.hasMarks && deviceOk);
    form.bnSingleEV->setEnabled(deviceOk);
    form.bnStopEV->setEnabled(!stopped && !finishing);
    form.bnReAnalysisEV->setEnabled(stopped && frames > 0 && deviceOk);
    form.btnEVMarkList->setEnabled(status.hasMarks || status.exclusionPanelShown);
    form.spEVBrowse->setEnabled(stopped);
    SetEnabled({form.btnEV_2, form.bnImportPS, form.bnExitEV, form.bnEVClear}, idle);
    SetEnabled({form.bnEVBrowseFirst, form.bnEVBrowsePrev, form.bnEVBrowseNext, form.bnEVBrowseLast},
               stopped && frames >= 2);
    SetEnabled({form.btnSaveEVPrj, form.btnSaveHtml}, stopped && status.testCount != 0);
    form.gbEVStopCond->setEnabled(idle && !finishing);
}

bool WaitEvStopped(ScopeContext& context) {
    constexpr std::chrono::seconds kLimit(10);
    constexpr int kPollMs = 20;
    constexpr int kDialogWidth = 400;
    const auto idle = [&context] { return AcqStatus::IsIdle(context.Engine().GetStatus()); };
    if (idle()) {
        return true;
    }
    QProgressDialog busy(ValidationPanelForm::tr("Stopping - waiting for background analysis to finish..."), {}, 0, 0,
                         context.Window(), Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    busy.setWindowTitle(ValidationPanelForm::tr("Stopping..."));
    busy.setWindowModality(Qt::WindowModal);
    busy.setFixedWidth(kDialogWidth);
    busy.show();
    for (const QDeadlineTimer deadline(kLimit); !idle() && !deadline.hasExpired(); QThread::msleep(kPollMs)) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    return idle();
}
