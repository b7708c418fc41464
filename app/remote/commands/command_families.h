#pragma once

#include "app/remote/commands/remote_host.h"

// Each adds the commands of its file. The handlers keep a reference to `host`.

void AddSystemCommands(CommandTable& table, RemoteHost& host);
void AddAcquireCommands(CommandTable& table, RemoteHost& host);
void AddChannelCommands(CommandTable& table, RemoteHost& host);
void AddCursorCommands(CommandTable& table, RemoteHost& host);
void AddDisplayCommands(CommandTable& table, RemoteHost& host);
void AddFileCommands(CommandTable& table, RemoteHost& host);
void AddHorizontalCommands(CommandTable& table, RemoteHost& host);
void AddMeasurementCommands(CommandTable& table, RemoteHost& host);
void AddTriggerCommands(CommandTable& table, RemoteHost& host);
/// Those that are recognised, but only answer RemoteError::NotSupported.
void AddReservedCommands(CommandTable& table);
void AddWaveformCommands(CommandTable& table, RemoteHost& host);
