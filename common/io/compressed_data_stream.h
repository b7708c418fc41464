#pragma once

#include <memory>

#include "common/io/bounded_reader.h"

/// The channel through which binary records are written and read: Qt's big-endian stream format with one operator a
/// value type, so that writers and readers agree on every width. Despite the name nothing is compressed.
///
/// Reading is bounded as by `BoundedReader`. The array or device stays the caller's.
class CompressedDataStream {
public:
    CompressedDataStream(QByteArray* bytes, QIODevice::OpenMode mode);
    /// Reads `bytes`.
    explicit CompressedDataStream(const QByteArray& bytes);
    /// `device` is already open.
    explicit CompressedDataStream(QIODevice* device);

    CompressedDataStream& ReadInt8(qint8& value) { return Assign(value, m_reader.Read<qint8>()); }
    CompressedDataStream& ReadInt32(qint32& value) { return Assign(value, m_reader.Read<qint32>()); }
    CompressedDataStream& ReadInt64(qint64& value) { return Assign(value, m_reader.Read<qint64>()); }
    CompressedDataStream& ReadInt64(int64_t& value) { return Assign(value, m_reader.Read<int64_t>()); }
    CompressedDataStream& ReadBool(bool& value) { return Assign(value, m_reader.Read<bool>()); }
    CompressedDataStream& ReadByteArray(QByteArray& value) { return Assign(value, m_reader.ReadByteArray()); }
    CompressedDataStream& ReadString(QString& value) { return Assign(value, m_reader.ReadString()); }
    CompressedDataStream& ReadVariant(QVariant& value) { return Assign(value, m_reader.ReadVariant()); }

    CompressedDataStream& WriteInt8(qint8 value) { return Write(value); }
    CompressedDataStream& WriteInt32(qint32 value) { return Write(value); }
    CompressedDataStream& WriteInt64(qint64 value) { return Write(value); }
    CompressedDataStream& WriteDouble(double value) { return Write(value); }
    CompressedDataStream& WriteBool(bool value) { return Write(value); }
    CompressedDataStream& WriteByteArray(const QByteArray& value) { return Write(value); }
    CompressedDataStream& WriteString(const QString& value) { return Write(value); }
    CompressedDataStream& WriteVariant(const QVariant& value) { return Write(value); }

    /// Raw items keep the machine's little-endian order. Both return the number of bytes moved.
    qint64 ReadRaw(void* target, qint64 size) { return m_reader.ReadRaw(target, size); }
    qint64 WriteRaw(const void* source, qint64 size);

    /// For counts, lengths and values by return.
    BoundedReader& Reader() { return m_reader; }

    bool AtEnd() const { return m_reader.AtEnd(); }
    /// False once a read or write has failed.
    bool Ok() const { return m_reader.Ok() && m_writer.status() == QDataStream::Ok; }
    /// Ends writing; later writes fail.
    void Close() { m_writer.setDevice(nullptr); }

private:
    explicit CompressedDataStream(std::unique_ptr<QBuffer> buffer);

    template <typename T>
    CompressedDataStream& Assign(T& target, T value) {
        target = std::move(value);
        return *this;
    }

    template <typename T>
    CompressedDataStream& Write(const T& value) {
        if (CanWrite()) {
            m_writer << value;
        }
        return *this;
    }

    bool CanWrite();

    std::unique_ptr<QBuffer> m_buffer;
    BoundedReader m_reader;
    QDataStream m_writer;
};
