#include "common/widgets/ov_save_load_wait_dlg.h"

#include <algorithm>

#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "common/widgets/dialog_look.h"

namespace {

constexpr int kRefreshIntervalMs = 200;

}  // namespace

OvSaveLoadWaitDlg::OvSaveLoadWaitDlg(const QString& fileName, bool saving, const _FILE_SAVE_PROGRESS* progress,
                                     std::atomic_bool* cancel, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint),
      m_progress(progress),
      m_pbProgress(new QProgressBar(this)) {
    PrepareDialog(this, tr("Processing..."));
    setMinimumWidth(299);

    auto* lbFileProc = new QLabel((saving ? tr("Saving") : tr("Loading")) + u' ' + fileName + " ...", this);
    lbFileProc->setObjectName("lbFileProc");
    lbFileProc->setTextFormat(Qt::PlainText);
    m_pbProgress->setObjectName("pbProgress");
    QPushButton* bnCancel = MakeDialogButton(DialogButton::Cancel, this);
    if (cancel)
        connect(bnCancel, &QPushButton::clicked, this, [cancel] { *cancel = true; });
    else
        bnCancel->hide();

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lbFileProc);
    layout->addWidget(m_pbProgress);
    layout->addWidget(bnCancel, 0, Qt::AlignRight);

    auto* timer = new QTimer(this);
    connect(timer, &QTimer::timeout, this, &OvSaveLoadWaitDlg::onTimer);
    timer->start(kRefreshIntervalMs);
    onTimer();
    adjustSize();
}

// The caller goes on as soon as the dialog closes, which must not happen under a running task.
void OvSaveLoadWaitDlg::keyPressEvent(QKeyEvent* event) {
    if (!event->matches(QKeySequence::Cancel))
        QDialog::keyPressEvent(event);
}

void OvSaveLoadWaitDlg::closeEvent(QCloseEvent* event) {
    if (event->spontaneous())
        event->ignore();
    else
        QDialog::closeEvent(event);
}

void OvSaveLoadWaitDlg::onTimer() {
    const int total = m_progress ? m_progress->total.load() : 0;
    if (total == 0) {
        m_pbProgress->setFormat("%p%");
        m_pbProgress->setValue(0);
        return;
    }
    const int done = m_progress->done;
    const double percent = m_progress->percent;
    // Whole percents, and never a hundred before the item is done.
    const auto wholePercent = static_cast<int>(std::clamp(percent, 0.0, 100.0));
    m_pbProgress->setFormat(QStringLiteral("%1% - %2 / %3").arg(wholePercent).arg(done).arg(total));
    m_pbProgress->setValue(static_cast<int>((percent + 100.0 * done) / total));
}
