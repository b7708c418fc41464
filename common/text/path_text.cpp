#include "common/text/path_text.h"

#include <QDir>

namespace {

int LastSeparator(const QString& path) {
    const int slash = path.lastIndexOf('/');
    return slash >= 0 ? slash : path.lastIndexOf('\\');
}

}  // namespace

QString NormalizePath(const QString& path) {
    const QString slashed = QString(path).replace('\\', '/');
    QString clean = QDir::cleanPath(slashed);
    if (slashed.endsWith('/') && !clean.endsWith('/')) {
        clean += '/';
    }
    return QDir::toNativeSeparators(clean);
}

QString FileNameOfPath(const QString& path) {
    const int separator = LastSeparator(path);
    return separator < 0 ? path : NormalizePath(path.mid(separator + 1));
}

QString FolderOfPath(const QString& path) {
    const int separator = LastSeparator(path);
    return separator < 0 ? path : NormalizePath(path.left(separator + 1));
}

QString FileBaseName(const QString& path, const QString& suffix) {
    const QString name = FileNameOfPath(path);
    const int position = name.lastIndexOf(suffix);
    return position < 0 || suffix.isEmpty() ? name : NormalizePath(name.left(position));
}

QString ReplaceSuffix(const QString& path, const QString& suffix) {
    const QString folder = LastSeparator(path) < 0 ? QString() : FolderOfPath(path);
    const QString name = FileNameOfPath(path);
    return folder + name.left(name.lastIndexOf('.')) + suffix;
}

QString ElidePath(const QString& path, int limit) {
    return path.size() > limit ? path.left(limit) + "..." : NormalizePath(path);
}
