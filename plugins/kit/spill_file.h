#pragma once

#include <cstddef>
#include <span>

namespace kit {

/// A temporary file without a name, so that nothing is left of it however the process ends. The first `Append` makes
/// it in "Temp/" under the host's work folder, else in that folder, else in the system's temporary folder.
class SpillFile {
public:
    SpillFile() = default;
    SpillFile(const SpillFile&) = delete;
    SpillFile& operator=(const SpillFile&) = delete;
    ~SpillFile();

    [[nodiscard]] bool Append(std::span<const std::byte> bytes);
    [[nodiscard]] bool Read(size_t offset, std::span<std::byte> bytes) const;
    /// All that was appended, for as long as the file lives; null on failure. Call it once, after the last `Append`.
    const void* Map();

private:
    int m_descriptor = -1;
    size_t m_size = 0;
    void* m_view = nullptr;
};

}  // namespace kit
