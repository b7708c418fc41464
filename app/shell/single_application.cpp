#include "app/shell/single_application.h"

#include <cstdlib>

#include <QCryptographicHash>
#include <QLocalSocket>

#include "app/shell/instance_guard.h"
#include "platform/system.h"

namespace {

QString BlockName(int options, const QString& userData) {
    QString identity = "SingleApplication" + QCoreApplication::applicationName() +
                       QCoreApplication::organizationName() + QCoreApplication::organizationDomain() + userData;
    if (!(options & SingleApplication::OptNoVersionInKey))
        identity += QCoreApplication::applicationVersion();
    if (!(options & SingleApplication::OptNoPathInKey))
        identity += QCoreApplication::applicationFilePath().toLower();
    if (options & SingleApplication::OptPerUser)
        identity += platform::UserName();
    return QCryptographicHash::hash(identity.toUtf8(), QCryptographicHash::Sha256).toBase64().replace('/', '_');
}

}  // namespace

SingleApplication::SingleApplication(int& argc, char** argv, bool allowSecondary, int options, int timeoutMs,
                                     const QString& userData)
    : QApplication(argc, argv) {
    const QString blockName = BlockName(options, userData);
    const bool announce = options & OptAnnounceSecondary;
    const auto quitWith = [this](int code) {
        m_guard.reset();
        std::exit(code);
    };

    m_guard = std::make_unique<InstanceGuard>(blockName);
    if (m_guard->Join(options & OptPerUser) == InstanceGuard::Role::Failed)
        quitWith(EXIT_FAILURE);

    if (const InstanceServer* server = m_guard->Server()) {
        connect(server, &InstanceServer::receivedMessage, this, &SingleApplication::receivedMessage);
        connect(server, &InstanceServer::greeted, this, [this, announce](qint8 kind) {
            if (kind == InstanceGreeting::NewInstance || (announce && kind == InstanceGreeting::SecondaryInstance))
                emit instanceStarted();
        });
    } else if (!allowSecondary) {
        QLocalSocket socket;
        GreetPrimary(socket, {blockName, InstanceGreeting::NewInstance, 0}, timeoutMs);
        quitWith(EXIT_SUCCESS);
    } else if (announce) {
        QLocalSocket socket;
        GreetPrimary(socket, {blockName, InstanceGreeting::SecondaryInstance, m_guard->InstanceNumber()}, timeoutMs);
    }
}

SingleApplication::~SingleApplication() = default;

bool SingleApplication::IsFirstInstance() const {
    return m_guard->Server() != nullptr;
}
