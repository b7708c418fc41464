#pragma once

#include <string>

/// Switches the outputs of the program's logger, the easylogging++ logger "trivial".
///
/// A `level` that is none of LogLevel means every level. There is no log file by default.
class OvLogger {
public:
    enum LogLevel : int { AllLevels = 0, Debug = 10, Info = 20, Warning = 30, Error = 40, Fatal = 50 };

    static constexpr char kLoggerId[] = "trivial";

    static void setEnabled(bool on, int level = AllLevels);
    static void setToFile(bool on, int level = AllLevels);
    static void setToStandardOutput(bool on, int level = AllLevels);

    /// Marks the level in the log with one empty record of that severity (none for Debug). It does
    /// not change which records pass.
    static void setLevel(LogLevel level);

    /// One record of that severity, which passes as the outputs are switched; it goes to the standard error too, since
    /// the program runs with the logger's outputs off.
    static void write(LogLevel level, const std::string& text);
};
