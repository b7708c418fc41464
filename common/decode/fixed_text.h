#pragma once

#include <algorithm>
#include <span>

#include <QString>

/// The Latin-1 text in a fixed-size field of a record, which need not be terminated.
inline QString FromFixedText(std::span<const char> field) {
    return QString::fromLatin1(field.data(), int(std::ranges::find(field, '\0') - field.begin()));
}

/// Stores as much of `text` as leaves room for a terminator, and zeroes the rest of the field.
inline void ToFixedText(const QString& text, std::span<char> field) {
    const QByteArray bytes = text.left(int(field.size()) - 1).toLatin1();
    std::fill(std::ranges::copy(bytes, field.begin()).out, field.end(), '\0');
}
