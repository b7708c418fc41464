// Qt loads this into the program under test when QT_QPA_GENERIC_PLUGINS names it. It tells the test where things are
// and what they show; the input itself comes through the X server. The protocol is one line of JSON each way.

#include <QGenericPlugin>
#include <QJsonDocument>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTimer>

#include "tests/e2e/support/probe_queries.h"

class ProbePlugin : public QGenericPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "probe_plugin.json")

public:
    QObject* create(const QString& /*key*/, const QString& /*specification*/) override {
        auto* server = new QLocalServer;
        connect(server, &QLocalServer::newConnection, server, [server] { Serve(server->nextPendingConnection()); });
        QTimer::singleShot(0, server, [server] { server->listen(qEnvironmentVariable("OSQ_PROBE_SOCKET")); });
        CountClicks(server);
        return server;
    }

private:
    static void Serve(QLocalSocket* socket) {
        connect(socket, &QLocalSocket::readyRead, socket, [socket] {
            while (socket->canReadLine()) {
                const QJsonObject answer = AnswerProbeQuery(QJsonDocument::fromJson(socket->readLine()).object());
                socket->write(QJsonDocument(answer).toJson(QJsonDocument::Compact) + '\n');
                socket->flush();
            }
        });
    }
};

#include "probe_plugin.moc"
