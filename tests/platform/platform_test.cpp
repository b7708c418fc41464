#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QProcess>
#include <QScopeGuard>

#include "platform/shared_memory.h"
#include "platform/system.h"
#include "tests/support/test_files.h"
#include "tests/support/wait_until.h"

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

TEST(System, AViewerThatCannotOpenTheFileIsReported) {
    // The desktop's opener, with no program for the file, and with one.
    const QString folder = ScratchPath("bin");
    ASSERT_TRUE(QDir().mkpath(folder));
    const QByteArray path = qgetenv("PATH");
    const auto cleanup = qScopeGuard([&] { qputenv("PATH", path); });
    qputenv("PATH", QFile::encodeName(folder) + ':' + path);
    for (const auto& [exitCode, reported] : {std::pair{3, true}, {0, false}}) {
        QFile opener(folder + "/xdg-open");
        ASSERT_TRUE(opener.open(QIODevice::WriteOnly | QIODevice::Truncate));
        opener.write("#!/bin/sh\nexit " + QByteArray::number(exitCode) + "\n");
        opener.close();
        opener.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

        QObject owner;
        bool failed = false;
        platform::OpenInDesktopViewer(ScratchPath("manual.pdf"), &owner, [&] { failed = true; });
        // The process is gone by the time its end has been handled.
        const QPointer<QProcess> process = owner.findChild<QProcess*>();
        ASSERT_FALSE(process.isNull());
        ASSERT_TRUE(WaitUntil([&] { return failed || process.isNull() || process->state() == QProcess::NotRunning; }));
        EXPECT_EQ(failed, reported) << exitCode;
    }
}
