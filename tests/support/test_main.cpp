#include "tests/support/test_main.h"

#include <gmock/gmock.h>
#include <sched.h>
#include <sys/sem.h>
#include <sys/shm.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "common/opencl/opencl_environment.h"
#include "platform/system.h"

namespace {

bool WriteProcFile(const char* path, const std::string& text) {
    std::ofstream file(path);
    file << text;
    file.flush();
    return bool(file);
}

/// Qt keys shared memory and semaphores by the inode of a file in the temporary folder, and the system keeps only its
/// low 16 bits: the programs of tests that run side by side, each in a sandbox of its own, can meet under one key and
/// take each other for a copy of themselves. So each test process, and what it starts, gets a namespace of these
/// objects of its own, which the system also clears when the last of them ends. Where no namespace can be had, the
/// tests run in the shared one as before.
void IsolateSharedObjects() {
    if (unshare(CLONE_NEWIPC) == 0) {
        return;
    }
    // Without the right to, in a user namespace of our own, as the same user and group.
    const uid_t user = geteuid();
    const gid_t group = getegid();
    if (unshare(CLONE_NEWUSER | CLONE_NEWIPC) != 0) {
        return;
    }
    if (!WriteProcFile("/proc/self/uid_map", std::to_string(user) + ' ' + std::to_string(user) + " 1\n") ||
        !WriteProcFile("/proc/self/setgroups", "deny") ||
        !WriteProcFile("/proc/self/gid_map", std::to_string(group) + ' ' + std::to_string(group) + " 1\n")) {
        std::perror("user namespace");
    }
}

/// The shared memory and semaphores of a program that a test has killed would stay in the system for good. Qt keys them
/// by files in the temporary folder.
void RemoveSharedObjects(const std::filesystem::path& tempFolder) {
    constexpr int kQtProjectId = 'Q';
    std::error_code ignored;
    for (const auto& file : std::filesystem::directory_iterator(tempFolder, ignored)) {
        const std::string name = file.path().filename();
        const key_t key = ftok(file.path().c_str(), kQtProjectId);
        if (name.starts_with("qipc_sharedmemory_")) {
            shmctl(shmget(key, 0, 0), IPC_RMID, nullptr);
        } else if (name.starts_with("qipc_systemsem_")) {
            semctl(semget(key, 0, 0), 0, IPC_RMID);
        }
    }
}

}  // namespace

int RunInSandbox(int& argc, char** argv, const std::function<int()>& runTests) {
    // A new user namespace needs a process that has started no thread yet.
    IsolateSharedObjects();
    // The tests judge with the heaps that the program keeps.
    platform::LimitThreadHeaps();
    // Always directly below /tmp: the path of a local socket in it may have only about 100 bytes.
    std::string sandbox = "/tmp/osq-XXXXXX";
    if (mkdtemp(sandbox.data()) == nullptr) {
        std::perror("mkdtemp");
        return EXIT_FAILURE;
    }
    for (const char* variable : {"HOME", "TMPDIR", "XDG_RUNTIME_DIR"}) {
        const std::string folder = sandbox + '/' + variable;
        std::filesystem::create_directory(folder);
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
        setenv(variable, folder.c_str(), 1);
    }
    for (const char* variable :
         {"DISPLAY", "WAYLAND_DISPLAY", "XDG_CACHE_HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "OSQ_SIM_SCENARIO"}) {
        unsetenv(variable);
    }
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    setenv("LC_ALL", "C.UTF-8", 1);
    PrepareOpenClEnvironment();

    testing::InitGoogleMock(&argc, argv);
    const int result = runTests();

    RemoveSharedObjects(sandbox + "/TMPDIR");
    std::error_code ignored;
    std::filesystem::remove_all(sandbox, ignored);
    return result;
}
