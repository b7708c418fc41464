#include "app/shell/instance_block.h"

#include "platform/system.h"

void InstanceBlock::Initialize() {
    secondaryCount = 0;
    ClearPrimary();
}

bool InstanceBlock::IsIntact() const {
    return checksum == Checksum();
}

bool InstanceBlock::HasLivePrimary() const {
    return primaryPresent != 0 && platform::IsProcessAlive(primaryProcessId);
}

void InstanceBlock::SetPrimary(qint64 processId, const QString& user) {
    primaryPresent = 1;
    primaryProcessId = processId;
    qstrncpy(primaryUser.data(), user.toUtf8().constData(), primaryUser.size());
    checksum = Checksum();
}

void InstanceBlock::ClearPrimary() {
    primaryPresent = 0;
    primaryProcessId = -1;
    primaryUser[0] = '\0';
    checksum = Checksum();
}

quint32 InstanceBlock::AddSecondary() {
    ++secondaryCount;
    checksum = Checksum();
    return secondaryCount;
}

quint16 InstanceBlock::Checksum() const {
    return qChecksum(reinterpret_cast<const char*>(this), offsetof(InstanceBlock, checksum));
}
