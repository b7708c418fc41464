#pragma once

#include <QByteArray>
#include <QString>

// The numbers here are what clients see.

enum class ReplyKind : quint32 {
    Done = 0,
    Text = 1,
    Error = 2,
    Block = 129,
    /// Never sent: the reply comes later, and other requests run meanwhile.
    Later = 0xFFFF'FFFF,
};

/// Why a command failed.
enum class RemoteError : quint32 {
    NotSupported = 2,
    UnknownValue = 13,   ///< A word or number of a setting.
    NotACommand = 1001,  ///< The header ends on a branch of the tree.
    ValidationRunning = 1004,
    NoSuchFile = 1010,
    IndexOutOfRange = 1013,   ///< Of a report's row, column or item.
    NumberOutOfRange = 1014,  ///< Of a channel, cursor, page or measurement.
    BadArgument = 1015,
    BadValidationSettings = 1016,
    FileFailed = 1017,
    NoMeasurement = 1019,
    NoWaveform = 1024,
    NotInValidationMode = 1025,
    NoSuchTable = 1026,
    NotAvailable = 9995,
    CursorModeNotSupported = 9996,
    UnknownCommand = 9997,
    CannotExecute = 9998,
};

/// The answer to one request. A RemoteError converts to it, so a handler can return either.
struct RemoteReply {
    /// What a QByteArray can hold.
    static constexpr qint64 kMaxBlockBytes = (qint64{1} << 31) - 64;

    RemoteReply() = default;
    RemoteReply(RemoteError error)  // NOLINT(google-explicit-constructor)
        : kind(ReplyKind::Error), status(quint32(error)) {}
    RemoteReply(ReplyKind replyKind, quint32 replyStatus, QByteArray bytes)
        : kind(replyKind), status(replyStatus), data(std::move(bytes)) {}

    static RemoteReply Done() { return {}; }
    static RemoteReply Text(const QString& text) { return {ReplyKind::Text, 0, text.toUtf8()}; }
    static RemoteReply Integer(qint64 value) { return {ReplyKind::Text, 0, QByteArray::number(value)}; }
    /// Six significant digits in the shortest form: "0.5", "10", "1e+06".
    static RemoteReply Real(double value) { return Text(QString::number(value, 'g', 6)); }
    static RemoteReply Block(QByteArray bytes) { return {ReplyKind::Block, 0, std::move(bytes)}; }
    /// From a handler that answers through `RemoteRequest::answerLater`.
    static RemoteReply Later() { return {ReplyKind::Later, 0, {}}; }

    bool operator==(const RemoteReply&) const = default;

    ReplyKind kind = ReplyKind::Done;
    quint32 status = 0;  ///< A RemoteError for ReplyKind::Error, else 0.
    QByteArray data;     ///< UTF-8 for ReplyKind::Text.
};
