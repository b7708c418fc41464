#include "app/files/tab_saver.h"

#include <algorithm>

#include <QPainter>
#include <QSplitter>

#include "analysis/decode/la_decode_handler.h"
#include "analysis/decode/la_decode_report.h"
#include "app/context/scope_context.h"
#include "app/controls/form/main_window_form.h"
#include "app/files/data_export.h"
#include "app/files/settings_report.h"
#include "app/subwindow/report_tabs.h"
#include "app/subwindow/spectrum_page.h"
#include "common/io/safe_file.h"
#include "common/settings/user_fonts.h"
#include "report/settings/report_doc_writer.h"
#include "report/settings/report_html_writer.h"
#include "report/settings/report_printer.h"

namespace {

constexpr QSize kPictureSize(800, 600);
constexpr int kLargestPictureSide = 16'384;

struct DocumentWriter {
    FileType type;
    bool (*sizePicture)(REPORT_PAGE&, REPORT_SECTION&);
    bool (*write)(REPORT_PAGE&, const QString& path, const REPORT_SECTION&);
};

constexpr DocumentWriter kDocumentWriters[] = {
    {FileType::Odt, SizeDocReportPicture, ReportDocWriter},
    {FileType::Html, SizeHtmlReportPicture,
     [](REPORT_PAGE& page, const QString& path, const REPORT_SECTION& section) {
         return !path.isEmpty() && ReportHtmlWriter(page, path, section);
     }},
    {FileType::Pdf, SizePdfReportPicture, ReportPrinter},
};

CtrlPanelParam ScopeSettings(WfmSubWnd& tab) {
    return tab.Document().GetCtrlParam(WorkMode::Oscilloscope);
}

std::optional<TextTable> MeasurementsOf(const WfmSubWnd& tab) {
    const QAbstractItemModel* model = tab.GetMeasTable();
    return model ? std::optional(TextTable::Of(*model)) : std::nullopt;
}

QList<DecodeTable> DecodesOf(WfmSubWnd& tab) {
    QList<DecodeTable> decodes;
    for (const auto& handler : tab.Document().decodes.Get()) {
        if (const LaDecodeReport* report = handler->GetDecodeTable())
            decodes.append({handler->GetDecodeRptName(), TextTable::Of(*report)});
    }
    return decodes;
}

CtrlPanelParam WithOnlyChannels(CtrlPanelParam panel, const REMOTE_EXPORT_OPTIONS& remote) {
    for (int channel = 0; channel < panel.channelCount; ++channel) {
        const int place = remote.channels.indexOf(channel);
        if (place < 0) {
            panel.channelWord[channel] |= ChannelBit::kOff;
            panel.channelVisible[channel] = 0;
            continue;
        }
        if (remote.scales.value(place) > 0)
            panel.voltDiv[channel] = remote.scales[place];
        panel.SetVoltOffset(remote.offsets.value(place, panel.vertOffset[channel]), channel);
    }
    return panel;
}

int PictureSide(int asked, int usual) {
    return asked > 0 ? std::min(asked, kLargestPictureSide) : usual;
}

}  // namespace

QList<ReportTab> ListReportTabs(WfmSubWnd& tab) {
    const ReportTabs& reports = tab.Reports();
    QList<ReportTab> list;
    for (int index = 0; index < reports.count(); ++index) {
        if (!qobject_cast<const SpectrumPage*>(reports.widget(index)))
            list.append({index, reports.tabText(index).replace("&&", "&")});
    }
    return list;
}

WfmSubWnd& TabSaver::Tab() const {
    return *m_context.CurrentWfmSubWnd();
}

FileTask TabSaver::Prepare(const SAVEAS_SETTING& setting, const REMOTE_EXPORT_OPTIONS& remote) const {
    switch (InfoOf(setting.nFileSel).page) {
    case OptionsPage::Data: return std::bind_front(ExportDataFile, setting, Tab().GetFrame(), ScopeSettings(Tab()));
    case OptionsPage::ReportCsv: return ExportReportTab(setting);
    case OptionsPage::Image: return ExportImage(setting, remote);
    case OptionsPage::Report: return ExportReportDocument(setting);
    case OptionsPage::Waveform: break;
    }
    return std::bind_front(SaveWaveformFile, setting.strFilePath, Snapshot(setting.bSettingOnly));
}

