#include <gtest/gtest.h>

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
