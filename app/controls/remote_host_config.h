#pragma once

#include <QStringList>

// What the remote-control monitor remembers between runs, in the user's settings file.

struct RemoteHostConfig {
    /// The server's numbers of its host types.
    static constexpr int kUnknownHost = 0;
    static constexpr int kTcp = 4;
    static constexpr int kGrpc = 8;

    int hostType = kTcp;
    QString address = QStringLiteral("127.0.0.1");
    quint16 port = 5025;

    bool operator==(const RemoteHostConfig&) const = default;
};

RemoteHostConfig ReadRemoteHostConfig();
/// False when a write fails, and for a host type other than TCP and gRPC, which is not stored.
bool WriteRemoteHostConfig(const RemoteHostConfig& config);

/// A command that is missing from the file comes back empty.
QStringList ReadRemoteCommandList();
bool WriteRemoteCommandList(const QStringList& commands);
