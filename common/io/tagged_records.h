#pragma once

#include <optional>
#include <span>
#include <type_traits>
#include <vector>

#include <QByteArray>

// The tag-length-value form of settings records: a sequence of big-endian int32 tag, big-endian int32 length and that
// many bytes. A plain field's bytes are its little-endian memory image.

struct TaggedRecord {
    qint32 tag = 0;
    QByteArray value;
};

void AppendTaggedRecord(QByteArray& form, qint32 tag, const void* value, qint64 size);
void AppendTaggedRecord(QByteArray& form, qint32 tag, const QByteArray& value);

/// Takes a form apart; nothing when a record is cut or has a negative length.
std::optional<std::vector<TaggedRecord>> SplitTaggedRecords(const QByteArray& form);

/// Which stored lengths a field accepts.
enum class TagLength {
    Exact,
    AtMost,  ///< the rest of the field becomes zero
};

/// Binds a tag to the memory of one field of one object. A record lists its fields once, for both directions.
struct TaggedField {
    template <typename T>
    requires std::is_trivially_copyable_v<T> TaggedField(qint32 fieldTag, T& field, TagLength rule = TagLength::Exact)
        : tag(fieldTag), memory(std::as_writable_bytes(std::span(&field, 1))), length(rule) {}

    void AppendTo(QByteArray& form) const;
    /// False, with the field unchanged, when the length is not accepted.
    [[nodiscard]] bool Assign(const QByteArray& value) const;

    qint32 tag;
    std::span<std::byte> memory;
    TagLength length;
};

/// Null when no field has the tag.
const TaggedField* FindTaggedField(std::span<const TaggedField> fields, qint32 tag);
