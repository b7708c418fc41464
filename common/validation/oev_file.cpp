#include "common/validation/oev_file.h"

#include <algorithm>

#include <QCoreApplication>

#include "common/io/safe_file.h"
#include "common/io/tagged_records.h"

namespace {

constexpr qint32 kMagicTag = 10;
constexpr char kMagic[] = "OrvekEVTesting";
constexpr qint64 kMaxFileBytes = 16 << 20;
constexpr qint32 kChannelItemTag = 2000;

bool IsMagic(const TaggedRecord& record) {
    return record.tag == kMagicTag && qstrcmp(record.value.constData(), kMagic) == 0;
}

bool IsOversizedMagic(const TaggedRecord& record) {
    return record.tag == kMagicTag && record.value.size() > std::ssize(kMagic);
}

}  // namespace

QString OevFileErrorText(OevFileError error) {
    switch (error) {
    case OevFileError::None: break;
    case OevFileError::Unreadable: return QCoreApplication::translate("OevFile", "The settings file cannot be read.");
    case OevFileError::CutShort:
        return QCoreApplication::translate("OevFile", "The settings file is cut short: a record runs past its end.");
    case OevFileError::NotSettings:
        return QCoreApplication::translate("OevFile",
                                           "The file has no valid first record, so it is no validation settings file.");
    case OevFileError::FieldLength:
        return QCoreApplication::translate("OevFile", "A setting in the file has a length that it cannot have.");
    case OevFileError::ChannelsMissing:
        return QCoreApplication::translate("OevFile", "The settings file lacks records of the bus's channels.");
    }
    return {};
}

bool LoadOevFile(const QString& path, EV_SETTINGS& settings, OevFileError* error) {
    const auto tell = [error](OevFileError reason) {
        if (error != nullptr) {
            *error = reason;
        }
        return reason == OevFileError::None;
    };
    const std::optional<QByteArray> image = ReadWholeFile(path, kMaxFileBytes);
    if (!image) {
        return tell(OevFileError::Unreadable);
    }
    const auto records = SplitTaggedRecords(*image);
    if (!records) {
        return tell(OevFileError::CutShort);
    }
    const auto magic = std::ranges::find_if(*records, IsMagic);
    if (magic == records->end() || std::ranges::any_of(*records, IsOversizedMagic)) {
        return tell(OevFileError::NotSettings);
    }
    const std::span<const TaggedRecord> stored(magic, records->end());
    if (std::ranges::count(stored, kChannelItemTag, &TaggedRecord::tag) < EV_SETTINGS::kChannelItemCount) {
        return tell(OevFileError::ChannelsMissing);
    }
    if (!settings.Assign(stored)) {
        return tell(OevFileError::FieldLength);
    }
    return tell(OevFileError::None);
}

bool SaveOevFile(const QString& path, const EV_SETTINGS& settings) {
    QByteArray image;
    AppendTaggedRecord(image, kMagicTag, kMagic, sizeof kMagic);
    return WriteFileSafely(path, image + settings.Save());
}
