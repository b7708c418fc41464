#pragma once

#include <array>
#include <cstddef>

#include <QString>

/// What the processes of the program share about each other, in a named block of memory.
struct InstanceBlock {
    quint8 primaryPresent;
    quint32 secondaryCount;  ///< Started so far; never lowered.
    qint64 primaryProcessId;
    std::array<char, 128> primaryUser;  ///< UTF-8, NUL-terminated.
    quint16 checksum;                   ///< CRC-16 of all bytes before it.

    void Initialize();
    bool IsIntact() const;
    /// The block outlives a primary that was killed, so the flag alone proves nothing.
    bool HasLivePrimary() const;
    void SetPrimary(qint64 processId, const QString& user);
    void ClearPrimary();
    /// Returns the new secondary's instance number, from 1.
    quint32 AddSecondary();

private:
    quint16 Checksum() const;
};
static_assert(sizeof(InstanceBlock) == 152 && offsetof(InstanceBlock, checksum) == 144);
