#pragma once

#include <span>

#include <QStringList>

/// The commands outside the standard tables that the user may name, one list for SD cards and one for eMMC, and the
/// file of the working directory that keeps the names. A line of the file is the command number, a comma and the
/// name, in UTF-8.
struct SdUserCommands {
    /// In the order of the list, which is also that of the file.
    static std::span<const int> Numbers(bool isSd);
    /// In the working directory.
    static QString FilePath(bool isSd);

    /// Every name empty.
    explicit SdUserCommands(bool isSd);

    /// Takes the names from a file; one that cannot be read leaves them empty. Reading ends at the first line that is
    /// empty or has no comma. A line for a number that is not listed is skipped.
    void Load(const QString& path);
    /// Writes every command of the list, also those without a name; false when the file cannot be replaced.
    [[nodiscard]] bool Save(const QString& path) const;
    /// "Cmd 14 - Vendor check", for each command that has a name.
    QStringList Texts() const;

    bool isSd;
    QStringList descriptions;  ///< one for each number
};
