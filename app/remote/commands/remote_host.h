#pragma once

#include <functional>

#include "app/remote/commands/command_table.h"
#include "common/validation/ev_settings.h"

class ScopeContext;
struct RemoteExportRequest;

/// All that commands can reach of the program. The main window fills in the actions; while one is empty, its commands
/// answer RemoteError::NotAvailable.
struct RemoteHost {
    ScopeContext& context;

    /// Ends the program without asking.
    std::function<void()> quit = {};
    /// These two ask nothing and show no message but on the status line. They return the reply.
    std::function<RemoteReply(const RemoteExportRequest&)> exportFile = {};
    std::function<RemoteReply(const QString& path)> openFile = {};
    /// Stores uploaded settings in the current tab and lets it run free in validation mode. False, with nothing
    /// changed, when they do not fit the instrument.
    std::function<bool(const EV_SETTINGS&)> adoptValidationSettings = {};
    /// Tells the user why uploaded settings could not be read.
    std::function<void(const QString&)> tellValidationRefusal = {};

    /// Ends the current tab's validation or power-sequence mode without asking.
    std::function<void()> leaveTestMode = {};

    /// Zero-based: the channel that "DATA:SOURCE" has chosen for waveforms and single measurements.
    int remoteSource = 0;
};
