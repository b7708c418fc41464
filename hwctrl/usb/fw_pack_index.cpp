#include "hwctrl/usb/fw_pack_index.h"

#include <algorithm>

#include <QFile>
#include <QtEndian>

#include "common/device/scrambler.h"

namespace {

constexpr int kNameBytes = 64;
constexpr int kOffsetAt = 64;
constexpr int kLengthAt = 72;
constexpr int kCheckAt = 80;
constexpr int kEntryBytes = 88;
constexpr qint64 kCheckSeed = 82;

bool PassesCheck(const char* entry) {
    qint64 sum = kCheckSeed;
    for (int at = 0; at < kCheckAt; at += sizeof(qint32)) {
        sum += qFromLittleEndian<qint32>(entry + at);
    }
    return sum == qFromLittleEndian<qint64>(entry + kCheckAt);
}

}  // namespace

FwPackIndex::FwPackIndex(const QString& path) : m_path(path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return;
    }
    char entry[kEntryBytes];
    while (file.read(entry, kEntryBytes) == kEntryBytes && PassesCheck(entry)) {
        m_entries.push_back({QByteArray(entry, kNameBytes), qFromLittleEndian<qint64>(entry + kOffsetAt),
                             qFromLittleEndian<qint64>(entry + kLengthAt)});
    }
}

QByteArray FwPackIndex::Lookup(const QString& name) const {
    const QByteArray wanted = Scramble(ScrambleScheme::PackName, name.toLatin1().left(kNameBytes));
    const auto entry =
        std::ranges::find_if(m_entries, [&](const Entry& each) { return each.scrambledName.startsWith(wanted); });
    QFile file(m_path);
    if (entry == m_entries.end() || entry->offset < 0 || entry->length <= qint64{sizeof(quint32)} ||
        entry->length > kMaxImageBytes || !file.open(QIODevice::ReadOnly) || !file.seek(entry->offset)) {
        return {};
    }
    const QByteArray packed = file.read(entry->length);
    if (packed.size() != entry->length || qFromBigEndian<quint32>(packed.constData()) > kMaxImageBytes) {
        return {};
    }
    return qUncompress(packed);
}
