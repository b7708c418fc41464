#include "plugins/kit/spill_file.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "plugins/kit/host_messages.h"

namespace kit {
namespace {

int CreateNamelessFile() {
    namespace fs = std::filesystem;
    std::error_code ignored;
    const std::string workFolder = KeptHostMessages().workFolder;
    const fs::path base = workFolder.empty() ? fs::current_path(ignored) : fs::path(workFolder);
    fs::create_directory(base / "Temp", ignored);

    for (const fs::path& folder : {base / "Temp", base, fs::temp_directory_path(ignored)}) {
        std::string name = folder / "OvXXXXXX";
        const int descriptor = mkostemp(name.data(), O_CLOEXEC);
        if (descriptor >= 0) {
            unlink(name.c_str());
            return descriptor;
        }
    }
    return -1;
}

}  // namespace

SpillFile::~SpillFile() {
    if (m_view)
        munmap(m_view, m_size);
    if (m_descriptor >= 0)
        close(m_descriptor);
}

bool SpillFile::Append(std::span<const std::byte> bytes) {
    if (m_descriptor < 0)
        m_descriptor = CreateNamelessFile();
    while (!bytes.empty()) {
        const ssize_t written = write(m_descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        m_size += size_t(written);
        bytes = bytes.subspan(size_t(written));
    }
    return true;
}

bool SpillFile::Read(size_t offset, std::span<std::byte> bytes) const {
    return pread(m_descriptor, bytes.data(), bytes.size(), off_t(offset)) == ssize_t(bytes.size());
}

const void* SpillFile::Map() {
    void* view = mmap(nullptr, m_size, PROT_READ, MAP_SHARED, m_descriptor, 0);
    m_view = view == MAP_FAILED ? nullptr : view;
    return m_view;
}

}  // namespace kit
