#pragma once

#include <QDateTime>
#include <QString>

/// What a tab can be saved as. The numbers are stored in the user's settings and used by remote commands.
enum class FileType : qint32 { Waveform, Text, Csv, ReportCsv, Matlab, Odt, Html, Pdf, Bmp, Png, Jpg };

/// The entries of the type list, and the outputs of auto-save: one for each type, but the images share the last.
constexpr int kFileKindCount = 9;

enum class ExportRange : qint32 { Entire, Screen, Cursors };

/// The sets of options, in the order of the Save As dialog's pages.
enum class OptionsPage { Waveform, Data, Image, Report, ReportCsv };

/// Bits of SAVEAS_SETTING::nReportOption.
namespace ReportOption {
constexpr qint32 kMath = 0x1;
constexpr qint32 kDecode = 0x2;
}  // namespace ReportOption

/// Indexes of units; each is a factor of 1000 above the one before.
enum ExportTimeUnit : qint32 { kExportPs, kExportNs, kExportUs, kExportMs, kExportSeconds };
enum ExportVoltUnit : qint32 { kExportUv, kExportMv, kExportVolts, kExportKv };

/// The options of one save or export.
struct SAVEAS_SETTING {
    QString strFilePath;
    FileType nFileSel = FileType::Waveform;
    qint32 nChSel = 0;  ///< Bit n: the channel with index n.
    ExportRange nRange = ExportRange::Entire;
    bool bIncTimeCol = false;
    bool bIncHeader = false;
    bool bUnitText = false;
    bool bSettingOnly = false;
    qint32 nTimeUnit = kExportPs;
    qint32 nVoltUnit = kExportUv;
    bool bImgWfmOnly = false;
    bool bImgInverted = false;
    qint32 nReportOption = 0;
    qint32 nReportIdx = 0;  ///< The report tab that FileType::ReportCsv writes.

    /// Replaces numbers that name nothing, as a settings file can hold, by the first choice.
    void Repair();

    bool operator==(const SAVEAS_SETTING&) const = default;
};

struct FileTypeInfo {
    const char* description;
    OptionsPage page;
    const char* prefix;  ///< Of the names that the program makes up.
    const char* extension;
    const char* recentKey;
};

const FileTypeInfo& InfoOf(FileType type);
int KindOf(FileType type);
/// The translated description with its file patterns: "PDF Report (*.pdf)".
QString KindText(int kind);

inline constexpr char kFileStampFormat[] = "yyyyMMdd_HHmmss";

/// The path of a file named by the type's prefix, `stamp` and the type's extension.
QString StampedFilePath(FileType type, const QString& folder, const QString& stamp);
/// The path of an auto-saved file; a `retry` other than 0 is appended to the time.
QString BuildAutoSaveFileName(const SAVEAS_SETTING& item, const QString& folder, const QDateTime& time, unsigned retry);

/// The options of the last accepted Save As, of any run of the program. They have no path and no report tab.
SAVEAS_SETTING LoadSaveAsOptions();
void StoreSaveAsOptions(const SAVEAS_SETTING& setting);