WaveFile TabSaver::Snapshot(bool settingsOnly) const {
    WfmSubWnd& tab = Tab();
    WaveFile file{.panel = ScopeSettings(tab),
                  .triggers = SaveTriggers(tab.Document().TrigParams()),
                  .settingsOnly = settingsOnly};
    file.panel.measSettings = file.panel.measSettings.Committed();
    file.units = StoredUnits(m_context);
    if (const WAVE_DATA frame = tab.GetFrame(); frame.complete)
        file.frame = frame;
    if (const std::optional<TextTable> measurements = MeasurementsOf(tab)) {
        file.measTable = *measurements;
        file.measResultBlock = tab.GetMeasSettingsBlob();
    }
    file.layout = {m_context.Window()->size(), m_form.splitterVert->sizes(), m_form.splitterHorz->sizes(),
                   tab.IsMeasAreaVisible(), tab.GetSplitterSizes()};
    file.displayState = m_context.Display().Save();
    file.testCount = m_context.Engine().GetTestCount();
    return file;
}

FileTask TabSaver::ExportReportTab(const SAVEAS_SETTING& setting) const {
    if (const QAbstractItemModel* model = Tab().Reports().GetReportTabModel(setting.nReportIdx))
        return std::bind_front(WriteReportTabCsv, setting.strFilePath, TextTable::Of(*model));
    return [](TaskControl&) { return false; };
}

FileTask TabSaver::ExportImage(const SAVEAS_SETTING& setting, const REMOTE_EXPORT_OPTIONS& remote) const {
    const CtrlPanelParam own = Tab().GetCtrlParam();
    if (!remote.channels.isEmpty())
        Tab().SetCtrlParam(WithOnlyChannels(own, remote));
    QImage picture;
    if (setting.bImgWfmOnly) {
        picture = RenderImage(
            {PictureSide(remote.width, kPictureSize.width()), PictureSide(remote.height, kPictureSize.height())},
            PictureOption::kEverything, setting.bImgInverted);
    } else {
        m_context.Display().UpdateThDraw();
        picture = m_context.GrabScreen().toImage();
    }
    if (!remote.channels.isEmpty()) {
        Tab().SetCtrlParam(own);
        m_context.RequestRedraw();
    }
    return [picture, setting](TaskControl& control) {
        const QByteArray format = QByteArray(InfoOf(setting.nFileSel).extension).mid(1);
        SafeFileWriter file(setting.strFilePath);
        return file.Ok() && picture.save(file.Device(), format.constData()) && !control.cancel && file.Commit();
    };
}

FileTask TabSaver::ExportReportDocument(const SAVEAS_SETTING& setting) const {
    const DocumentWriter& writer = *std::ranges::find(kDocumentWriters, setting.nFileSel, &DocumentWriter::type);
    const bool withMath = setting.nReportOption & ReportOption::kMath;
    const bool withDecodes = setting.nReportOption & ReportOption::kDecode;
    REPORT_PAGE page;
    REPORT_SECTION section;
    SetReportHeader(section, Tab().GetFrame().timeStamp, m_language);
    writer.sizePicture(page, section);
    AddSettingsBlocks(section, ScopeSettings(Tab()), Tab().GetCtrlParam(), MeasurementsOf(Tab()),
                      withDecodes ? DecodesOf(Tab()) : QList<DecodeTable>());
    const int parts =
        PictureOption::kScreen | (withMath ? PictureOption::kMath : 0) | (withDecodes ? PictureOption::kDecode : 0);
    section.picture = RenderImage(section.picture.size(), parts, setting.bImgInverted);
    return [page, section, write = writer.write, path = setting.strFilePath](TaskControl& control) mutable {
        page.cancel = &control.cancel;
        return write(page, path, section);
    };
}

QImage TabSaver::RenderImage(QSize size, int parts, bool inverted) const {
    PAINT_SETTING paint = Tab().BuildPaintSetting();
    paint.settings.SetZoomView(ZoomView::Off);
    paint.pictureOptions = parts | PictureOption::kRelayout;
    paint.whiteBackground = inverted;
    paint.font = GetUserFont(kFontAreaNone);
    // Without a frame the display draws nothing, and not every format can be transparent.
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(inverted ? Qt::white : Qt::black);
    QPainter(&picture).drawImage(0, 0,
                                 m_context.Display().GetImage(size.width(), size.height(), Tab().GetFrame(),
                                                              Tab().References().GetRefChInfoList(), paint));
    return picture;
}

QList<StoredUnit> StoredUnits(const ScopeContext& context) {
    QList<StoredUnit> units;
    for (const _DEV_INFO& unit : context.opened.units) {
        qint64 modelCode = 0;
        context.Hardware().GetParam(units.size(), HwQuery::kModelCode, &modelCode);
        units.append({unit.serial, modelCode});
    }
    return units;
}
