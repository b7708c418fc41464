#pragma once

#include <map>
#include <optional>

#include <QByteArray>
#include <QImage>

struct PersistKey {
    int row;
    int channel;

    auto operator<=>(const PersistKey&) const = default;
};

using PersistPictures = std::map<PersistKey, QImage>;

/// The form that waveform files hold, in Qt's stream format: an int32 row count; for each row an int32 channel count;
/// for each channel a byte array of int32 width, height and pixel count and the picture, which may be null.
QByteArray SavePersistPictures(const PersistPictures& pictures);

/// Nothing for damaged bytes. Rows and channels that do not exist are skipped.
std::optional<PersistPictures> LoadPersistPictures(const QByteArray& bytes);
