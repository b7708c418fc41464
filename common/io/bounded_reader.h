#pragma once

#include <memory>
#include <type_traits>

#include <QBuffer>
#include <QDataStream>
#include <QVariant>

/// The version of Qt's stream format that all stored data has.
constexpr QDataStream::Version kStreamVersion = QDataStream::Qt_5_15;

/// Reads Qt's big-endian stream format from bytes that cannot be trusted: no count or length is believed beyond the
/// bytes that are left. After the first failure `Ok` stays false and every read gives zero or an empty value, so a
/// record's reader checks once, at its end.
class BoundedReader {
public:
    explicit BoundedReader(const QByteArray& bytes);
    /// `device` is open, can seek and outlives the reader.
    explicit BoundedReader(QIODevice* device);

    bool Ok() const { return m_stream.status() == QDataStream::Ok; }
    /// For a caller that finds a value which makes no sense.
    void Fail() { m_stream.setStatus(QDataStream::ReadCorruptData); }

    /// 0 after a failure.
    qint64 BytesLeft() const;
    bool AtEnd() const { return BytesLeft() == 0; }

    /// A big-endian integer, a bool (one byte) or a double. A float takes eight bytes too, as in QDataStream.
    template <typename T>
    requires std::is_arithmetic_v<T> T Read() {
        using Wire = std::conditional_t<std::is_same_v<T, long>, qint64,
                                        std::conditional_t<std::is_same_v<T, unsigned long>, quint64, T>>;
        Wire value{};
        if (Ok()) {
            m_stream >> value;
        }
        return value;
    }

    /// An int32 count of items that take at least `minItemBytes` each. Fails when they cannot all be there.
    int ReadCount(qint64 minItemBytes);

    QByteArray ReadByteArray();
    QString ReadString();
    /// Numbers, texts, byte arrays, colours and lists of these; any other type fails.
    QVariant ReadVariant();

    /// The next `size` bytes as they are.
    QByteArray ReadBytes(qint64 size);
    /// Copies the next bytes as they are and returns how many there were; fewer than `size` is a failure.
    qint64 ReadRaw(void* target, qint64 size);
    bool Skip(qint64 size);

private:
    bool Require(qint64 size);
    QVariant ReadVariantAtDepth(int depth);

    std::unique_ptr<QBuffer> m_buffer;
    QDataStream m_stream;
};
