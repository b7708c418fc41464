#include <gtest/gtest.h>
#include <sys/shm.h>
#include <sys/wait.h>
#include <unistd.h>

#include <future>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QLocalSocket>
#include <QProcess>
#include <QSignalSpy>

#include "app/shell/instance_block.h"
#include "app/shell/instance_guard.h"
#include "tests/support/wait_until.h"

namespace {

using Role = InstanceGuard::Role;
constexpr char kName[] = "guard";
constexpr int kPatienceMs = 60'000;

/// Runs a client, which blocks, while this thread serves it.
bool RunClient(const std::function<bool(QLocalSocket&)>& client) {
    auto result = std::async(std::launch::async, [&] {
        QLocalSocket socket;
        return client(socket);
    });
    EXPECT_TRUE(WaitUntil([&] { return result.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }));
    return result.get();
}

TEST(InstanceGuard, TheFirstIsPrimaryUntilItEnds) {
    auto first = std::make_unique<InstanceGuard>(kName);
    InstanceGuard second(kName);
    InstanceGuard third(kName);
    EXPECT_EQ(first->Join(false), Role::Primary);
    EXPECT_EQ(second.Join(false), Role::Secondary);
    EXPECT_EQ(third.Join(false), Role::Secondary);
    EXPECT_EQ(third.InstanceNumber(), 2U);
    first.reset();
    EXPECT_EQ(InstanceGuard(kName).Join(false), Role::Primary);
}

TEST(InstanceGuard, APrimaryThatDiedDoesNotCount) {
    QProcess process;
    process.start("cat", QStringList());
    ASSERT_TRUE(process.waitForStarted());
    QSharedMemory memory(kName);
    ASSERT_TRUE(memory.create(sizeof(InstanceBlock)));
    static_cast<InstanceBlock*>(memory.data())->SetPrimary(process.processId(), "user");
    EXPECT_EQ(InstanceGuard(kName).Join(false), Role::Secondary);

    process.kill();
    ASSERT_TRUE(process.waitForFinished());
    EXPECT_EQ(InstanceGuard(kName).Join(false), Role::Primary);
}

TEST(InstanceGuard, ReplacesAForeignBlockThatWasLeftUnderItsKey) {
    const pid_t child = fork();
    if (child == 0) {
        QSharedMemory leftBehind(kName);
        _exit(leftBehind.create(1) ? 0 : 1);
    }
    int status = -1;
    waitpid(child, &status, 0);
    ASSERT_EQ(status, 0);
    EXPECT_EQ(InstanceGuard(kName).Join(false), Role::Primary);
}

constexpr char kLeftKey[] = "OSQ_TEST_LEFT_KEY";

/// Run by the test below, in a test process of its own: leaves a segment behind under the key that it is given.
TEST(InstanceGuard, DISABLED_LeavesASegment) {
    EXPECT_GE(shmget(qEnvironmentVariableIntValue(kLeftKey), 1, IPC_CREAT | 0600), 0);
}

/// The keys of blocks in different temporary folders can meet, and tests run side by side: the programs of one test
/// must not meet what those of another hold or left behind, and take it for a copy of themselves.
TEST(InstanceGuard, MeetsNoSegmentThatAnotherTestLeft) {
    const key_t key = 0x4f000000 | (getpid() & 0xffffff);
    QProcess other;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(kLeftKey, QString::number(key));
    other.setProcessEnvironment(environment);
    other.start(QCoreApplication::applicationFilePath(),
                {"--gtest_filter=InstanceGuard.DISABLED_LeavesASegment", "--gtest_also_run_disabled_tests"});
    ASSERT_TRUE(other.waitForFinished(kPatienceMs));
    ASSERT_EQ(other.exitCode(), 0) << other.readAll().constData();
    const int left = shmget(key, 0, 0);
    if (left >= 0) {
        shmctl(left, IPC_RMID, nullptr);
    }
    EXPECT_LT(left, 0);
}

TEST(InstanceServer, DeliversMessagesOnlyAfterASoundGreeting) {
    InstanceServer server(kName, true);
    const QSignalSpy messages(&server, &InstanceServer::receivedMessage);
    const InstanceGreeting greeting{kName, InstanceGreeting::SecondaryInstance, 3};

    EXPECT_FALSE(RunClient([&](QLocalSocket& socket) {
        QByteArray damaged = greeting.Encode();
        damaged.back() = static_cast<char>(~damaged.back());
        socket.connectToServer(kName);
        return socket.waitForConnected() && SendConfirmedMessage(socket, damaged, QDeadlineTimer(kPatienceMs));
    }));
    EXPECT_TRUE(RunClient([&](QLocalSocket& socket) {
        return GreetPrimary(socket, greeting, kPatienceMs) &&
               SendConfirmedMessage(socket, "hi", QDeadlineTimer(kPatienceMs));
    }));
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0], (QVariantList{3U, QByteArray("hi")}));
}

}  // namespace
