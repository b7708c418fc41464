#include "common/validation/oev_file.h"

#include <algorithm>

#include "common/io/safe_file.h"
#include "common/io/tagged_records.h"

namespace {

constexpr qint32 kMagicTag = 10;
constexpr char kMagic[] = "OrvekEVTesting";
constexpr qint64 kMaxFileBytes = 16 << 20;

bool IsMagic(const TaggedRecord& record) {
    return record.tag == kMagicTag && qstrcmp(record.value.constData(), kMagic) == 0;
}

bool IsOversizedMagic(const TaggedRecord& record) {
    return record.tag == kMagicTag && record.value.size() > std::ssize(kMagic);
}

}  // namespace

bool LoadOevFile(const QString& path, EV_SETTINGS& settings) {
    const auto records = SplitTaggedRecords(ReadWholeFile(path, kMaxFileBytes).value_or(QByteArray()));
    if (!records || std::ranges::any_of(*records, IsOversizedMagic)) {
        return false;
    }
    return settings.Assign({std::ranges::find_if(*records, IsMagic), records->end()});
}

bool SaveOevFile(const QString& path, const EV_SETTINGS& settings) {
    QByteArray image;
    AppendTaggedRecord(image, kMagicTag, kMagic, sizeof kMagic);
    return WriteFileSafely(path, image + settings.Save());
}
