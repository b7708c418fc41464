#include "apicore/analysers/self_test/spmi_self_test.h"

#include <QDir>
#include <QGuiApplication>
#include <QPainter>
#include <QRegularExpression>
#include <QStandardItemModel>

#include "apicore/analysers/create_ev.h"
#include "apicore/analysers/self_test/reference_capture.h"
#include "apicore/analysers/spmi/spmi_ev.h"
#include "report/html/html_report_writer.h"

namespace ev {
namespace {

constexpr int16_t kHighCode = 1200;
constexpr int kCellSamples = 20;
constexpr uint8_t kCommand = 0x31;  ///< Extended Register Write Long of two bytes
constexpr int kFilteredSlave = 7;
constexpr int kDurationDivisor = 500;  ///< samples a microsecond

constexpr QSize kPictureSize(180, 100);

class Signal {
public:
    explicit Signal(SpmiReferenceCapture& capture) : m_capture(capture) {}

    void Hold(int samples, bool clock, bool data) {
        m_capture.sclk.insert(m_capture.sclk.end(), static_cast<size_t>(samples), clock ? kHighCode : int16_t{0});
        m_capture.sdata.insert(m_capture.sdata.end(), static_cast<size_t>(samples), data ? kHighCode : int16_t{0});
    }

    void Cell(bool bit, int lowSamples = 9) {
        Hold(lowSamples, false, bit);
        Hold(10, true, bit);
        Hold(1, false, bit);
    }

    void Bits(uint32_t value, int count) {
        for (int bit = count - 1; bit >= 0; --bit) {
            Cell((value >> bit & 1) != 0);
        }
    }

    /// Odd parity over the bits sent since the last one.
    void Parity(uint32_t covered) { Cell(std::popcount(covered) % 2 == 0); }

