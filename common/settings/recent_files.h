#pragma once

#include <QStringList>

/// @name The file types that have a recent list
/// @{
inline constexpr char OSQ_WFM_FILE[] = "OSQ_WFM_FILE";
inline constexpr char OSQ_TXT_FILE[] = "OSQ_TXT_FILE";
inline constexpr char OSQ_CSV_FILE[] = "OSQ_CSV_FILE";
inline constexpr char OSQ_CSV_REPORT_FILE[] = "OSQ_CSV_REPORT_FILE";
inline constexpr char OSQ_MATLAB_FILE[] = "OSQ_MATLAB_FILE";
inline constexpr char OSQ_ODT_FILE[] = "OSQ_ODT_FILE";
inline constexpr char OSQ_HTML_FILE[] = "OSQ_HTML_FILE";
inline constexpr char OSQ_PDF_FILE[] = "OSQ_PDF_FILE";
inline constexpr char OSQ_IMG_FILE[] = "OSQ_IMG_FILE";
/// @}

/// Fills `list` with the recent paths of a file type, newest first, and returns their number.
int ReadRecentFiles(const QString& type, QStringList& list);

/// Puts a path at the head of its type's list, which keeps 20 entries. False when the list cannot
/// be stored or the path holds a character that a settings file cannot.
bool AddRecentFile(const QString& type, const QString& path);
