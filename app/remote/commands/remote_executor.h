#pragma once

#include <QObject>

#include "app/remote/commands/remote_host.h"

class OvVISA;
struct ImportSchemaRegistry;

/// Carries out the server's requests on the GUI thread, and answers each exactly once.
class RemoteExecutor : public QObject {
public:
    /// Starts with the commands of the oscilloscope.
    explicit RemoteExecutor(ScopeContext& context);

    RemoteHost& Host() { return m_host; }
    /// Further families must be added before Serve.
    CommandTable& Commands() { return m_commands; }

    /// Takes the server's requests, those that have been waiting too, until the program begins to close. Both are
    /// borrowed.
    void Serve(OvVISA& server, const ImportSchemaRegistry& schemas);

private:
    RemoteReply ApplyEvSettingsJson(const QByteArray& json);
    RemoteReply CurrentEvSettingsJson(qint64 capacity) const;

    RemoteHost m_host;
    CommandTable m_commands;
};
