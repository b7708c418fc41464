#include "report/html/picture_sink.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QRegularExpression>
#include <QUrl>

#include "common/io/safe_file.h"

namespace {

/// Strong compression; PNG loses nothing at any quality.
constexpr int kPngQuality = 14;

QString RelativeUrl(const QString& fileName) {
    return QString::fromLatin1(QUrl::toPercentEncoding(fileName));
}

/// Goes by content, as the copy of a logo holds PNG data under any name.
QImage ReadPicture(const QString& path) {
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    return reader.read();
}

}  // namespace

QString PictureSink::Add(const QImage& picture, const QString& fileName, Format format) {
    const bool png = format == Format::Png;
    QBuffer bytes;
    m_ok &= png ? picture.save(&bytes, "PNG", kPngQuality) : picture.save(&bytes, "JPEG");
    if (m_embed) {
        return QStringLiteral("data:image/%1;base64,").arg(png ? "png" : "jpeg") + bytes.data().toBase64();
    }
    const bool written = !picture.isNull() && WriteFileSafely(PathOf(fileName), bytes.data());
    if (written) {
        m_written.append(PathOf(fileName));
    }
    m_ok &= written;
    return RelativeUrl(fileName);
}

void PictureSink::RemoveWritten() {
    for (const QString& path : std::exchange(m_written, {})) {
        QFile::remove(path);
    }
}

QString PictureSink::AddUserFile(const QString& path) {
    const QFileInfo file(path);
    const QString suffix = file.suffix().toLower();
    if (suffix != "png" && suffix != "jpg") {
        return {};
    }
    if (!m_embed && file.exists() && file == QFileInfo(PathOf(file.fileName()))) {
        return RelativeUrl(file.fileName());
    }
    return Add(ReadPicture(path), file.fileName(), m_embed && suffix == "jpg" ? Format::Jpeg : Format::Png);
}

QString PictureSink::Refer(const QString& fileName) {
    if (!m_embed) {
        return RelativeUrl(fileName);
    }
    const QImage picture = ReadPicture(PathOf(fileName));
    return picture.isNull() ? QString() : Add(picture, fileName);
}

QString PictureSink::MakeUniquePictureName(const QString& name) {
    static const QRegularExpression refused(R"([/\\?:*"><|])");
    const QString base = QString(name).replace(refused, "_");
    QString candidate = base;
    for (int number = 1; m_usedNames.contains(candidate); ++number) {
        candidate = base + '_' + QString::number(number);
    }
    m_usedNames.insert(candidate);
    return candidate;
}
