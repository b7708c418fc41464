#include "app/remote/server/wire_frames.h"

#include <algorithm>
#include <cstring>

#include <QtEndian>

namespace {

enum class FrameType : qint64 { Text = 0x3E27, Data = 0x9497, Status = 0x3B4C96E, Json = 0x5C7482A };

constexpr qint64 kMagic = 0x5C74829;
constexpr qint64 kHeaderBytes = 16;
constexpr quint32 kNullText = 0xFFFFFFFF;
/// The local socket sends a longer text reply as a data frame.
constexpr int kMaxLocalTextBytes = 2048;

template <typename Number>
void Append(QByteArray& bytes, Number value) {
    const Number bigEndian = qToBigEndian(value);
    bytes.append(reinterpret_cast<const char*>(&bigEndian), sizeof(bigEndian));
}

QByteArray Header(FrameType type) {
    QByteArray bytes;
    Append(bytes, kMagic);
    Append(bytes, qint64(type));
    return bytes;
}

bool CouldBegin(const QByteArray& header, const char* bytes, qint64 size) {
    return std::memcmp(header.constData(), bytes, size_t(std::min(size, kHeaderBytes))) == 0;
}

QByteArray TextFrame(const QString& text) {
    QByteArray frame = Header(FrameType::Text);
    Append(frame, quint32(text.size() * sizeof(quint16)));
    const int start = frame.size();
    frame.resize(start + text.size() * int(sizeof(quint16)));
    qToBigEndian<quint16>(text.utf16(), text.size(), frame.data() + start);
    return frame;
}

}  // namespace

std::vector<ClientFrame> FrameDecoder::Feed(const QByteArray& bytes) {
    std::vector<ClientFrame> frames;
    if (m_violated) {
        return frames;
    }
    m_unfinished += bytes;
    qint64 done = 0;
    while (done < m_unfinished.size()) {
        const qint64 used = Take(m_unfinished.constData() + done, m_unfinished.size() - done, frames);
        if (used == 0) {
            break;
        }
        done += used;
    }
    m_unfinished = m_unfinished.mid(int(done));
    return frames;
}

qint64 FrameDecoder::Take(const char* bytes, qint64 size, std::vector<ClientFrame>& frames) {
    static const QByteArray kTextHeader = Header(FrameType::Text);
    static const QByteArray kJsonHeader = Header(FrameType::Json);
    if (m_bytesToSkip > 0) {
        const qint64 skipped = std::min(m_bytesToSkip, size);
        m_bytesToSkip -= skipped;
        return skipped;
    }
    // Judged on as little as has come, so that a few stray bytes do not take the next good frame with them.
    if (CouldBegin(kTextHeader, bytes, size)) {
        return TakeCommand(bytes, size, frames);
    }
    return CouldBegin(kJsonHeader, bytes, size) ? TakeJson(bytes, size, frames) : size;
}

qint64 FrameDecoder::TakeCommand(const char* bytes, qint64 size, std::vector<ClientFrame>& frames) {
    constexpr qint64 kTextStart = kHeaderBytes + sizeof(quint32);
    if (size < kTextStart) {
        return 0;
    }
    const auto count = qFromBigEndian<quint32>(bytes + kHeaderBytes);
    const qint64 length = count == kNullText ? 0 : count;
    if (length % 2 != 0 || length > kMaxCommandBytes) {
        return Violate(size, frames);
    }
    if (size < kTextStart + length) {
        return 0;
    }
    QString command(int(length / 2), Qt::Uninitialized);
    qFromBigEndian<quint16>(bytes + kTextStart, command.size(), command.data());
    frames.push_back({ClientFrame::Kind::Command, command.left(command.indexOf(QChar::Null)), {}});
    return kTextStart + length;
}

qint64 FrameDecoder::TakeJson(const char* bytes, qint64 size, std::vector<ClientFrame>& frames) {
    constexpr qint64 kJsonStart = kHeaderBytes + sizeof(qint64);
    if (size < kJsonStart) {
        return 0;
    }
    const qint64 length = std::max<qint64>(qFromBigEndian<qint64>(bytes + kHeaderBytes), 0);
    if (length > kMaxJsonBytes) {
        return Violate(size, frames);
    }
    if (m_transport == Transport::Tcp) {
        m_bytesToSkip = length;
        return kJsonStart;
    }
    if (size < kJsonStart + length) {
        return 0;
    }
    const char* json = bytes + kJsonStart;
    frames.push_back({ClientFrame::Kind::Json, {}, QByteArray(json, int(qstrnlen(json, uint(length))))});
    return kJsonStart + length;
}

qint64 FrameDecoder::Violate(qint64 size, std::vector<ClientFrame>& frames) {
    m_violated = true;
    frames.push_back({ClientFrame::Kind::Violation, {}, {}});
    return size;
}

std::vector<QByteArray> EncodeReply(const RemoteReply& reply, Transport transport) {
    QByteArray status = Header(FrameType::Status);
    Append(status, quint32(reply.kind));
    Append(status, reply.status);

    const bool text = reply.kind == ReplyKind::Text;
    if (text && (transport == Transport::Tcp || reply.data.size() <= kMaxLocalTextBytes)) {
        return {TextFrame(QString::fromUtf8(reply.data)) + status};
    }
    if (text || reply.kind == ReplyKind::Block) {
        QByteArray head = Header(FrameType::Data);
        Append(head, qint64(reply.data.size()));
        return {head, reply.data, status};
    }
    return {status};
}
