#include "app/files/file_task.h"

#include <QFutureWatcher>
#include <QScopedValueRollback>
#include <QtConcurrent>

#include "app/context/scope_context.h"
#include "common/text/path_text.h"
#include "common/widgets/ov_save_load_wait_dlg.h"

namespace {

bool taskRunning = false;

}  // namespace

FileOutcome RunFileTask(ScopeContext& context, const QString& path, FileDirection direction, const FileTask& task) {
    const QScopedValueRollback running(taskRunning, true);
    const ScopeContext::SuspendGuard suspended(context);
    TaskControl control;
    control.progress.total = 1;
    OvSaveLoadWaitDlg dialog(FileNameOfPath(path), direction == FileDirection::Save, &control.progress, &control.cancel,
                             context.Window());
    QFutureWatcher<bool> watcher;
    QObject::connect(&watcher, &QFutureWatcherBase::finished, &dialog, &QDialog::accept);
    watcher.setFuture(QtConcurrent::run([&] { return task(control); }));
    dialog.exec();
    // The dialog also ends when the program quits; the result is waited for all the same.
    if (watcher.result())
        return FileOutcome::Done;
    return control.cancel ? FileOutcome::Cancelled : FileOutcome::Failed;
}

bool IsFileTaskRunning() {
    return taskRunning;
}
