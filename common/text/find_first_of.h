#pragma once

#include <algorithm>

#include <QString>

/// Index of the first character at or after `start` that is one of `characters`; -1 when none is.
inline int FindFirstOf(const QString& text, const QString& characters, int start = 0) {
    for (int i = std::max(start, 0); i < text.size(); ++i) {
        if (characters.contains(text[i]))
            return i;
    }
    return -1;
}
