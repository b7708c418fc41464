#pragma once

#include <memory>

#include <QByteArray>

/// Inflates a block made by `qCompress` (a big-endian size word, then a zlib stream) a piece at a time. The size that
/// the block claims is known before anything is inflated, and no more than that is ever produced, so a block that
/// claims far more than it is given can be refused before memory or a disk is spent on it.
class BlockInflater {
public:
    explicit BlockInflater(const QByteArray& block);
    ~BlockInflater();
    BlockInflater(const BlockInflater&) = delete;
    BlockInflater& operator=(const BlockInflater&) = delete;

    /// What the block claims to hold; -1 when it has no size word.
    qint64 DeclaredSize() const { return m_declared; }
    qint64 Produced() const { return m_produced; }

    /// Appends up to `maxBytes` further bytes to `out`. False once the stream is damaged or ends short of its size, and
    /// when `out` would grow past what a byte array holds.
    bool Inflate(QByteArray& out, qint64 maxBytes);
    /// True when the declared size came out whole and the stream ended there, with nothing more in it.
    bool Finished();

private:
    struct Stream;

    const QByteArray m_block;
    std::unique_ptr<Stream> m_stream;
    qint64 m_declared = -1;
    qint64 m_produced = 0;
    bool m_ended = false;
    bool m_ok = false;
};
