#include "app/files/save_as_setting.h"

#include <algorithm>

#include <QCoreApplication>

#include "common/settings/recent_files.h"
#include "common/settings/user_settings.h"
#include "common/text/path_text.h"

namespace {

/// By FileType.
constexpr FileTypeInfo kFileTypes[] = {
    {QT_TRANSLATE_NOOP("SaveAsSettingDlg", "OSQ Files"), OptionsPage::Waveform, "WaveData_", ".LYV", OSQ_WFM_FILE},
    {QT_TRANSLATE_NOOP("SaveAsSettingDlg", "Text Data Files"), OptionsPage::Data, "WaveData_", ".txt", OSQ_TXT_FILE},
    {QT_TRANSLATE_NOOP("SaveAsSettingDlg", "CSV (Comma Separated Values) Data Files"), OptionsPage::Data, "WaveData_",
     ".csv", OSQ_CSV_FILE},
    {QT_TRANSLATE_NOOP("SaveAsSettingDlg", "CSV (Comma Separated Values) Report Files"), OptionsPage::ReportCsv,
     "ReportData_", ".csv", OSQ_CSV_REPORT_FILE},
    {QT_TRANSLATE_NOOP("SaveAsSettingDlg", "MATLAB Array Data Files"), OptionsPage::Data, "WaveData_", ".m",
     OSQ_MATLAB_FILE},
    {QT_TRANSLATE_NOOP("SaveAsSettingDlg", "Open Document Text Report"), OptionsPage::Report, "WaveReport_", ".odt",
     OSQ_ODT_FILE},
    {QT_TRANSLATE_NOOP("SaveAsSettingDlg", "HTML Report"), OptionsPage::Report, "WaveReport_", ".html", OSQ_HTML_FILE},
    {QT_TRANSLATE_NOOP("SaveAsSettingDlg", "PDF Report"), OptionsPage::Report, "WaveReport_", ".pdf", OSQ_PDF_FILE},
    {QT_TRANSLATE_NOOP("SaveAsSettingDlg", "Waveform Images"), OptionsPage::Image, "WaveImage_", ".bmp", OSQ_IMG_FILE},
    {"Waveform Images", OptionsPage::Image, "WaveImage_", ".png", OSQ_IMG_FILE},
    {"Waveform Images", OptionsPage::Image, "WaveImage_", ".jpg", OSQ_IMG_FILE},
};

/// Calls `visit(key, field, negated)`. A negated option is on while its key is missing.
template <typename Setting, typename Visit>
void VisitStoredOptions(Setting& setting, Visit visit) {
    visit("OSQ_SAVEAS_FILESEL", setting.nFileSel, false);
    visit("OSQ_SAVEAS_RANGE", setting.nRange, false);
    visit("OSQ_SAVEAS_CHSEL", setting.nChSel, false);
    visit("OSQ_SAVEAS_NINCHEADER", setting.bIncHeader, true);
    visit("OSQ_SAVEAS_NINCTIMECOL", setting.bIncTimeCol, true);
    visit("OSQ_SAVEAS_UNITTEXT", setting.bUnitText, false);
    visit("OSQ_SAVEAS_SETTINGONLY", setting.bSettingOnly, false);
    visit("OSQ_SAVEAS_TIMEUNIT", setting.nTimeUnit, false);
    visit("OSQ_SAVEAS_VOLTUNIT", setting.nVoltUnit, false);
    visit("OSQ_SAVEAS_IMGWFMONLY", setting.bImgWfmOnly, false);
    visit("OSQ_SAVEAS_IMGINVERTED", setting.bImgInverted, false);
    visit("OSQ_SAVEAS_REPORTOPTION", setting.nReportOption, false);
}

template <typename T>
void KeepUpTo(T& value, T last) {
    if (value < T{} || value > last)
        value = T{};
}

}  // namespace

void SAVEAS_SETTING::Repair() {
    KeepUpTo(nFileSel, FileType::Jpg);
    KeepUpTo(nRange, ExportRange::Cursors);
    KeepUpTo<qint32>(nTimeUnit, kExportSeconds);
    KeepUpTo<qint32>(nVoltUnit, kExportVolts);
}

const FileTypeInfo& InfoOf(FileType type) {
    return kFileTypes[static_cast<int>(type)];
}

int KindOf(FileType type) {
    return std::min(static_cast<int>(type), kFileKindCount - 1);
}

QString KindText(int kind) {
    QStringList patterns;
    for (int type = kind; type < std::ssize(kFileTypes) && KindOf(FileType(type)) == kind; ++type)
        patterns.append('*' + QString(kFileTypes[type].extension));
    return QCoreApplication::translate("SaveAsSettingDlg", kFileTypes[kind].description) + " (" + patterns.join(';') +
           ')';
}

QString StampedFilePath(FileType type, const QString& folder, const QString& stamp) {
    return NormalizePath(folder + '/' + InfoOf(type).prefix + stamp + InfoOf(type).extension);
}

QString BuildAutoSaveFileName(const SAVEAS_SETTING& item, const QString& folder, const QDateTime& time,
                              unsigned retry) {
    const QString suffix = retry == 0 ? QString() : '_' + QString::number(retry);
    return StampedFilePath(item.nFileSel, folder, time.toString(kFileStampFormat) + suffix);
}

SAVEAS_SETTING LoadSaveAsOptions() {
    SAVEAS_SETTING setting;
    VisitStoredOptions(setting, []<typename T>(const char* key, T& field, bool negated) {
        int value = 0;
        ReadUserEnvInt(key, value);
        field = static_cast<T>(negated ? !value : value);
    });
    setting.Repair();
    return setting;
}

void StoreSaveAsOptions(const SAVEAS_SETTING& setting) {
    VisitStoredOptions(setting, [](const char* key, auto field, bool negated) {
        const int value = static_cast<int>(field);
        WriteUserEnvInt(key, negated ? !value : value);
    });
}
