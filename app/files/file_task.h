#pragma once

#include <functional>

#include <QString>

#include "app/files/task_control.h"

class ScopeContext;

/// Reads or writes a file, and touches nothing but what it has captured. True when it succeeded.
using FileTask = std::function<bool(TaskControl&)>;

enum class FileDirection { Load, Save };
enum class FileOutcome { Done, Failed, Cancelled };

/// Runs the task on the thread pool and returns once it has ended. Meanwhile acquisition and drawing rest, and a dialog
/// shows the progress and offers to cancel.
FileOutcome RunFileTask(ScopeContext& context, const QString& path, FileDirection direction, const FileTask& task);

/// Whether the GUI thread is inside RunFileTask.
bool IsFileTaskRunning();
