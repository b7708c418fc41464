#pragma once

#include "app/remote/commands/remote_host.h"

class QAbstractItemModel;
class Validation;

/// Writes the current tab's HTML report without a question or a message; false when that fails.
using ReportWriter = std::function<bool(const QString& pagePath)>;

/// The family "EV": running a validation, and reading its tables. `host` and `validation` must outlive it.
RemoteCommand ValidationCommands(RemoteHost& host, Validation& validation, const ReportWriter& writeReport);

/// The overview's verdict: "Fail" when any row failed, else "---" when a row was not judged or there is no row yet,
/// else "Pass".
QString OverviewVerdict(const QAbstractItemModel& overview);
