#pragma once

#include <array>

#include <QFont>
#include <QList>

/// The areas of the window for which the user chooses a font.
enum FontArea : int {
    kFontAreaNone = -1,  ///< Message boxes and dialog buttons: always Arial 10.
    kFontAreaWaveform = 0,
    kFontAreaControlPanel = 1,
    kFontAreaReport = 2,
    kFontAreaCount
};

/// Each area's key in the settings file and, translated, its name in the font dialog.
inline constexpr std::array<const char*, kFontAreaCount> kFontAreaNames{
    QT_TRANSLATE_NOOP("FontSettingModel", "Waveform Subwindow"),
    QT_TRANSLATE_NOOP("FontSettingModel", "Menubar and Control Panel"),
    QT_TRANSLATE_NOOP("FontSettingModel", "Report Window"),
};

/// The user's font for an area; Arial 10 until one is stored, and for any other index.
QFont GetUserFont(int area);
/// What the font dialog's "Default" offers for an area.
QFont DefaultUserFont(int area);
/// Reads the fonts of all areas afresh; GetUserFont answers with them from now on.
QList<QFont> LoadUserFonts();
/// Stores one font per area; true when all were written.
bool SaveUserFonts(const QList<QFont>& fonts);
