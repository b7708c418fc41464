#include "common/io/bounded_reader.h"

#include <algorithm>
#include <limits>

#include <QtEndian>

namespace {

constexpr quint32 kNullLength = 0xFFFFFFFF;
constexpr qint64 kMaxArrayBytes = std::numeric_limits<int>::max() - 64;
constexpr int kVariantHeaderBytes = 5;
constexpr int kMaxVariantDepth = 8;

std::unique_ptr<QBuffer> OpenBuffer(const QByteArray& bytes) {
    auto buffer = std::make_unique<QBuffer>();
    buffer->setData(bytes);
    buffer->open(QIODevice::ReadOnly);
    return buffer;
}

bool HasFixedSize(int type) {
    switch (type) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::UChar:
    case QMetaType::QChar:
    case QMetaType::QColor: return QMetaType::isRegistered(type);
    default: return false;
    }
}

}  // namespace

BoundedReader::BoundedReader(const QByteArray& bytes) : m_buffer(OpenBuffer(bytes)), m_stream(m_buffer.get()) {
    m_stream.setVersion(kStreamVersion);
}

BoundedReader::BoundedReader(QIODevice* device) : m_stream(device) {
    m_stream.setVersion(kStreamVersion);
}

qint64 BoundedReader::BytesLeft() const {
    const QIODevice* device = m_stream.device();
    return Ok() && device != nullptr ? std::max<qint64>(0, device->size() - device->pos()) : 0;
}

bool BoundedReader::Require(qint64 size) {
    if (size < 0 || size > BytesLeft()) {
        Fail();
    }
    return Ok();
}

int BoundedReader::ReadCount(qint64 minItemBytes) {
    const auto count = Read<qint32>();
    return Require(count * std::max<qint64>(1, minItemBytes)) ? count : 0;
}

QByteArray BoundedReader::ReadBytes(qint64 size) {
    if (size > kMaxArrayBytes) {
        Fail();
    }
    if (!Require(size)) {
        return {};
    }
    QByteArray bytes(static_cast<int>(size), Qt::Uninitialized);
    return ReadRaw(bytes.data(), size) == size ? bytes : QByteArray();
}

qint64 BoundedReader::ReadRaw(void* target, qint64 size) {
    qint64 count = 0;
    if (size > 0 && Ok()) {
        count = std::max<qint64>(0, m_stream.device()->read(static_cast<char*>(target), size));
    }
    if (count != size) {
        Fail();
    }
    return count;
}

bool BoundedReader::Skip(qint64 size) {
    if (Require(size) && !m_stream.device()->seek(m_stream.device()->pos() + size)) {
        Fail();
    }
    return Ok();
}

QByteArray BoundedReader::ReadByteArray() {
    const auto length = Read<quint32>();
    return length == kNullLength ? QByteArray() : ReadBytes(length);
}

QString BoundedReader::ReadString() {
    const QByteArray bytes = ReadByteArray();
    if (bytes.size() % 2 != 0) {
        Fail();
    }
    if (bytes.isNull() || !Ok()) {
        return {};
    }
    QString text(bytes.size() / 2, Qt::Uninitialized);
    qFromBigEndian<quint16>(bytes.constData(), text.size(), text.data());
    return text;
}

QVariant BoundedReader::ReadVariant() {
    const QVariant value = ReadVariantAtDepth(0);
    return Ok() ? value : QVariant();
}

// Qt's own variant reader reserves memory for whatever count it is told.
QVariant BoundedReader::ReadVariantAtDepth(int depth) {
    const auto type = Read<qint32>();
    const bool isNull = Read<bool>();
    if (!Ok() || type == QMetaType::UnknownType) {
        return {};
    }
    if (type == QMetaType::QString) {
        return ReadString();
    }
    if (type == QMetaType::QByteArray) {
        return ReadByteArray();
    }
    if (type == QMetaType::QStringList) {
        QStringList texts;
        for (int left = ReadCount(sizeof(quint32)); left > 0 && Ok(); --left) {
            texts.append(ReadString());
        }
        return texts;
    }
    if (type == QMetaType::QVariantList && depth < kMaxVariantDepth) {
        QVariantList values;
        for (int left = ReadCount(kVariantHeaderBytes); left > 0 && Ok(); --left) {
            values.append(ReadVariantAtDepth(depth + 1));
        }
        return values;
    }
    if (!HasFixedSize(type)) {
        Fail();
        return {};
    }
    QVariant value(type, nullptr);
    QMetaType::load(m_stream, type, value.data());
    return isNull ? QVariant(type, nullptr) : value;
}
