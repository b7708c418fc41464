#pragma once

#include <QString>

class FrameSpool;

/// Where the automation core logs the frames of a validation run.
QString LiveCaptureLogPath();
/// Where a tab's frames are gathered for a re-analysis that has no log.
QString ReanalysisLogPath();

bool IsValidCaptureLog(const QString& path);
/// Keeps the first `count` records. True only when the file was cut.
bool TruncateEvCaptureLog(const QString& path, qint64 count);
/// A log of all the frames, each with the control-panel settings `panel`. Leaves no file behind when it fails.
bool WriteSpoolAsLog(const QString& path, const FrameSpool& spool, const QByteArray& panel);
/// Replaces the frames by those of the log, if it holds `count` of them.
bool ReadLogIntoSpool(const QString& path, int count, FrameSpool& spool);
