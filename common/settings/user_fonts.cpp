#include "common/settings/user_fonts.h"

#include <mutex>

#include "common/settings/user_settings.h"

namespace {

constexpr int kDefaultPointSize = 10;

std::mutex cacheMutex;

/// Text forms, because a QFont must not outlive the application object.
QStringList& CachedFonts() {
    static QStringList fonts;
    return fonts;
}

QFont FontFromText(const QString& text) {
    QFont font;
    return !text.isEmpty() && font.fromString(text) ? font : DefaultUserFont(kFontAreaNone);
}

}  // namespace

QFont GetUserFont(int area) {
    if (area < 0 || area >= kFontAreaCount)
        return DefaultUserFont(kFontAreaNone);
    {
        const std::scoped_lock lock(cacheMutex);
        if (!CachedFonts().isEmpty())
            return FontFromText(CachedFonts().at(area));
    }
    return LoadUserFonts().at(area);
}

QFont DefaultUserFont(int area) {
    return {area == kFontAreaReport ? "Courier" : "Arial", kDefaultPointSize};
}

QList<QFont> LoadUserFonts() {
    QList<QFont> fonts;
    QStringList texts;
    for (const char* name : kFontAreaNames) {
        QString text;
        ReadEnvString(name, text);
        texts.append(text);
        fonts.append(FontFromText(text));
    }
    const std::scoped_lock lock(cacheMutex);
    CachedFonts() = texts;
    return fonts;
}

bool SaveUserFonts(const QList<QFont>& fonts) {
    bool stored = fonts.size() == kFontAreaCount;
    for (int area = 0; stored && area < kFontAreaCount; ++area)
        stored = WriteEnvString(kFontAreaNames[area], fonts[area].toString());
    return stored;
}
