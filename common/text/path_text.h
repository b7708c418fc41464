#pragma once

#include <QString>

// These work on the text of a path and never look at the disk. They take "/" and "\" and give native separators.

/// Without repeated separators, "." and ".."; a separator at the end stays.
QString NormalizePath(const QString& path);

/// What follows the last "/", or the last "\" when there is no "/".
QString FileNameOfPath(const QString& path);

/// The path up to and including that separator; the path itself when it has none.
QString FolderOfPath(const QString& path);

/// The file name before the last occurrence of `suffix`, such as ".LYV".
QString FileBaseName(const QString& path, const QString& suffix);

/// The path with `suffix`, which includes its dot, in place of the file name's extension.
QString ReplaceSuffix(const QString& path, const QString& suffix);

/// A path longer than `limit` characters is cut there and ends in "...".
QString ElidePath(const QString& path, int limit);
