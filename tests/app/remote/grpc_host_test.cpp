#include <gmock/gmock.h>

#include <future>

#include <QTcpServer>

#include "app/remote/server/ov_visa_rpc.h"
#include "platform/system.h"
#include "tests/app/remote/server_fixture.h"
#include "tests/support/remote/grpc_client.h"

namespace {

using Reply = GrpcClient::Reply;

template <typename Value>
Value Await(std::future<Value> future) {
    EXPECT_TRUE(WaitUntil([&] { return future.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }));
    return future.get();
}

/// Runs the client on a thread while this one is the server's.
void AsClient(const std::function<void()>& work) {
    Await(std::async(std::launch::async, work));
}

class GrpcHost : public ServerFixture {
protected:
    void SetUp() override { ASSERT_TRUE(server.startRpc(port, "127.0.0.1")); }

    const quint16 port = FreePort();
    GrpcClient client{port};
};

TEST_F(GrpcHost, ReadsGiveTheLastReplyAgainAndCutIt) {
    AsClient([&] {
        EXPECT_EQ(client.Write("ECHO abcdef"), 0);
        EXPECT_EQ(client.WaitStatus(), 0);
        EXPECT_EQ(client.Read(std::numeric_limits<qint64>::max()), (Reply{0, "abcdef"}));
        EXPECT_EQ(client.Read(2), (Reply{0, "ab"}));
        EXPECT_EQ(client.Read(0), Reply{9});

        client.Write("BLOCK 6000000");
        client.WaitStatus();
        EXPECT_EQ(client.Read(10'000'000).data.size(), 6'000'000);
        client.Write("BOGUS");
        EXPECT_EQ(client.WaitStatus(), 9997);
        EXPECT_EQ(client.Read(), Reply{9997});

        EXPECT_EQ(client.Write(QByteArray(70'000, 'A')), -1);
        EXPECT_EQ(client.JsonUpload(QByteArray(5'000'000, ' ')), 0);
        EXPECT_EQ(client.WaitStatus(), 0);
    });
    EXPECT_EQ(uploads.value(0).size(), 5'000'000);
}

TEST_F(GrpcHost, StoppingWakesWhoWaitsAndItStartsAgain) {
    EXPECT_FALSE(server.startRpc(port, "127.0.0.1"));
    server.SetExecutorReady(false);
    ASSERT_EQ(client.Write("*NUMCHS?"), 0);
    auto status = std::async(std::launch::async, [] { return RpcExchange::Handlers().waitStatus(0); });
    auto overTheWire = std::async(std::launch::async, [&] { return client.WaitStatus(); });
    server.stopHost(HostType::Grpc);
    EXPECT_EQ(status.get(), 1000);
    EXPECT_THAT(overTheWire.get(), testing::AnyOf(1000, -1));
    EXPECT_FALSE(server.isHostRunning(HostType::Grpc));

    server.SetExecutorReady(true);
    ASSERT_TRUE(server.startRpc(port, "127.0.0.1"));
    AsClient([&] {
        GrpcClient again(port);
        again.Write("ECHO again");
        again.WaitStatus();
        EXPECT_EQ(again.Read(), (Reply{0, "again"}));
    });
}

TEST_F(ServerFixture, GrpcNeedsAnAddressAndAFreePort) {
    QTcpServer other;
    ASSERT_TRUE(other.listen(QHostAddress::LocalHost));
    EXPECT_FALSE(server.startRpc(other.serverPort(), "127.0.0.1"));
    EXPECT_EQ(server.hostErrorString(HostType::Grpc), "Error: Internal Server Error (10)");
    EXPECT_FALSE(server.startRpc(0, "127.0.0.1"));
    EXPECT_FALSE(server.startRpc(FreePort(), ""));
}

TEST(GrpcLibrary, IsRefusedWhenMissingOrForeign) {
    OvVISARPC missing(ScratchPath("libOvRPC64.so"), {});
    EXPECT_FALSE(missing.start(FreePort(), "127.0.0.1"));
    EXPECT_TRUE(missing.errorString().startsWith("Error: Load Library Error (2), "));

    OvVISARPC foreign(platform::ProgramFolder() + "libOvUSBMng64.so", {});
    EXPECT_FALSE(foreign.start(FreePort(), "127.0.0.1"));
    EXPECT_EQ(foreign.errorString(), "Error: Library Version Error (1)");
}

TEST(RpcExchangeTest, OnlyTheOpenRequestsReplyCanBeRead) {
    const rpc::Handlers calls = RpcExchange::Handlers();
    char buffer[8] = "#";
    int64_t length = -1;
    uint64_t jsonLength = 0;
    uint32_t job = 0;
    {
        std::vector<RemoteJob> jobs;
        const RpcExchange exchange({[] { return 7u; }, [&](RemoteJob next) { jobs.push_back(next); }, [](auto&) {}},
                                   std::chrono::milliseconds(1));
        EXPECT_EQ(calls.read(0, buffer, 8, &length), 7);
        EXPECT_EQ(calls.waitStatus(0), 7);

        calls.write(&job, "set");
        calls.write(&job, "query");
        jobs[0].deliver(RemoteReply::Text("stale"));
        EXPECT_EQ(calls.read(job, buffer, 8, &length), 7);
        jobs[1].deliver(RemoteReply::Done());
        EXPECT_EQ(calls.read(job, buffer, 8, &length), 0);
        EXPECT_EQ(length, 0);
        EXPECT_EQ(buffer[0], '\0');

        EXPECT_EQ(calls.jsonRequest(0, 1, buffer, 8, &jsonLength), 15);
    }
    EXPECT_EQ(calls.write(&job, "late"), 1000);
}

}  // namespace
