#include <gtest/gtest.h>
#include <malloc.h>
#include <sys/wait.h>
#include <unistd.h>

#include <barrier>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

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

TEST(System, OwnMemoryHasItsPeakUntilThePeakIsReset) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "the sanitizer's own allocator keeps what is freed";
#endif
    constexpr qint64 kHeld = qint64{96} << 20;
    const std::optional<platform::ProcessMemory> before = platform::OwnMemoryBytes();
    ASSERT_TRUE(before);
    EXPECT_GT(before->resident, 0);
    EXPECT_GE(before->peak, before->resident);
    {
        // Large enough to be mapped on its own, so that freeing it gives it back to the system.
        const auto held = std::make_unique<char[]>(kHeld);
        for (qint64 at = 0; at < kHeld; at += 4096) {
            held[at] = 1;
        }
        const std::optional<platform::ProcessMemory> holding = platform::OwnMemoryBytes();
        ASSERT_TRUE(holding);
        EXPECT_GE(holding->resident, before->resident + kHeld / 2);
    }
    const std::optional<platform::ProcessMemory> freed = platform::OwnMemoryBytes();
    ASSERT_TRUE(freed);
    EXPECT_GE(freed->peak, freed->resident + kHeld / 2);
    if (!platform::ResetPeakMemory()) {
        GTEST_SKIP() << "the system keeps its peak from the start";
    }
    const std::optional<platform::ProcessMemory> reset = platform::OwnMemoryBytes();
    ASSERT_TRUE(reset);
    EXPECT_LT(reset->peak, freed->peak - kHeld / 2);
    EXPECT_GE(reset->peak, reset->resident);
}

TEST(System, ThreadsThatAllocateAtOnceShareAFewHeaps) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "the sanitizer's own allocator keeps no heaps of the C library";
#endif
    if (std::getenv("MALLOC_ARENA_MAX") != nullptr) {
        GTEST_SKIP() << "the environment sets the limit";
    }
    platform::LimitThreadHeaps();
    constexpr int kThreads = 16;
    std::barrier allHold(kThreads);
    std::vector<std::thread> threads;
    for (int thread = 0; thread < kThreads; ++thread) {
        threads.emplace_back([&] {
            const auto held = std::make_unique<char[]>(4096);
            held[0] = 1;
            allHold.arrive_and_wait();
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    char* text = nullptr;
    size_t length = 0;
    FILE* const report = open_memstream(&text, &length);
    ASSERT_NE(report, nullptr);
    ASSERT_EQ(malloc_info(0, report), 0);
    std::fclose(report);
    const std::string info(text, length);
    std::free(text);
    int heaps = 0;
    for (size_t at = info.find("<heap nr="); at != std::string::npos; at = info.find("<heap nr=", at + 1)) {
        ++heaps;
    }
    EXPECT_GE(heaps, 1);
    EXPECT_LE(heaps, 8) << info.substr(0, 400);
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
