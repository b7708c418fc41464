#include "app/controls/remote_host_config.h"

#include "common/settings/user_settings.h"

namespace {

constexpr char kHostKey[] = "OSQ_OVVISA_HOST";
constexpr char kAddressKey[] = "OSQ_OVVISA_IP";
constexpr char kPortKey[] = "OSQ_OVVISA_PORT";
constexpr char kCommandCountKey[] = "OSQ_OVVISA_CMD_COUNT";
constexpr char kTcpName[] = "TCP";
constexpr char kGrpcName[] = "gRPC";
/// A damaged count must not keep the program reading for hours.
constexpr int kMaxCommands = 10'000;

QString CommandKey(int number) {
    return QStringLiteral("OSQ_OVVISA_CMD_ITEM#%1").arg(number);
}

}  // namespace

RemoteHostConfig ReadRemoteHostConfig() {
    RemoteHostConfig config;
    QString host = kTcpName;
    int port = config.port;
    ReadUserEnvString(kHostKey, host, kTcpName);
    ReadUserEnvString(kAddressKey, config.address, RemoteHostConfig().address);
    ReadUserEnvInt(kPortKey, port, config.port);
    config.hostType = host == kTcpName    ? RemoteHostConfig::kTcp
                      : host == kGrpcName ? RemoteHostConfig::kGrpc
                                          : RemoteHostConfig::kUnknownHost;
    config.port = quint16(port);
    return config;
}

bool WriteRemoteHostConfig(const RemoteHostConfig& config) {
    const bool tcp = config.hostType == RemoteHostConfig::kTcp;
    return (tcp || config.hostType == RemoteHostConfig::kGrpc) &&
           WriteUserEnvString(kHostKey, tcp ? kTcpName : kGrpcName) &&
           WriteUserEnvString(kAddressKey, config.address) && WriteUserEnvInt(kPortKey, config.port);
}

QStringList ReadRemoteCommandList() {
    int count = 0;
    ReadUserEnvInt(kCommandCountKey, count);
    QStringList commands;
    for (int number = 1; number <= std::min(count, kMaxCommands); ++number) {
        QString command;
        ReadUserEnvString(CommandKey(number), command);
        commands.append(command);
    }
    return commands;
}

bool WriteRemoteCommandList(const QStringList& commands) {
    bool written = WriteUserEnvInt(kCommandCountKey, commands.size());
    for (int i = 0; written && i < commands.size(); ++i) {
        written = WriteUserEnvString(CommandKey(i + 1), commands[i]);
    }
    return written;
}
