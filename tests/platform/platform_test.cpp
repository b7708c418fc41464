#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QFileInfo>

#include "platform/shared_memory.h"
#include "platform/system.h"
#include "tests/support/test_files.h"

TEST(SharedMemory, IsCreatedExclusivelyAndGoneOnceTaken) {
    const QByteArray name = "osq-test-" + QByteArray::number(QCoreApplication::applicationPid());
    ASSERT_TRUE(platform::PublishSharedMemory(name, Hex("01 00 02")));
    EXPECT_FALSE(platform::PublishSharedMemory(name, "other"));
    EXPECT_EQ(platform::TakeSharedMemory(name), Hex("01 00 02"));
    EXPECT_FALSE(platform::TakeSharedMemory(name));
}

TEST(System, ModuleFolderOfAProgramIsItsOwn) {
    EXPECT_EQ(platform::ModuleFolder(), QCoreApplication::applicationDirPath() + '/');
}

TEST(System, TempFilesAreNewAndNeedTheirFolder) {
    const QString first = platform::CreateTempFile(ScratchPath(), "a");
    EXPECT_TRUE(QFileInfo::exists(first));
    EXPECT_NE(platform::CreateTempFile(ScratchPath(), "a"), first);
    EXPECT_EQ(platform::CreateTempFile(ScratchPath("missing"), "a"), QString());
}

TEST(Processes, OneThatHasEndedIsDeadBeforeItIsCollected) {
    EXPECT_TRUE(platform::IsProcessAlive(getpid()));
    const pid_t child = fork();
    if (child == 0) {
        _exit(0);
    }
    siginfo_t ended{};
    ASSERT_EQ(waitid(P_PID, child, &ended, WEXITED | WNOWAIT), 0);
    EXPECT_FALSE(platform::IsProcessAlive(child));
    waitpid(child, nullptr, 0);
}
