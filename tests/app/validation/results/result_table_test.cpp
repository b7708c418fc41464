#include <gmock/gmock.h>

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QRegularExpression>
#include <QStyleOptionViewItem>
#include <QTabBar>
#include <QTextDocument>
#include <QTextLayout>

#include "app/subwindow/report_tabs.h"
#include "app/theme/theme.h"
#include "app/validation/results/ev_result_tables.h"
#include "app/validation/results/ov_rich_text_table.h"
#include "app/validation/results/ps_result_tables.h"
#include "common/text/markup_text.h"
#include "tests/app/validation/results/text_model.h"
#include "tests/support/test_files.h"

namespace {

constexpr int kResult = 2;
const QString kHeader = "No.|Count|Result";

QStringList Backgrounds(const OvRichTextTable& table) {
    QStringList colours;
    for (int row = 0; row < table.Cells().rowCount(); ++row) {
        colours.append(table.Cells().index(row, 0).data(Qt::BackgroundRole).value<QBrush>().color().name());
    }
    return colours;
}

class ResultTable : public testing::Test {
protected:
    void Fill(const QStringList& rows) { table.SetResultModel(*TextModel(QStringList{kHeader} + rows), kResult, true); }

    OvRichTextTable table{QFont(), false, 0};
};

TEST_F(ResultTable, ShadesAlternateWithinARunOfOneVerdictAlsoAcrossAppends) {
    Fill({"1|1|PASS", "1|1|pass", "1|1|Pass", "1|1|Fail", "1|1|PASS ", "1|1|FAIL"});
    table.SetDetailModel(*TextModel({kHeader, "2|1|Fail"}));
    EXPECT_EQ(Backgrounds(table),
              (QStringList{"#64ff64", "#bfffbf", "#64ff64", "#ff6464", "#ffffff", "#ff6464", "#ffbfbf"}));
    EXPECT_EQ(table.PassList(), (QList{0, 1, 2}));
    EXPECT_EQ(table.FailList(), (QList{3, 5, 6}));

    table.ApplyRowColor(1, 2, 3, true, false);
    EXPECT_EQ(Backgrounds(table).mid(2), (QStringList{"#64ff64", "#010203", "#ffffff", "#010203", "#ffbfbf"}));
}

TEST_F(ResultTable, NumbersAndFindsTheRowsOfEachWaveform) {
    EXPECT_EQ(table.FindRow(0, 0), -1);
    Fill({"1|4|Pass", "1|---|---", "2|6|Pass"});
    table.SetDetailModel(*TextModel({kHeader, "2|7|Fail", "2|8|Pass"}));
    EXPECT_EQ(TextRows(table.Cells()),
              (QStringList{"1-1|4|Pass", "1-2|---|---", "2-1|6|Pass", "2-2|7|Fail", "2-3|8|Pass"}));
    EXPECT_EQ(table.FindRow(2, 1), 3);
    EXPECT_EQ(table.RowColumnValue(3), 7);
    EXPECT_EQ(table.FindRow(1, 2), -1);
    EXPECT_EQ(table.FindRow(3, 0), -1);
    // The analysers' reports give their counts as numbers.
    const auto counted = TextModel({kHeader, "3|-|Pass"});
    counted->setData(counted->index(0, 1), 9);
    table.SetDetailModel(*counted);
    EXPECT_EQ(CellText(table.Cells(), 5, 1), "9");
    EXPECT_EQ(table.RowColumnValue(5), 9);
}

TEST_F(ResultTable, StoresTheTextsThatItWasGivenAndNoStaleOnes) {
    table.SetResultModel(*TextModel({"N", "7"}), 0, true);
    const QByteArray bytes = table.SaveToBytes();
    EXPECT_EQ(bytes, Hex("00000002 00000001 00000002 004E 00000006 00000002 0037"));

    OvRichTextTable copy(QFont(), false, 0);
    copy.UpdateResultModel(&table.Cells(), -1);
    EXPECT_EQ(copy.SaveToBytes(), bytes);
    table.Clear();
    EXPECT_EQ(table.SaveToBytes(), Hex("00000001 00000000 00000000"));

    ASSERT_TRUE(table.LoadFromBytes(bytes));
    for (const QByteArray& damaged :
         {bytes.chopped(1), QByteArray(bytes).replace(0, 4, Hex("7FFFFFFF")),
          QByteArray(bytes).replace(4, 4, Hex("7FFFFFFF")), Hex("7FFFFFFF 00000000 00000000")}) {
        EXPECT_FALSE(table.LoadFromBytes(damaged));
    }
    EXPECT_EQ(TextRows(table.Cells()), QStringList{"7-1"});
}

TEST_F(ResultTable, KeepsAnEmptyTextApartFromACellWithoutOne) {
    QStandardItemModel source(3, 1);
    source.setHorizontalHeaderLabels({"N"});
    source.setItem(0, 0, new QStandardItem(""));
    source.setItem(2, 0, new QStandardItem(""));
    table.SetResultModel(source, OvRichTextTable::kNoColumn, false);
    EXPECT_TRUE(table.Cells().index(1, 0).data().toString().isNull());
    const QByteArray bytes = table.SaveToBytes();
    EXPECT_EQ(bytes, Hex("00000004 00000001 00000002 004E 0000000C 00000000 FFFFFFFF 00000000"));
    ASSERT_TRUE(table.LoadFromBytes(bytes));
    EXPECT_EQ(table.SaveToBytes(), bytes);
}

TEST_F(ResultTable, KeepsOnlyTheTextsOfItsCellsThroughALongRunAndAfterIt) {
    table.SetResultModel(*TextModel({kHeader, "t|0|Pass"}), kResult, true);
    OvRichTextTable copy(QFont(), false, 0);
    copy.UpdateResultModel(&table.Cells(), -1);
    OvRichTextTable sharing(QFont(), false, 0);
    sharing.Cells().ShareTexts(table.Cells());
    sharing.SetResultModel(*TextModel({kHeader, "u|0|Pass"}), kResult, true);
    EXPECT_EQ(sharing.Cells().TextCount(), 4);

    for (int acquisition = 1; acquisition <= 100; ++acquisition) {
        table.SetOverviewModel(*TextModel({kHeader, QString("t|%1|Pass").arg(acquisition)}));
    }
    EXPECT_EQ(table.Cells().TextCount(), 3);
    EXPECT_EQ(TextRows(table.Cells()), QStringList{"t|100|Pass"});
    EXPECT_EQ(TextRows(copy.Cells()), QStringList{"t-1|0|Pass"});

    // The copy of the end of a run shares its texts, and the next run starts.
    copy.UpdateResultModel(&table.Cells(), -1);
    table.Clear();
    table.SetResultModel(*TextModel({kHeader, "v|1|Fail"}), kResult, true);
    EXPECT_EQ(table.Cells().TextCount(), 3);
    EXPECT_EQ(TextRows(copy.Cells()), QStringList{"t|100|Pass"});
    EXPECT_EQ(TextRows(sharing.Cells()), QStringList{"u-1|0|Pass"});
}

TEST_F(ResultTable, ListsNoRowThatLacksARowValue) {
    table.UpdateResultModel(TextModel({kHeader, "1|1|Pass"}).get(), -1);
    table.UpdateResultModel(nullptr, -1);
    EXPECT_EQ(table.Cells().rowCount(), 1);
    EXPECT_TRUE(table.FailList().isEmpty() && table.PassList().isEmpty());
}

TEST(ResultCells, APlainTextViewReadsAsAPlainTextCopy) {
    const auto table = TextModel({"t<sub>X</sub>|Count", "t<sub>LOW</sub>|7", "<b>V</b>|"});
    const PlainTextView view(*table);
    const auto copy = CopyModelAsPlainText(*table);
    EXPECT_EQ(TextRows(view), TextRows(*copy));
    EXPECT_EQ(TextRows(view), (QStringList{"t_LOW|7", "_V|"}));
    EXPECT_EQ(HeaderTexts(view), HeaderTexts(*copy));
}

TEST(MarkupText, OnlySubscriptsAreMarkup) {
    EXPECT_EQ(EscapeKeepingSubscripts("t<sub>a&b</sub> <N/A>"), "t<sub>a&amp;b</sub> &lt;N/A&gt;");
    EXPECT_EQ(HtmlToPlainText("<b>t&lt;sub&gt;</b>&nbsp;"), "t<sub>");
    EXPECT_EQ(HtmlToPlainText("&amp;lt;"), "&lt;");
    const std::pair<const char*, const char*> symbols[] = {
        {"V<sub>IH</sub>", "V_IH"}, {"a > b", "a > b"}, {"<b>X</b>", "_X"}, {"t<sub>SU</sub>(0x5A)", "t_SU(0x5A)"}};
    for (const auto& [html, plain] : symbols) {
        EXPECT_EQ(HtmlSymbolToPlainText(html), plain);
    }
}

TEST(ResultCells, ScaleOnlyByOnePrefixBeforeAKnownUnit) {
    const std::pair<const char*, double> cells[] = {{" 12.5 mV", 0.0125}, {"2ks", 2000},  {"-3 KHz", -3000},
                                                    {"4 Ohm", 4},         {"5 µV", 5e-6}, {"5 μs", 5e-6},
                                                    {"6 dBm", 6},         {"7 V", 7}};
    for (const auto& [text, value] : cells) {
        EXPECT_DOUBLE_EQ(ParseQuantity(text).value_or(0), value) << text;
    }
    EXPECT_FALSE(ParseQuantity("---"));
}

}  // namespace

