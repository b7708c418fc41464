#include "analysis/decode/catalogue_cache.h"

#include <array>
#include <bit>

namespace {

constexpr size_t kBytesPerLine = 16;

using RecordImage = std::array<uint8_t, sizeof(CatalogueRecord)>;

QByteArray Heading(const QString& key) {
    return '[' + key.toUtf8() + ']';
}

}  // namespace

QByteArray CacheSection(const QString& key, const CatalogueRecord& record) {
    const auto image = std::bit_cast<RecordImage>(record);
    QByteArray section = Heading(key);
    for (size_t i = 0; i < image.size(); ++i) {
        if (i % kBytesPerLine == 0)
            section += "\r\n";
        section += QByteArray::number(image[i], 16).rightJustified(2) + ' ';
    }
    return section + ";\r\n";
}

std::optional<CatalogueRecord> ReadCacheSection(const QByteArray& cache, const QString& key) {
    const QByteArray heading = Heading(key);
    int start = cache.indexOf(heading);
    if (start < 0)
        return std::nullopt;
    start += heading.size();
    const int end = cache.indexOf(';', start);
    const QList<QByteArray> bytes = cache.mid(start, end < 0 ? -1 : end - start).simplified().split(' ');

    RecordImage image{};
    for (size_t i = 0; i < image.size(); ++i)
        image[i] = uint8_t(bytes.value(int(i)).toUInt(nullptr, 16));
    return std::bit_cast<CatalogueRecord>(image);
}
