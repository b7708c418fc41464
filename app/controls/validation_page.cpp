#include "app/controls/validation_page.h"

#include <QDeadlineTimer>
#include <QProgressDialog>
#include <QTimer>

#include "app/acq/acq_status.h"

void UpdateValidationPage(ValidationPanelForm& form, const CtrlPanelParam& panel, const ValidationStatus& status,
                          int frames, bool realDevice) {
    const bool validating = panel.IsValidationMode();
    // Until a stop has taken effect the run is neither going on nor over: nothing starts, browses or leaves it.
    const bool stopped = panel.IsStopped() && !status.stopping;
    const bool freeRun = panel.IsApiFreeRun() && !status.stopping;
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
    form.bnStopEV->setEnabled(!stopped && !finishing && !status.stopping);
    form.bnReAnalysisEV->setEnabled(stopped && frames > 0 && deviceOk);
    form.btnEVMarkList->setEnabled(status.hasMarks || status.exclusionPanelShown);
    form.spEVBrowse->setEnabled(stopped);
    SetEnabled({form.btnEV_2, form.bnImportPS, form.bnExitEV, form.bnEVClear}, idle);
    SetEnabled({form.bnEVBrowseFirst, form.bnEVBrowsePrev, form.bnEVBrowseNext, form.bnEVBrowseLast},
               stopped && frames >= 2);
    SetEnabled({form.btnSaveEVPrj, form.btnSaveHtml}, stopped && status.testCount != 0);
    form.gbEVStopCond->setEnabled(idle && !finishing);
}

namespace {

/// How far the cycle under way is, as a step of four, and what it does.
std::pair<int, QString> StopStep(quint32 status) {
    switch (status & AcqStatus::kPhaseMask) {
    case AcqStatus::kArmed: return {1, ValidationPanelForm::tr("Waiting for the acquisition under way")};
    case AcqStatus::kFetching: return {2, ValidationPanelForm::tr("Reading the acquisition")};
    case AcqStatus::kProcessing: return {3, ValidationPanelForm::tr("Judging the last acquisition")};
    default: return {4, ValidationPanelForm::tr("Taking the last results")};
    }
}

}  // namespace

void AwaitEvStopped(ScopeContext& context, QObject* receiver, std::function<void(bool idle)> done) {
    constexpr std::chrono::seconds kLimit(10);
    constexpr int kPollMs = 20;
    constexpr int kDialogWidth = 400;
    constexpr int kSteps = 4;
    const auto idle = [&context] { return AcqStatus::IsIdle(context.Engine().GetStatus()); };
    if (idle()) {
        done(true);
        return;
    }
    // The window stays usable meanwhile; the buttons that would start or leave a run are off until it ends.
    auto* box =
        new QProgressDialog(ValidationPanelForm::tr("Stopping - waiting for background analysis to finish..."), {}, 0,
                            kSteps, context.Window(), Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    box->setObjectName("dlgEVStopping");
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowTitle(ValidationPanelForm::tr("Stopping..."));
    box->setWindowModality(Qt::NonModal);
    box->setAutoReset(false);
    box->setAutoClose(false);
    box->setMinimumDuration(0);
    box->setFixedWidth(kDialogWidth);
    box->show();

    auto* poll = new QTimer(box);
    const QDeadlineTimer deadline(kLimit);
    const auto check = [=, &context, done = std::move(done)] {
        if (idle() || deadline.hasExpired()) {
            poll->stop();
            box->close();
            done(idle());
            return;
        }
        const auto [step, what] = StopStep(context.Engine().GetStatus());
        box->setValue(step);
        box->setLabelText(ValidationPanelForm::tr("Stopping - waiting for background analysis to finish...") + '\n' +
                          what);
    };
    QObject::connect(poll, &QTimer::timeout, receiver, check);
    poll->start(kPollMs);
}