namespace {

/// Rows of `area` that hold a pixel other than `background`.
int InkRows(const QImage& image, const QRect& area, QRgb background) {
    int rows = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        bool ink = false;
        for (int x = area.left(); x <= area.right() && !ink; ++x) {
            ink = image.pixel(x, y) != background;
        }
        rows += ink ? 1 : 0;
    }
    return rows;
}

/// Of the text drawn with nothing around it to cut it off.
int FreeInkRows(const QString& html, const QFont& font) {
    QTextDocument text;
    text.setDefaultFont(font);
    text.setDocumentMargin(0);
    text.setHtml(html);
    const QSize size = text.size().toSize();
    QImage image(size.width() + 8, 3 * size.height(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.translate(4, size.height());
    text.drawContents(&painter);
    painter.end();
    return InkRows(image, image.rect(), QColor(Qt::white).rgb());
}

}  // namespace

/// The tab titles take the application's font, as the program sets it.
class ApplicationFont {
public:
    explicit ApplicationFont(const QFont& font) { QApplication::setFont(font); }
    ~ApplicationFont() { QApplication::setFont(m_before); }

private:
    const QFont m_before = QApplication::font();
};

/// A detail tab for each symbol, below a window with the program's look.
struct DetailTabBar {
    explicit DetailTabBar(const QStringList& symbols) {
        window.setStyleSheet(InstrumentStyleSheet());
        window.resize(1600, 400);
        tabs.resize(window.size());
        QStringList overview{"Name|Count|Result"};
        EvReportCells cells;
        for (const QString& symbol : symbols) {
            overview.append(symbol + "|1|" + (symbol.startsWith('V') ? "Fail" : "Pass"));
            cells.details.push_back({symbol, TextModel({"No.|Count|Result", "1|1|Pass"})});
        }
        cells.overview = TextModel(overview);
        tables.Add(cells);
        tables.ShowDetail(0);
        window.show();
        QCoreApplication::processEvents();
    }

    /// Each tab's label holds the whole of its text as drawn.
    void ExpectWholeSymbols() {
        QTabBar& bar = *window.findChild<QTabWidget*>("EVDetail")->tabBar();
        const QImage drawn = bar.grab().toImage();
        for (int tab = 0; tab < bar.count(); ++tab) {
            const auto& label = static_cast<const QLabel&>(*bar.tabButton(tab, QTabBar::LeftSide));
            const QFont font = label.font();
            SCOPED_TRACE(qPrintable(font.family() + ' ' + QString::number(font.pointSize()) + ' ' + label.text()));
            ASSERT_TRUE(bar.tabRect(tab).contains(label.geometry()));
            // The label's own left padding shows the tab behind it.
            const QRgb background = drawn.pixel(label.x() + 1, label.y() + label.height() / 2);
            EXPECT_EQ(InkRows(drawn, label.geometry(), background), FreeInkRows(label.text(), font));
        }
    }

    QWidget window;
    ReportTabs tabs{&window};
    EvResultTables tables{tabs, EvResultTables::Edition::Original};
};

/// Each cell's text and colours, and each row's value: what a detail table shows and keeps of its rows.
QStringList Shown(const OvRichTextTable& table) {
    QStringList shown;
    const ResultCellModel& cells = table.Cells();
    for (int row = 0; row < cells.rowCount(); ++row) {
        const EVRowValue value = table.RowValue(row);
        QString line = QString("%1/%2/%3/%4:")
                           .arg(value.waveform)
                           .arg(value.occurrence)
                           .arg(value.count)
                           .arg(static_cast<int>(value.result));
        for (int column = 0; column < cells.columnCount(); ++column) {
            const QModelIndex cell = cells.index(row, column);
            line += cell.data().toString() + '/' + cell.data(Qt::ForegroundRole).value<QColor>().name() + '/' +
                    cell.data(Qt::BackgroundRole).value<QBrush>().color().name() + '|';
        }
        shown.append(line);
    }
    return shown;
}

// And so they are when its rows are added a slice at a time between events: each slice ending within the runs of
// shades and of a waveform's rows, the first acquisition's slices all added in turn, the second's finished at once by a
// reader of the tables once a slice is in.
TEST(DetailTables, AreTheSameWhenALongFrameIsAppendedToAllAtOnceOrInSlices) {
    // Enough rows that they are copied on several threads, into tables that share their texts.
    constexpr int kTables = 3;
    constexpr int kRows = 3'500;
    const auto report = [](int acquisition) {
        EvReportCells cells{TextModel({"Name|Count|Result", "a|1|Pass", "b|1|Fail", "c|1|Pass"})};
        for (int table = 0; table < kTables; ++table) {
            QStringList lines{"No.|Time|Value|Count|Result"};
            for (int row = 0; row < kRows; ++row) {
                const char* verdict = (row / 7 + table) % 5 == 0 ? "Fail" : row % 61 == 0 ? "---" : "Pass";
                lines.append(QString("%1|%2.%3 us|%4 ns|%5|%6")
                                 .arg(acquisition)
                                 .arg(row)
                                 .arg(table)
                                 .arg(row % 13)
                                 .arg(row % 3 + 1)
                                 .arg(verdict));
            }
            auto rows = TextModel(lines);
            for (int row = 0; row < kRows; row += 9) {
                rows->setData(rows->index(row, 2), 1, Qt::UserRole);
                rows->setData(rows->index(row + 1, 3), row % 4 + 1);
            }
            cells.details.push_back({QString("t<sub>%1</sub>").arg(table), std::move(rows)});
        }
        return cells;
    };
    QWidget window;
    ReportTabs tabs{&window};
    EvResultTables tables{tabs, EvResultTables::Edition::Original};
    ReportTabs slicedTabs{&window};
    EvResultTables sliced{slicedTabs, EvResultTables::Edition::Original};
    std::vector<std::unique_ptr<OvRichTextTable>> apart;
    for (int table = 0; table < kTables; ++table) {
        apart.push_back(std::make_unique<OvRichTextTable>(QFont(), false, 0));
        if (table > 0) {
            apart.back()->Cells().ShareTexts(apart.front()->Cells());
        }
    }
    for (int acquisition = 1; acquisition <= 2; ++acquisition) {
        const auto cells = std::make_shared<const EvReportCells>(report(acquisition));
        tables.Add(*cells);
        bool done = false;
        sliced.AddInSlices(cells, [&done] { done = true; }, {.cells = 1'000, .milliseconds = 0});
        QCoreApplication::processEvents();
        ASSERT_TRUE(sliced.IsAdding());
        if (acquisition == 2) {
            EXPECT_EQ(sliced.Detail(0)->Cells().rowCount(), 2 * kRows);
            EXPECT_FALSE(sliced.IsAdding());
        }
        while (!done) {
            QCoreApplication::processEvents();
        }
        EXPECT_FALSE(sliced.IsAdding());
        for (int table = 0; table < kTables; ++table) {
            const QAbstractItemModel& rows = *cells->details[static_cast<size_t>(table)].cells;
            if (acquisition == 1) {
                apart[static_cast<size_t>(table)]->SetResultModel(rows, rows.columnCount() - 1, true);
            } else {
                apart[static_cast<size_t>(table)]->SetDetailModel(rows);
            }
        }
    }
    for (const EvResultTables* made : {&tables, &sliced}) {
        ASSERT_EQ(made->DetailCount(), kTables);
        for (int table = 0; table < kTables; ++table) {
            SCOPED_TRACE(testing::Message() << (made == &sliced ? "in slices " : "") << table);
            const OvRichTextTable& together = *made->Detail(table);
            const OvRichTextTable& alone = *apart[static_cast<size_t>(table)];
            EXPECT_EQ(together.Cells().rowCount(), 2 * kRows);
            EXPECT_EQ(Shown(together), Shown(alone));
            EXPECT_EQ(together.PassList(), alone.PassList());
            EXPECT_EQ(together.FailList(), alone.FailList());
            EXPECT_EQ(together.SaveToBytes(), alone.SaveToBytes());
            EXPECT_EQ(together.Cells().TextCount(), alone.Cells().TextCount());
        }
        EXPECT_EQ(made->SaveToBytes(), tables.SaveToBytes());
    }
}

TEST(DetailTabs, ShowTheirSymbolsWhole) {
    // The symbols of the buses with the deepest subscripts: underscores, descenders and a comma.
    const QStringList symbols{"t<sub>SU_STA</sub>",           "t<sub>fDA_OD</sub>",   "V<sub>Low,SCL</sub>",
                              "t<sub>HD_PP_Controller</sub>", "t<sub>DIG_OD_L</sub>", "f<sub>SCLK</sub>"};
    // The program's font, larger and smaller, a wide one, and that of a Chinese desktop.
    for (const QFont& font : {QFont("Arial", 10), QFont("Arial", 8), QFont("Arial", 14), QFont("DejaVu Sans", 11),
                              QFont("Noto Sans CJK SC", 10)}) {
        const ApplicationFont applied(font);
        DetailTabBar(symbols).ExpectWholeSymbols();
    }
}

namespace {

/// Whether a cell shows the whole of its text, as the style lays a text out in the cell's rectangle: every line within
/// the width and every line within the height.
bool ShowsWhole(const QTableView& table, const QModelIndex& cell) {
    QStyleOptionViewItem option;
    option.initFrom(table.viewport());
    option.rect = table.visualRect(cell);
    option.font = table.font();
    option.text = cell.data().toString();
    option.features = QStyleOptionViewItem::HasDisplay;
    option.features.setFlag(QStyleOptionViewItem::WrapText, table.wordWrap());
    const QRect text = table.style()->subElementRect(QStyle::SE_ItemViewItemText, &option, &table);
    const int margin = table.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &table) + 1;
    const int width = text.width() - 2 * margin;
    QTextLayout layout(option.text, option.font);
    QTextOption wrapping;
    wrapping.setWrapMode(table.wordWrap() ? QTextOption::WordWrap : QTextOption::NoWrap);
    layout.setTextOption(wrapping);
    qreal height = 0;
    bool within = true;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        height += line.height();
        within = within && line.naturalTextWidth() <= width;
    }
    layout.endLayout();
    return within && height <= text.height();
}

/// One line for each column that lies beyond the view, whose title is cut or whose shown cells are.
QStringList CutColumns(const QTableView& table) {
    QStringList cut;
    const QHeaderView& header = *table.horizontalHeader();
    const QFontMetrics titleFont(header.font());
    for (int column = 0; column < table.model()->columnCount(); ++column) {
        const QString title = table.model()->headerData(column, Qt::Horizontal).toString();
        if (header.sectionViewportPosition(column) + header.sectionSize(column) > table.viewport()->width()) {
            cut.append(QString("%1 lies beyond the view, at %2 of %3 pixels")
                           .arg(title)
                           .arg(header.sectionViewportPosition(column) + header.sectionSize(column))
                           .arg(table.viewport()->width()));
        }
        for (const QString& word : title.split(' ')) {
            if (titleFont.horizontalAdvance(word) > header.sectionSize(column) - 6) {
                cut.append(title + " cuts its title");
            }
        }
        for (int row = table.rowAt(0); row >= 0 && table.rowViewportPosition(row) < table.viewport()->height(); ++row) {
            if (row >= table.model()->rowCount()) {
                break;
            }
            if (!ShowsWhole(table, table.model()->index(row, column))) {
                cut.append(title + " cuts " + table.model()->index(row, column).data().toString());
            }
        }
    }
    return cut;
}

/// The report tabs below a window 1280 pixels wide, with the program's look.
struct ReportArea {
    explicit ReportArea(const QFont& font) {
        window.setStyleSheet(InstrumentStyleSheet());
        tabs.SetReportFont(font);
        window.resize(905, 330);
        tabs.resize(window.size());
        window.show();
    }

    QWidget window;
    ReportTabs tabs{&window};
};

/// The program's font, and a larger one; Chinese titles take their glyphs from a Chinese font.
const QFont kReportFonts[] = {QFont("Arial", 10), QFont("Arial", 11), QFont("DejaVu Sans", 10)};

}  // namespace

TEST(DetailTables, ShowEveryColumnWholeInTheWidthOfTheScreen) {
    // The widest detail table, that of I3C: its packets, limits, values and verdicts, in English and in Chinese.
    const QString headers[] = {
        "Waveform No.|TimeStamp|Status|Address|Command|D0-D7|Limit Min|Limit Max|Min|Mean|Max|Count|Result",
        "波形编号|时间戳|状态|地址|命令|D0-D7|下限|上限|最小值|平均值|最大值|次数|结果"};
    for (const QFont& font : kReportFonts) {
        for (const QString& header : headers) {
            SCOPED_TRACE(qPrintable(font.family() + ' ' + header));
            ReportArea area(font);
            EvResultTables tables{area.tabs, EvResultTables::Edition::Original};
            EvReportCells cells{TextModel({"Name|Count|Result", "t<sub>LOW_OD</sub>|3|Pass"})};
            cells.details.push_back(
                {"t<sub>LOW_OD</sub>", TextModel({header,
                                                  "1|24.000 us|I3C START|7E|20|A4 34 78 8C|200.000 ns|---|278.278 "
                                                  "ns|278.303 ns|278.308 ns|7|Pass",
                                                  "1|42.240 us|RESTART|7E||01 23 45 67 89 AB CD EF A4|200.000 "
                                                  "ns|---|278.278 ns|278.303 ns|278.308 ns|7|Pass",
                                                  "2|88.340 us|RESTART|7E|01|0B|200.000 ns|---|---|---|---|---|---"})});
            tables.Add(cells);
            tables.ShowDetail(0);
            QCoreApplication::processEvents();
            EXPECT_THAT(CutColumns(*tables.Detail(0)), testing::IsEmpty());
        }
    }
}

TEST(OverviewTables, CutNoWordOfADescriptionInTheWidthOfTheScreen) {
    // The widest figures of a bus that also carries a legacy I2C device, beside its longest description, and after a
    // run that has gone on, with wider counts.
    const QString rows[][3] = {{"Name|Description|Limit Min|Limit Max|Min|Mean|Max|Standard Deviation|Count|Result",
                                "fSCL|SCL Clock Frequency when communicating with I2C Legacy Devices",
                                "tLOW|Hold Time for a (Repeated) START"},
                               {"名称|描述|下限|上限|最小值|平均值|最大值|标准差|次数|结果",
                                "fSCL|与传统 I2C 设备通信时的 SCL 时钟频率", "tLOW|(重复) START 保持时间"}};
    for (const QFont& font : kReportFonts) {
        for (const auto& [header, first, second] : rows) {
            SCOPED_TRACE(qPrintable(font.family() + ' ' + header));
            ReportArea area(font);
            EvResultTables tables{area.tabs, EvResultTables::Edition::Original};
            const auto add = [&](const QString& count) {
                tables.Add(EvReportCells{TextModel(
                    {header,
                     first + "|0.000 Hz|400.000 KHz|384.484 KHz|384.615 KHz|384.763 KHz|53.943 Hz|" + count + "|Pass",
                     second + "|600.000 ns|---|773.848 ns|774.608 ns|775.515 ns|400.816 ps|" + count + "|Fail"})});
            };
            // The names are symbols, drawn with their subscripts, narrower than as the plain texts measured here.
            const auto cut = [&] {
                QStringList cut = CutColumns(tables.Overview());
                return cut.filter(QRegularExpression("^(?!" + header.section('|', 0, 0) + " cuts)"));
            };
            add("329");
            QCoreApplication::processEvents();
            EXPECT_THAT(cut(), testing::IsEmpty());
            add("1234567");
            QCoreApplication::processEvents();
            EXPECT_THAT(cut(), testing::IsEmpty());
        }
    }
}

TEST(DetailTables, MakeRoomForTheWiderTextsOfLaterAcquisitions) {
    // The first acquisition measured nothing in this item; the next brings values and a longer packet.
    const QString header =
        "Waveform No.|TimeStamp|Status|Address|Command|D0-D7|Limit Min|Limit Max|Min|Mean|Max|Count|Result";
    ReportArea area(QFont("Arial", 10));
    EvResultTables tables{area.tabs, EvResultTables::Edition::Original};
    const auto add = [&](const QString& row) {
        EvReportCells cells{TextModel({"Name|Count|Result", "t<sub>LOW_OD</sub>|3|Pass"})};
        cells.details.push_back({"t<sub>LOW_OD</sub>", TextModel({header, row})});
        tables.Add(cells);
    };
    add("1|88.340 us|RESTART|7E|01|0B|200.000 ns|---|---|---|---|---|---");
    tables.ShowDetail(0);
    QCoreApplication::processEvents();
    add("2|142.240 ms|I3C START|7E|20|01 23 45 67 89 AB CD EF A4 01 23 45 67 89 AB CD EF A4|200.000 ns|---|278.278 "
        "ns|278.303 ns|278.308 ns|1207|Pass");
    QCoreApplication::processEvents();
    EXPECT_THAT(CutColumns(*tables.Detail(0)), testing::IsEmpty());
}

TEST(PowerSequenceTables, ShowEveryColumnOfTheTestDetailWholeInTheWidthOfTheScreen) {
    const QString headers[] = {
        "Timing Spec.|Description|Label Name A|Label Name B|Type|Min. Limit|Max. Limit|Value|Pass/Fail|Label A "
        "Rule|Label B Rule|Label A Pass Count|Label B Pass Count|Waveform Index",
        "时序规格|说明|标签名称 A|标签名称 B|类型|下限|上限|值|通过/失败|标签 A 规则|标签 B 规则|标签 A "
        "通过次数|标签 B 通过次数|波形索引"};
    const QStringList rows[] = {
        {"T1|1V8 follows 3V3|3V3|1V8|CH A Rise to CH B Rise|5 ms|20 ms|11.464 ms|Pass|50.0% (1.651 V)|50.0% (910 "
         "mV)|---|---|18",
         "T3|Reset is released last|VCORE|RESET_N|CH A Rise to CH B Rise|20 ms|50 ms|34.534 ms|Pass|90.0% (904 "
         "mV)|50.0% (1.663 V)|---|---|18",
         "V1|VCORE peak|VCORE||CH A V Max|950 mV|1.05 V|1.161 V|Fail|---|---|---|---|18"},
        {"T1|1V8 follows 3V3|3V3|1V8|CH A 上升至 CH B 上升|5 ms|20 ms|11.464 ms|通过|50.0% (1.651 V)|50.0% (910 "
         "mV)|---|---|18",
         "V1|VCORE peak|VCORE||CH A 最大电压|950 mV|1.05 V|1.161 V|失败|---|---|18 次|---|18"}};
    for (const QFont& font : kReportFonts) {
        for (int language = 0; language < 2; ++language) {
            SCOPED_TRACE(qPrintable(font.family() + ' ' + headers[language]));
            ReportArea area(font);
            PsResultTables tables{area.tabs};
            const auto checks = TextModel(QStringList{headers[language]} + rows[language]);
            tables.Show(PsResultTables::kTestDetail, *checks);
            QCoreApplication::processEvents();
            EXPECT_THAT(CutColumns(tables.Table(PsResultTables::kTestDetail)), testing::IsEmpty());
        }
    }
}
