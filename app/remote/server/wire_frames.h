#pragma once

#include <optional>
#include <vector>

#include "app/remote/server/remote_reply.h"

// The frames of the local socket and of TCP. All numbers are big-endian.
//
//     text    i64 magic, i64 0x3E27,     u32 bytes, UTF-16    both ways
//     data    i64 magic, i64 0x9497,     i64 bytes, bytes     from the server
//     status  i64 magic, i64 0x3B4C96E,  i32 kind, i32 status from the server; ends every reply
//     JSON    i64 magic, i64 0x5C7482A,  i64 bytes, bytes     from the client

constexpr qint64 kMaxCommandBytes = 64 << 10;
constexpr qint64 kMaxJsonBytes = 16 << 20;

enum class Transport { Local, Tcp };

struct ClientFrame {
    enum class Kind {
        Command,
        Json,
        Violation  ///< A length that no client sends: the connection is to be closed.
    };

    bool operator==(const ClientFrame&) const = default;

    Kind kind = Kind::Command;
    QString command;  ///< Both end at their first NUL.
    QByteArray json;
};

/// Puts a client's frames together, however its bytes are cut. It holds at most one unfinished frame.
class FrameDecoder {
public:
    explicit FrameDecoder(Transport transport) : m_transport(transport) {}

    /// The frames that `bytes` complete. What does not begin like a frame is dropped with all that was fed behind it;
    /// nothing follows a violation.
    std::vector<ClientFrame> Feed(const QByteArray& bytes);

    /// True while a frame has begun and not ended.
    bool InFrame() const { return !m_unfinished.isEmpty() || m_bytesToSkip > 0; }
    /// What the unfinished frame holds in memory.
    qint64 HeldBytes() const { return m_unfinished.size(); }

private:
    /// Takes a frame from the start of `bytes` and returns the bytes used; 0 when more must come first.
    qint64 Take(const char* bytes, qint64 size, std::vector<ClientFrame>& frames);
    qint64 TakeCommand(const char* bytes, qint64 size, std::vector<ClientFrame>& frames);
    qint64 TakeJson(const char* bytes, qint64 size, std::vector<ClientFrame>& frames);
    qint64 Violate(qint64 size, std::vector<ClientFrame>& frames);

    Transport m_transport;
    QByteArray m_unfinished;
    qint64 m_bytesToSkip = 0;
    bool m_violated = false;
};

/// The frames of a reply, as pieces to send in order. A data frame's payload is a piece that shares the reply's bytes.
std::vector<QByteArray> EncodeReply(const RemoteReply& reply, Transport transport);
