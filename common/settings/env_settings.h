#pragma once

#include <array>

#include <QString>
#include <QVariant>

/// @file
/// The program-wide options, looked up by id, and the working directory that follows from them.
/// Everything here may be called from any thread.

enum EnvSettingId : int {
    kEnvWorkingDirectory = 0,
    kEnvDigitalLabelHeight = 1,  ///< Pixels.
    kEnvShowVoltageScale = 2,
    kEnvShowTimeScale = 3,
    kEnvUseDefaultsOnStartup = 4,
    kEnvShowCapturedTime = 5,
    kEnvDisableExitHint = 6,
    kEnvSettingCount,  ///< The ids above are the rows of EnvSettingTable; those below are not cached.

    kEnvLoadLastEnv = 0x133064,  ///< Crash guard around the restore of the last environment.
    kEnvLanguage = 0x1234567,    ///< Language code, "en" by default.
};

/// What kind of value an option has, and so which editor it gets.
enum class EnvSettingType { Check, Spin, Combo, Font, Slider, Folder };

struct EnvSettingDef {
    const char* name;  ///< Key in the file and, translated, the text shown.
    EnvSettingType type;
    int defaultValue = 0;
    int minimum = 0;  ///< The range applies only when minimum and maximum differ.
    int maximum = 0;
    const char* const* items = nullptr;  ///< Choices of a Combo, ended by a null pointer.
};

inline constexpr std::array<EnvSettingDef, kEnvSettingCount> EnvSettingTable{{
    {QT_TRANSLATE_NOOP("tbaEnvSettingModel", "Working Directory"), EnvSettingType::Folder},
    {QT_TRANSLATE_NOOP("tbaEnvSettingModel", "Default Digital Label Height"), EnvSettingType::Slider, 15, 15, 100},
    {QT_TRANSLATE_NOOP("tbaEnvSettingModel", "Show Voltage Scale on The Right Side"), EnvSettingType::Check},
    {QT_TRANSLATE_NOOP("tbaEnvSettingModel", "Show Time Scale on The Bottom Side"), EnvSettingType::Check},
    {QT_TRANSLATE_NOOP("tbaEnvSettingModel", "Use Default Settings on Startup"), EnvSettingType::Check},
    {QT_TRANSLATE_NOOP("tbaEnvSettingModel", "Show Waveform Captured Time"), EnvSettingType::Check, 1},
    {QT_TRANSLATE_NOOP("tbaEnvSettingModel", "Disable Exit Hint MessageBox"), EnvSettingType::Check},
}};

/// The value that an option has until the user changes it: text for Font and Folder, else an int.
QVariant DefaultEnvValue(const EnvSettingDef& setting);

/// The value of an option. `QVariant(false)` for an unknown id or without a settings folder; an
/// invalid value when the settings file cannot be opened.
QVariant GetEnvSetting(int id);
/// Stores an integer option; true when it reached the file.
bool SetEnvSetting(int id, int value);
/// Stores the language. Other ids have nothing to store here and answer true.
bool SetEnvString(int id, const QString& value);
/// The options as the file holds them now, in id order; empty when it cannot be opened.
QVariantList ReadEnvSettings();
/// Reads the options afresh; GetEnvSetting answers with them from now on.
void LoadEnvSettings();

/// The settings folder, with a trailing separator.
QString DefaultWorkingDirectory();
/// The working directory with a trailing separator; it and its "Temp/" are created when missing.
QString GetWorkingDirectory();
/// The working directory's "Temp/".
QString GetTempFolder();
/// Removes everything below "Temp/", sub-folders and all; a link is removed, never followed. False when anything
/// stays. Only one instance of the program may call it, as the others' files are there too.
bool EmptyTempFolder();
/// A path in the temp folder that this process has not handed out before. No file is created.
QString MakeTempFileName();