    void Frame(int slave, const std::array<uint8_t, 4>& bytes) {
        Hold(10, false, true);
        Hold(20, false, false);
        const uint32_t command = static_cast<uint32_t>(slave) << 8 | kCommand;
        Bits(command, 12);
        Parity(command);
        for (const uint8_t byte : bytes) {
            Bits(byte, 8);
            Parity(byte);
        }
        for (const bool bit : {false, true, false}) {
            Cell(bit);
        }
    }

private:
    SpmiReferenceCapture& m_capture;
};

EV_SETTINGS MakeSettings() {
    EV_SETTINGS settings{.protocolId = EvProtocolId::Spmi, .lineCount = 2};
    settings.common.sampleRate = SpmiReferenceCapture::kSampleRate;
    settings.common.clockPeriod = 100'000;
    // A capture of this count, not of the automatic one.
    settings.common.autoCaptureLength = 0;
    settings.common.clockCount = 1000;
    settings.channelItems = {};
    for (const int line : {MipiLine::Sclk, MipiLine::Sdata}) {
        settings.channelItems[line] = {.sourceIndex = static_cast<int16_t>(line),
                                       .probeType = EvProbeType::Times10,
                                       .probeFactor = 1,
                                       .level = 600'000,
                                       .levelPercent = 0};
    }
    // One frequency item with limits, and the others without.
    LimitBlock limits(settings.limitArea, SpmiLimitLayout());
    limits.Set(EvGroup::Frequency, 0, {true, true, true, 32'000, 26'000'000});
    for (int row = 0; row < SpmiTiming::Count; ++row) {
        limits.Set(EvGroup::Timing, row, {.enabled = true});
    }
    for (int row = 0; row < SpmiVoltage::Count; ++row) {
        limits.Set(EvGroup::Voltage, row, {.enabled = true});
    }
    WriteArea(settings.generalArea, EVSPMI_GeneralBlock{.workingVoltage = 1'200'000,
                                                        .version = SpmiVersion::V2_0,
                                                        .filterEnabled = 1,
                                                        .filterValue = kFilteredSlave});
    return settings;
}

QString TableDump(const QString& label, const QAbstractItemModel* table) {
    const int rows = table != nullptr ? table->rowCount() : 0;
    const int columns = table != nullptr ? table->columnCount() : 0;
    QStringList lines{QStringLiteral("%1 rows=%2 cols=%3").arg(label).arg(rows).arg(columns)};
    for (int row = 0; row < rows; ++row) {
        QStringList cells;
        for (int column = 0; column < columns; ++column) {
            cells << table->index(row, column).data().toString();
        }
        lines << cells.join('|');
    }
    return lines.join('\n');
}

QStringList RowTexts(const QAbstractItemModel& table, int row) {
    QStringList cells;
    for (int column = 0; column < table.columnCount(); ++column) {
        cells << table.index(row, column).data().toString();
    }
    return cells;
}

QImage Placeholder(const QString& text, QColor colour) {
    QImage picture(kPictureSize, QImage::Format_RGB32);
    picture.fill(colour);
    QPainter painter(&picture);
    painter.setPen(Qt::black);
    painter.drawRect(0, 0, kPictureSize.width() - 2, kPictureSize.height() - 2);
    // The names carry subscript tags for the pages.
    painter.drawText(picture.rect(), Qt::AlignCenter | Qt::TextWordWrap,
                     QString(text).remove(QRegularExpression("</?sub>")));
    return picture;
}

struct HtmlStage {
    bool ok = false;
    QString status;
    QString path;
};

bool CountIs(const QString& html, const QString& text, int expected) {
    return html.count(text) == expected;
}

/// The parts of a page that show this report.
bool HoldsReport(const QString& html, const QAbstractItemModel& overview) {
    bool ok = true;
    for (const char* text : {"MIPI SPMI Analog EV Regression", "25.000 MHz", "SCLK Frequency",
                             "SDATA Output Valid Time", "Total:</b></td><td><b>10</b>",
                             // Only the frequency has limits: the other items are measured, and judged by none.
                             "Pass:</b></td><td><b>1</b>", "Fail:</b></td><td><b>0</b>"}) {
        ok = ok && html.contains(QString::fromLatin1(text));
    }
    ok = ok && html.count("<table") == html.count("</table>") && html.count("<tr") == html.count("</tr>") &&
         CountIs(html, "<body", 1) && CountIs(html, "</body>", 1) && !html.contains("69.313 KHz");
    for (int row = 0; row < overview.rowCount(); ++row) {
        ok = ok && html.contains(HtmlText::WithSubscripts(overview.index(row, 0).data().toString()).Markup());
    }
    return ok;
}

bool WritePage(const QAbstractItemModel& overview, const QString& folder, const QString& path, bool combined,
               bool pictures) {
    HtmlReportWriter writer({.title = "MIPI SPMI Analog EV Regression",
                             .htmlType = combined ? HtmlPageOptions::kCombined : HtmlPageOptions::kUncombined,
                             .reportFolder = folder,
                             .pagePath = path});
    writer.AddConfigTable({{"Protocol", "MIPI SPMI"}, {"Input", "500 MS/s simulated oscilloscope analog samples"}});
    HtmlTable table;
    for (int column = 0; column < overview.columnCount(); ++column) {
        table.header << overview.headerData(column, Qt::Horizontal).toString();
    }
    for (int row = 0; row < overview.rowCount(); ++row) {
        HtmlRow cells;
        for (const QString& cell : RowTexts(overview, row)) {
            cells << HtmlText::WithSubscripts(cell);
        }
        table.rows << cells;
    }
    writer.BuildResultTables(table, 0);
    for (int row = 0; pictures && row < overview.rowCount(); ++row) {
        const QStringList cells = RowTexts(overview, row);
        const QString name = cells.first();
        REPORT_PICTURE_ITEM item{.title = HtmlText::WithSubscripts(name),
                                 .result = cells.last(),
                                 .description = cells.value(1),
                                 .columnTitles = table.header.mid(2, table.header.size() - 3),
                                 .values = cells.mid(2, cells.size() - 3),
                                 .min = {Placeholder(name + " Min", QColor(180, 220, 255)), 0, 1},
                                 .max = {Placeholder(name + " Max", QColor(255, 220, 180)), 0, 1},
                                 .histogram = Placeholder(name + " Histogram", QColor(210, 255, 190))};
        writer.AddEvTestSection(row, item);
    }
    return writer.WriteEvPage();
}

HtmlStage WriteReports(const QAbstractItemModel& overview, const QString& workFolder) {
    HtmlStage stage;
    const int rows = overview.rowCount();
    if (rows == 0) {
        return stage;
    }
    const QString folder = workFolder + "Temp/EV/SPMI_Analog_HTML_Report";
    const QString combinedPath = folder + "/SPMI_Analog_HTML_Report_Combined.html";
    const QString uncombinedPath = folder + "/SPMI_Analog_HTML_Report_Uncombined.html";
    // Pictures can be drawn only with a GUI application object.
    const bool pictures = qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
    QDir dir;
    if (!dir.mkpath(folder)) {
        return stage;
    }
    const auto removePictures = [&] {
        for (const QString& old : QDir(folder).entryList({"Pic_*.png"}, QDir::Files)) {
            QFile::remove(folder + '/' + old);
        }
    };
    removePictures();
    const auto read = [](const QString& path) -> std::optional<QString> {
        QFile file(path);
        return file.open(QIODevice::ReadOnly | QIODevice::Text) ? std::optional(QString::fromUtf8(file.readAll()))
                                                                : std::nullopt;
    };

    const bool written = WritePage(overview, folder, combinedPath, true, pictures);
    const std::optional<QString> combined = read(combinedPath);
    if (!combined) {
        return stage;
    }
    const bool basic = written && HoldsReport(*combined, overview);
    const int sections = pictures ? static_cast<int>(combined->count("Test Result:&emsp;")) : 0;
    const int embedded = pictures ? static_cast<int>(combined->count("data:image/png;base64,")) : 0;
    int external = 0;
    bool uncombinedOk = true;
    bool full = basic;
    if (pictures) {
        full = basic && sections == rows && CountIs(*combined, "Description: ", rows) &&
               CountIs(*combined, "Histogram</th>", rows) && CountIs(*combined, "Detail Report Row:", 2 * rows);
        const bool uncombinedWritten = WritePage(overview, folder, uncombinedPath, false, true);
        const QString uncombined = read(uncombinedPath).value_or(QString());
        external = static_cast<int>(QDir(folder).entryList({"Pic_*.png"}, QDir::Files).size());
        uncombinedOk = uncombinedWritten && HoldsReport(uncombined, overview) &&
                       CountIs(uncombined, "Test Result:&emsp;", rows) && CountIs(uncombined, "Pic_", 3 * rows) &&
                       external == 3 * rows;
    }
    stage.ok = full && uncombinedOk;
    stage.path = QDir::toNativeSeparators(combinedPath);
    stage.status = QStringLiteral(
                       "html_ok=%1 html_full=%2 html_bytes=%3 html_items=%4 detail_sections=%5 embedded_images=%6 "
                       "external_images=%7 uncombined_ok=%8")
                       .arg(stage.ok)
                       .arg(pictures)
                       .arg(combined->toUtf8().size())
                       .arg(rows)
                       .arg(sections)
                       .arg(embedded)
                       .arg(external)
                       .arg(uncombinedOk);
    return stage;
}

}  // namespace

SpmiReferenceCapture::SpmiReferenceCapture(int preIdleSamples) {
    Signal signal(*this);
    signal.Hold(std::max(preIdleSamples, kLeastPreIdleSamples), false, false);
    // Clocks without a start pulse, which no decoder may take for a frame.
    signal.Cell(true, 8);
    for (const bool bit : {false, false, true, false}) {
        signal.Cell(bit);
    }
    signal.Bits(0, 8);
    signal.Hold(940, false, false);
    signal.Frame(kFilteredSlave, {0xA1, 0x40, 0x12, 0x34});
    signal.Hold(200, false, false);
    signal.Frame(3, {0xB2, 0x40, 0x56, 0x78});
    signal.Hold(500, false, false);
}

WAVE_DATA SpmiReferenceCapture::ToFrame() const {
    return MillivoltFrame(sclk, sdata, kSampleRate);
}

int SpmiPreIdleSamples() {
    bool isNumber = false;
    const int samples = qEnvironmentVariable("SPMI_ANALOG_PREIDLE_SAMPLES").trimmed().toInt(&isNumber);
    return isNumber ? std::max(samples, SpmiReferenceCapture::kLeastPreIdleSamples)
                    : SpmiReferenceCapture::kLeastPreIdleSamples;
}

SelfTestResult RunSpmiSelfTest(const QString& workFolder) {
    const std::unique_ptr<VirtualEV> created = CreateEV("MIPI SPMI", workFolder);
    auto* analyser = dynamic_cast<SPMI_EV*>(created.get());
    if (analyser == nullptr) {
        return {.passed = false};
    }
    const bool configOk = analyser->SetSettings(MakeSettings());
    const SpmiReferenceCapture capture(SpmiPreIdleSamples());
    const WAVE_DATA frame = capture.ToFrame();
    CtrlPanelParam panel;
    panel.channelCount = 2;
    panel.SetSampleRate(SpmiReferenceCapture::kSampleRate);

    const auto waves = configOk ? analyser->PrepareWaves(frame, panel) : nullptr;
    const bool digitalOk = waves != nullptr;
    const bool decodeOk = digitalOk && analyser->DecodeBus(*waves, panel, StopFlag());
    const bool evOk = decodeOk && analyser->Evaluate(frame, panel, false);

    std::unique_ptr<QAbstractItemModel> overview;
    std::unique_ptr<QAbstractItemModel> detail;
    HtmlStage html;
    if (evOk) {
        overview = analyser->GetOverviewReport();
        detail = analyser->GetDetailReport(0);
        html = WriteReports(*overview, workFolder);
    }
    const bool filterOk = detail && detail->rowCount() == 1 && detail->index(0, 2).data().toString() == "31h";

    const BusItems& items = analyser->DecodedItems();
    const int samples = static_cast<int>(capture.sclk.size());
    const QString text =
        QStringLiteral(
            "analog_samples=%1 duration_us=%2 config_ok=%3 digital_ok=%4 decode_ok=%5 ev_ok=%6 html_ok=%7 "
            "filter_detail_ok=%8")
            .arg(samples)
            .arg(QString::number(static_cast<double>(samples) / kDurationDivisor, 'f', 3))
            .arg(configOk)
            .arg(digitalOk)
            .arg(decodeOk)
            .arg(evOk)
            .arg(html.ok)
            .arg(filterOk) +
        QStringLiteral("\ndecode_fields=%1 first_boundary=%2 last_boundary=%3\n")
            .arg(items.positions.size())
            .arg(items.positions.empty() ? -1 : items.positions.front())
            .arg(items.positions.empty() ? -1 : items.positions.back()) +
        html.status + " html_path=" + html.path + '\n' + TableDump("overview", overview.get()) + '\n' +
        TableDump("detail", detail.get());
    return {.passed = evOk && html.ok && filterOk, .lines = {text}};
}

}  // namespace ev
