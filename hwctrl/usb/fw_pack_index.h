#pragma once

#include <vector>

#include <QByteArray>
#include <QString>

/// The index of a firmware pack, read once. Lookups open the file anew, so threads may share an index.
///
/// A pack starts with 88-byte entries (little-endian): a scrambled 64-byte name, the offset and the length of the image
/// as int64, and an int64 check value. The first entry that fails its check ends the index. Images are stored as
/// `qCompress` makes them.
class FwPackIndex {
public:
    static constexpr qint64 kMaxImageBytes = 64 << 20;

    /// Empty when the file cannot be read.
    explicit FwPackIndex(const QString& path);

    /// The image of that name; empty when there is none or it is damaged.
    QByteArray Lookup(const QString& name) const;

private:
    struct Entry {
        QByteArray scrambledName;
        qint64 offset;
        qint64 length;
    };

    QString m_path;
    std::vector<Entry> m_entries;
};
