#include "common/io/tagged_records.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include <QtEndian>

#include "common/io/bounded_reader.h"

static_assert(std::endian::native == std::endian::little, "Stored memory images are little-endian.");

void AppendTaggedRecord(QByteArray& form, qint32 tag, const void* value, qint64 size) {
    const qint32 header[] = {qToBigEndian(tag), qToBigEndian(static_cast<qint32>(size))};
    form.append(reinterpret_cast<const char*>(header), sizeof header);
    form.append(static_cast<const char*>(value), static_cast<int>(size));
}

void AppendTaggedRecord(QByteArray& form, qint32 tag, const QByteArray& value) {
    AppendTaggedRecord(form, tag, value.constData(), value.size());
}

std::optional<std::vector<TaggedRecord>> SplitTaggedRecords(const QByteArray& form) {
    std::vector<TaggedRecord> records;
    BoundedReader reader(form);
    while (!reader.AtEnd()) {
        const auto tag = reader.Read<qint32>();
        records.push_back({tag, reader.ReadBytes(reader.Read<qint32>())});
    }
    if (!reader.Ok()) {
        return std::nullopt;
    }
    return records;
}

void TaggedField::AppendTo(QByteArray& form) const {
    AppendTaggedRecord(form, tag, memory.data(), std::ssize(memory));
}

bool TaggedField::Assign(const QByteArray& value) const {
    if (length == TagLength::Exact ? value.size() != std::ssize(memory) : value.size() > std::ssize(memory)) {
        return false;
    }
    std::ranges::fill(memory, std::byte{0});
    std::memcpy(memory.data(), value.constData(), static_cast<size_t>(value.size()));
    return true;
}

const TaggedField* FindTaggedField(std::span<const TaggedField> fields, qint32 tag) {
    const auto found = std::ranges::find(fields, tag, &TaggedField::tag);
    return found != fields.end() ? &*found : nullptr;
}
