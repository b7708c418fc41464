#include "display/persist/persist_pictures.h"

#include <QBuffer>
#include <QImageReader>

#include "common/io/bounded_reader.h"
#include "common/panel/panel_types.h"

namespace {

/// A PNG of a few bytes can claim any size. This is 16 channels in each of four rows of a large screen.
constexpr qint64 kMaxLoadedPixels = qint64{1} << 28;

QByteArray SavePicture(const QImage& picture) {
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream.setVersion(kStreamVersion);
    stream << picture.width() << picture.height() << picture.width() * picture.height() << picture;
    return bytes;
}

std::optional<QImage> LoadPicture(const QByteArray& bytes, qint64& pixelsLeft) {
    BoundedReader reader(bytes);
    reader.Skip(3 * sizeof(qint32));  // the picture knows its own size
    const bool present = reader.Read<qint32>() != 0;
    if (!reader.Ok() || !present) {
        return reader.Ok() ? std::optional(QImage()) : std::nullopt;
    }
    QByteArray png = reader.ReadBytes(reader.BytesLeft());
    QBuffer device(&png);
    QImageReader decoder(&device, "png");
    const QSize size = decoder.size();
    pixelsLeft -= qint64{size.width()} * size.height();
    const QImage picture = size.isEmpty() || pixelsLeft < 0 ? QImage() : decoder.read();
    if (picture.isNull()) {
        return std::nullopt;
    }
    return picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

}  // namespace

QByteArray SavePersistPictures(const PersistPictures& pictures) {
    const QByteArray none = SavePicture({});
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream.setVersion(kStreamVersion);
    stream << kMaxDisplayRows;
    for (int row = 0; row < kMaxDisplayRows; ++row) {
        stream << kMaxChannels;
        for (int channel = 0; channel < kMaxChannels; ++channel) {
            const auto found = pictures.find({row, channel});
            stream << (found != pictures.end() ? SavePicture(found->second) : none);
        }
    }
    return bytes;
}

std::optional<PersistPictures> LoadPersistPictures(const QByteArray& bytes) {
    BoundedReader reader(bytes);
    PersistPictures pictures;
    qint64 pixelsLeft = kMaxLoadedPixels;
    const int rows = reader.ReadCount(sizeof(qint32));
    for (int row = 0; row < rows; ++row) {
        const int channels = reader.ReadCount(sizeof(qint32));
        for (int channel = 0; channel < channels; ++channel) {
            const QByteArray stored = reader.ReadByteArray();
            if (row >= kMaxDisplayRows || channel >= kMaxChannels) {
                continue;
            }
            const std::optional<QImage> picture = LoadPicture(stored, pixelsLeft);
            if (!picture) {
                return std::nullopt;
            }
            if (!picture->isNull()) {
                pictures[{row, channel}] = *picture;
            }
        }
    }
    return reader.Ok() ? std::optional(pictures) : std::nullopt;
}
