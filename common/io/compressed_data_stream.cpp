#include "common/io/compressed_data_stream.h"

#include <algorithm>

namespace {

std::unique_ptr<QBuffer> OpenBuffer(QByteArray* bytes, QIODevice::OpenMode mode) {
    auto buffer = std::make_unique<QBuffer>(bytes);
    buffer->open(mode);
    return buffer;
}

}  // namespace

CompressedDataStream::CompressedDataStream(QByteArray* bytes, QIODevice::OpenMode mode)
    : CompressedDataStream(OpenBuffer(bytes, mode)) {}

CompressedDataStream::CompressedDataStream(std::unique_ptr<QBuffer> buffer) : CompressedDataStream(buffer.get()) {
    m_buffer = std::move(buffer);
}

CompressedDataStream::CompressedDataStream(const QByteArray& bytes) : m_reader(bytes) {}

CompressedDataStream::CompressedDataStream(QIODevice* device) : m_reader(device), m_writer(device) {
    m_writer.setVersion(kStreamVersion);
}

qint64 CompressedDataStream::WriteRaw(const void* source, qint64 size) {
    if (size == 0 || !CanWrite()) {
        return 0;
    }
    const qint64 written = m_writer.device()->write(static_cast<const char*>(source), size);
    if (written != size) {
        m_writer.setStatus(QDataStream::WriteFailed);
    }
    return std::max<qint64>(0, written);
}

bool CompressedDataStream::CanWrite() {
    if (m_writer.device() == nullptr) {
        m_writer.setStatus(QDataStream::WriteFailed);
    }
    return m_writer.status() == QDataStream::Ok;
}
