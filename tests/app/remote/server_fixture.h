#pragma once

#include <gtest/gtest.h>

#include <QEventLoop>
#include <QTimer>

#include "app/remote/commands/command_table.h"
#include "app/remote/server/ov_visa.h"
#include "tests/support/remote/remote_client.h"
#include "tests/support/test_files.h"
#include "tests/support/wait_until.h"

/// A server with a few commands that show what it does with requests and replies.
class ServerFixture : public testing::Test {
protected:
    ServerFixture() {
        const auto bytes = [](const RemoteRequest& request) { return QByteArray(request.arguments[0].toInt(), 'x'); };
        table.Add({"*NUMCHS?", nullptr, 2, Always(RemoteReply::Integer(4))});
        table.Add({"ECHO", nullptr, 3, [](auto& request) { return RemoteReply::Text(request.arguments.join('|')); },
                   RemoteArity::Texts(0, RemoteArity::kAny)});
        table.Add({"TEXT", nullptr, 4, [=](auto& request) { return RemoteReply::Text(bytes(request)); }, 1});
        table.Add({"BLOCK", nullptr, 5, [=](auto& request) { return RemoteReply::Block(bytes(request)); }, 1});
        table.Add({"HOLD", nullptr, 6, [this](auto&) {
                       EXPECT_TRUE(WaitUntil(holdUntil));
                       return RemoteReply::Text("released");
                   }});
        table.Add({"WAIT", nullptr, 7, [this](auto&) {
                       // As a command that shows a dialog or waits for a file task: an event loop of its own.
                       QEventLoop loop;
                       QTimer poll;
                       QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
                           if (holdUntil()) {
                               loop.quit();
                           }
                       });
                       poll.start(1);
                       loop.exec();
                       return RemoteReply::Text("waited");
                   }});
        table.Add({"*IDN?", nullptr, 8, Always(RemoteReply::Text("OSQ"))});
        server.setCommandTable(table.Nodes());
        QObject::connect(&server, &OvVISA::receivedCommand,
                         [this](uint job, uint id, uint, const QStringList& arguments, const QStringList& numbered) {
                             ++started;
                             const RemoteReply reply = table.Run(id, {arguments, numbered});
                             server.storeResponse(job, uint(reply.kind), reply.status, reply.data);
                         });
        QObject::connect(&server, &OvVISA::receivedJSONFile, [this](uint job, const QByteArray& json) {
            uploads.append(json);
            server.storeJSONResponse(job, 0, 0, {}, {});
        });
        server.SetExecutorReady(true);
    }

    /// The commands that have reached the queue.
    int Received() { return server.historyModel().rowCount(); }

    CommandTable table;
    OvVISA server{RemoteClient::kLocalName};
    /// "HOLD" turns events until this is true, "WAIT" runs an event loop of its own until then.
    std::function<bool()> holdUntil;
    int started = 0;
    QList<QByteArray> uploads;
};
