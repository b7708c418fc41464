#pragma once

#include <QList>
#include <QString>

class FrameSpool;

/// Where the automation core logs the frames of a validation run.
QString LiveCaptureLogPath();
/// Where a tab's frames are gathered for a re-analysis that has no log.
QString ReanalysisLogPath();

bool IsValidCaptureLog(const QString& path);
/// Keeps the first `count` records. True only when the file was cut. The frames that the spools read from the part
/// cut away are given files of their own first; the file stays whole when one of them cannot be.
bool TruncateEvCaptureLog(const QString& path, qint64 count, const QList<FrameSpool*>& spools = {});
/// A log of all the frames, each with the control-panel settings `panel`. Leaves no file behind when it fails.
bool WriteSpoolAsLog(const QString& path, const FrameSpool& spool, const QByteArray& panel);
/// Replaces the frames by those of the log, if it holds `count` of them.
bool ReadLogIntoSpool(const QString& path, int count, FrameSpool& spool);
