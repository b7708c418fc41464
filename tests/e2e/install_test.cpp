#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QProcess>

#include "tests/support/test_files.h"

namespace {

// The simulated instrument, its generator and the made-up firmware, which must never reach a real unit.
constexpr const char* kStandIns[] = {"lib/osq/libOvUSBMng64.so",
                                     "lib/osq/libVISA32.so",
                                     "lib/osq/RV7KFwPack.bin",
                                     "lib/osq/DdrQc_M_LYR7K_NoOverFreq.bin",
                                     "lib/osq/DdrQc_M_LYR7K_OverFreq.bin",
                                     "share/osq/scenarios"};

/// Runs `cmake --install` of this build into a fresh prefix.
QString Install(const QString& prefix, const QStringList& more = {}) {
    QProcess cmake;
    cmake.start(CMAKE_COMMAND, QStringList{"--install", OSQ_BUILD_FOLDER, "--prefix", prefix} + more);
    EXPECT_TRUE(cmake.waitForFinished(120'000));
    EXPECT_EQ(cmake.exitCode(), 0) << cmake.readAllStandardError().toStdString();
    return prefix;
}

bool Has(const QString& prefix, const char* path) {
    return QFileInfo::exists(prefix + "/" + path);
}

TEST(Install, TheTreeRunsFromItsPrefixAndLeavesTheStandInsOut) {
    const QString prefix = Install(ScratchPath("elsewhere/prefix"));
    for (const char* path :
         {"bin/OSQ64", "lib/osq/OSQ64", "lib/osq/libOsqHwCtrl64.so", "lib/osq/libOsqAPICore64.so",
          "lib/osq/libOvRPC64.so", "share/applications/osq.desktop", "share/icons/hicolor/scalable/apps/osq.svg",
          "include/osq/OsqAPICore.h", "include/osq/uOsqSDK.h", "share/osq/remote_control.proto"}) {
        EXPECT_TRUE(Has(prefix, path)) << path;
    }
    EXPECT_FALSE(QDir(prefix + "/lib/osq/plugin/x64").isEmpty());
    for (const char* standIn : kStandIns) {
        EXPECT_FALSE(Has(prefix, standIn)) << standIn;
    }

    // Moved away from where it was installed, it still finds its libraries beside itself.
    const QString moved = ScratchPath("moved");
    ASSERT_TRUE(QDir().rename(prefix, moved));
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    program.setProcessEnvironment(environment);
    program.start(moved + "/bin/OSQ64", {"--version"});
    ASSERT_TRUE(program.waitForFinished(60'000));
    EXPECT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();
    EXPECT_TRUE(program.readAllStandardOutput().contains(OSQ_VERSION));
}

TEST(Install, TheStandInsAreAComponentOfTheirOwn) {
    const QString prefix = Install(ScratchPath("simulator"), {"--component", "Simulator"});
    for (const char* standIn : kStandIns) {
        EXPECT_TRUE(Has(prefix, standIn)) << standIn;
    }
    EXPECT_FALSE(Has(prefix, "lib/osq/OSQ64"));
}

}  // namespace
