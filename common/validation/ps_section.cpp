#include "common/validation/ps_section.h"

#include "common/io/compressed_data_stream.h"

namespace {

constexpr qint32 kListMagic = 0x69269147;
constexpr int kMinSectionBytes = 16;
constexpr int kMinVariantBytes = 5;

bool LoadSection(PS_SECTION& section, const QByteArray& form) {
    BoundedReader reader(form);
    section.sectionId = static_cast<PsSectionId>(reader.Read<qint32>());
    section.columnCount = reader.Read<qint32>();
    for (int left = reader.ReadCount(kMinVariantBytes); left > 0 && reader.Ok(); --left) {
        section.values.append(reader.ReadVariant());
    }
    return reader.Ok();
}

}  // namespace

QVariant PS_SECTION::Cell(int row, int column) const {
    const bool inside = row >= 0 && row < RowCount() && column >= 0 && column < columnCount;
    return inside ? values[row * columnCount + column] : QVariant();
}

QByteArray PS_SECTION::Save() const {
    QByteArray form;
    CompressedDataStream stream(&form, QIODevice::WriteOnly);
    stream.WriteInt32(static_cast<qint32>(sectionId)).WriteInt32(columnCount).WriteInt32(values.size());
    for (const QVariant& value : values) {
        stream.WriteVariant(value);
    }
    return form;
}

QByteArray WriteVariantRecordList(const PsSectionList& sections) {
    QByteArray form;
    CompressedDataStream stream(&form, QIODevice::WriteOnly);
    stream.WriteInt32(kListMagic).WriteInt32(sections.size());
    for (const PS_SECTION& section : sections) {
        stream.WriteByteArray(section.Save());
    }
    return form;
}

bool ReadVariantRecordList(PsSectionList& sections, const QByteArray& form) {
    BoundedReader reader(form);
    if (reader.Read<qint32>() != kListMagic) {
        return false;
    }
    PsSectionList loaded;
    for (int left = reader.ReadCount(kMinSectionBytes); left > 0; --left) {
        loaded.append(PS_SECTION());
        if (!LoadSection(loaded.last(), reader.ReadByteArray())) {
            return false;
        }
    }
    if (reader.Ok()) {
        sections += loaded;
    }
    return reader.Ok();
}
