#pragma once

#include <atomic>

#include <QDialog>

#include "common/io/file_progress.h"

class QProgressBar;

/// Shows the progress of a file task that runs on a worker. The caller starts the task, connects
/// its end to `close()` and runs the dialog; the user cannot dismiss it earlier.
class OvSaveLoadWaitDlg : public QDialog {
    Q_OBJECT

public:
    /// Both records must outlive the dialog. "Cancel" only sets `*cancel`, and is hidden without it.
    OvSaveLoadWaitDlg(const QString& fileName, bool saving, const _FILE_SAVE_PROGRESS* progress,
                      std::atomic_bool* cancel, QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void onTimer();

    const _FILE_SAVE_PROGRESS* m_progress;
    QProgressBar* m_pbProgress;
};
