#include "app/validation/results/ev_result_tables.h"

#include <algorithm>
#include <vector>

#include <QElapsedTimer>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionHeader>
#include <QTabBar>
#include <QTextDocument>
#include <QTextLayout>
#include <QTimer>
#include <QtMath>

#include "app/subwindow/report_tabs.h"
#include "app/validation/results/column_fit.h"
#include "common/io/compressed_data_stream.h"
#include "common/text/markup_text.h"

namespace {

constexpr int kOverviewReportId = 4;
constexpr int kDetailReportId = 5;
constexpr int kDescriptionColumn = 1;
constexpr int kFirstValueColumn = 2;
constexpr int kMeasuredRows = 60;
constexpr int kColumnPadding = 4;
constexpr int kMinDetailBytes = 8;
constexpr char kFailedTitleColor[] = "#ff8f8f";

QPixmap PartialMarker() {
    constexpr int kSize = 14;
    QPixmap marker(kSize, kSize);
    marker.fill(Qt::transparent);
    QPainter painter(&marker);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QColor(150, 0, 0));
    painter.setBrush(QColor(220, 0, 0));
    painter.drawPolygon(QPolygon({{kSize / 2, 1}, {kSize - 1, kSize - 2}, {1, kSize - 2}}));
    return marker;
}

/// The width of the longest part of a text that its script lets no line break into, such as a word of Latin letters or
/// one Chinese character: laid out as narrow as can be, each of its lines is one such part.
int WidestUnbrokenPart(const QString& text, const QFont& font) {
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    qreal widest = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(1);
        widest = std::max(widest, line.naturalTextWidth());
    }
    layout.endLayout();
    return qCeil(widest);
}

/// The width of a column's first rows at their narrowest, as a cell lays out its text: inside a margin on either side.
int NarrowestText(const QTableView& table, int column) {
    const int margin = 2 * (table.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &table) + 1);
    int widest = 0;
    for (int row = 0; row < std::min(table.model()->rowCount(), kMeasuredRows); ++row) {
        widest =
            std::max(widest, WidestUnbrokenPart(table.model()->index(row, column).data().toString(), table.font()));
    }
    return widest + margin + kColumnPadding;
}

/// The overview's columns in the width of its view: the figures take what they need, and the description the rest.
/// Where the rest is narrower than the description's longest word, the figures wrap at their blanks first, the widest
/// first, so that no word of a description is cut. Fitted again as the view changes width and as rows grow.
class OverviewFit : public QObject {
public:
    explicit OverviewFit(QTableView& table) : QObject(&table), m_table(table) {
        setObjectName("overviewFit");
        table.viewport()->installEventFilter(this);
    }

    void Refit() {
        const QAbstractItemModel* model = m_table.model();
        const auto* header = static_cast<const WrappingHeader*>(m_table.horizontalHeader());
        if (!model || model->columnCount() <= kDescriptionColumn) {
            return;
        }
        const int columns = model->columnCount();
        m_whole.resize(columns, 0);
        std::vector<int> narrowest(columns, 0);
        for (int column = 0; column < columns; ++column) {
            if (column != kDescriptionColumn) {
                const int contents = static_cast<QAbstractItemView&>(m_table).sizeHintForColumn(column);
                // Counts grow and values appear where there were none, but a column does not narrow meanwhile.
                m_whole[column] =
                    std::max(m_whole[column], std::max(contents, header->NarrowestWidth(column)) + kColumnPadding);
                narrowest[column] =
                    std::min(m_whole[column], std::max(header->NarrowestWidth(column), NarrowestText(m_table, column)));
            }
        }
        const int room = m_table.viewport()->width() - NarrowestText(m_table, kDescriptionColumn);
        const std::vector<int> widths = SharedWidths(m_whole, narrowest, room);
        for (int column = 0; column < columns; ++column) {
            if (column != kDescriptionColumn) {
                m_table.setColumnWidth(column, widths[column]);
            }
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Resize && watched == m_table.viewport()) {
            Refit();
        }
        return false;
    }

private:
    QTableView& m_table;
    std::vector<int> m_whole;  ///< each figure's width on one line
};

/// The overview on the screen, the verdict in its last column in view. Titles and descriptions wrap rather than end in
/// dots.
void FitOverview(QTableView& table) {
    auto* header = new WrappingHeader(&table);
    table.setHorizontalHeader(header);
    header->setHighlightSections(false);
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    header->setFont(table.font());
    if (kDescriptionColumn < header->count()) {
        header->setSectionResizeMode(kDescriptionColumn, QHeaderView::Stretch);
    }
    table.setWordWrap(true);
    table.setTextElideMode(Qt::ElideNone);
    table.verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    auto* fit = table.findChild<OverviewFit*>("overviewFit", Qt::FindDirectChildrenOnly);
    (fit ? fit : new OverviewFit(table))->Refit();
}

/// For a run that has gone on: counts grow, and values appear where there were none.
void WidenColumns(QTableView& table) {
    if (auto* fit = table.findChild<OverviewFit*>("overviewFit", Qt::FindDirectChildrenOnly)) {
        fit->Refit();
    }
}

/// A detail tab's title, a symbol with a subscript. The text layout measures a line by the baseline of its main
/// text, but a subscript is drawn lower, so that its underscores and descenders would fall outside the label, which
/// clips its text to its own height. The label is as tall as what it draws.
class SymbolLabel : public QLabel {
public:
    explicit SymbolLabel(const QString& text) : QLabel(text) {
        setTextFormat(Qt::RichText);
        // The rows below the text are then those the subscript needs, and inside the clip.
        setAlignment(Qt::AlignLeft | Qt::AlignTop);
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

    QSize sizeHint() const override { return QLabel::sizeHint() + QSize(0, RowsBelowText()); }
    QSize minimumSizeHint() const override { return QLabel::minimumSizeHint() + QSize(0, RowsBelowText()); }

private:
    /// How far the drawn text reaches below the height that the layout gives it, in pixels.
    int RowsBelowText() const {
        QTextDocument document;
        document.setDefaultFont(font());
        document.setDocumentMargin(0);
        document.setHtml(text());
        const QSize measured = document.size().toSize();
        // Room for a drop of up to the whole height, far more than any subscript needs.
        QImage drawn(measured.width() + 1, 2 * measured.height() + 1, QImage::Format_ARGB32_Premultiplied);
        drawn.fill(Qt::transparent);
        QPainter painter(&drawn);
        document.drawContents(&painter);
        painter.end();
        for (int row = drawn.height() - 1; row >= measured.height(); --row) {
            const auto* pixels = reinterpret_cast<const QRgb*>(drawn.constScanLine(row));
            if (std::any_of(pixels, pixels + drawn.width(), [](QRgb pixel) { return qAlpha(pixel) != 0; })) {
                return row + 1 - measured.height();
            }
        }
        return 0;
    }
};

void CopyTable(const OvRichTextTable& from, OvRichTextTable& to) {
    to.UpdateResultModel(&from.Cells(), OvRichTextTable::kNoColumn);
    to.ClearExclusionVisuals();
    for (int column = 0; column < from.Cells().columnCount(); ++column) {
        to.setColumnWidth(column, from.columnWidth(column));
    }
}

}  // namespace

void PrepareResultTable(OvRichTextTable& table, ReportTabs& tabs) {
    table.hide();
    ReportTabs::PrepareTable(&table);
    table.setSelectionMode(QAbstractItemView::SingleSelection);
    table.horizontalHeader()->setResizeContentsPrecision(kMeasuredRows);
    table.horizontalHeader()->setStretchLastSection(true);
    tabs.ApplyFont(&table);
}

std::optional<EvReportCells> EvReportCells::FromBytes(const QByteArray& bytes) {
    BoundedReader reader(bytes);
    EvReportCells report{OvRichTextTable::ModelFromBytes(reader.ReadByteArray())};
    for (int left = reader.ReadCount(kMinDetailBytes); left > 0; --left) {
        Detail detail{reader.ReadString(), OvRichTextTable::ModelFromBytes(reader.ReadByteArray())};
        if (!detail.cells) {
            return std::nullopt;
        }
        report.details.push_back(std::move(detail));
    }
    return reader.Ok() && report.overview ? std::optional(std::move(report)) : std::nullopt;
}

EvResultTables::EvResultTables(ReportTabs& tabs, Edition edition)
    : m_tabs(tabs),
      m_edition(edition),
      m_overview(MakeTable(true, kOverviewReportId)),
      m_details(new QTabWidget(&tabs)) {
    const QString suffix = edition == Edition::Modified ? "Modified" : "";
    m_overview->setObjectName("EVOverview" + suffix);
    m_overview->setToolTip(tr("Double-click an item for its details."));
    connect(m_overview, &QTableView::doubleClicked, m_overview, &OvRichTextTable::on_Label_doubleClicked);
    connect(m_overview, &OvRichTextTable::sig_DetailReportTab, this, &EvResultTables::ShowDetail);

    m_details->setObjectName("EVDetail" + suffix);
    m_details->setProperty("role", "resultPages");
    m_details->setDocumentMode(true);
    m_details->tabBar()->setExpanding(false);
    m_details->tabBar()->setFocusPolicy(Qt::NoFocus);
    m_details->hide();
}

OvRichTextTable* EvResultTables::MakeTable(bool richText, int reportId) const {
    auto* table = new OvRichTextTable(m_tabs.font(), richText, reportId, &m_tabs);
    PrepareResultTable(*table, m_tabs);
    return table;
}

OvRichTextTable& EvResultTables::AddDetailTable(const QString& title) {
    const int index = DetailCount();
    OvRichTextTable* table = MakeTable(false, kDetailReportId);
    if (index > 0) {
        table->Cells().ShareTexts(Detail(0)->Cells());
    }
    table->setObjectName(m_details->objectName() + '-' + QString::number(index));
    m_titles.append(title);
    m_details->addTab(table, {});
    auto* label = new SymbolLabel(EscapeKeepingSubscripts(title));
    label->setParent(m_details->tabBar());
    label->adjustSize();
    m_details->tabBar()->setTabButton(index, QTabBar::LeftSide, label);
    m_details->setTabToolTip(index, CellText(m_overview->Cells(), index, 1).toHtmlEscaped());

    connect(table, &QTableView::clicked, this,
            [=, this](const QModelIndex& cell) { emit rowClicked(KeyOf(index, cell.row())); });
    connect(table, &QTableView::doubleClicked, this,
            [=, this](const QModelIndex& cell) { emit rowDoubleClicked(KeyOf(index, cell.row())); });
    if (m_edition == Edition::Original) {
        table->setSelectionMode(QAbstractItemView::ExtendedSelection);
        table->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(table, &QWidget::customContextMenuRequested, this,
                [=, this](const QPoint& point) { OfferMarks(index, point); });
    }
    return *table;
}

struct EvResultTables::Filling {
    std::shared_ptr<const EvReportCells> cells;
    /// Of each detail table that takes rows: the table and its source, with the first row not yet added.
    std::vector<OvRichTextTable::RowsFrom> copies;
    /// Of each copy: whether its table was empty, and its rows before.
    std::vector<bool> fresh;
    std::vector<int> firstRows;
    /// The copies before this one have had their columns fitted, as far as they need.
    size_t fitted = 0;
    std::function<void()> done;
    EvReportSlices slices;
    bool begun = false;  ///< whether a first slice of every table is in
    bool busy = false;   ///< while slices are being added in a turn of the event loop

    /// Whether every row is in and every new table fitted.
    bool Done() const;
};

EvResultTables::~EvResultTables() = default;

void EvResultTables::Add(const EvReportCells& cells) {
    Complete();
    // Not owned: it is added at once, whole.
    const std::unique_ptr<Filling> filling =
        BeginAdding(std::shared_ptr<const EvReportCells>(&cells, [](const EvReportCells*) {}));
    if (filling) {
        AddSlice(*filling, SIZE_MAX);
        while (FitNext(*filling)) {
        }
        EndAdding(*filling);
    }
}

void EvResultTables::AddInSlices(std::shared_ptr<const EvReportCells> cells, std::function<void()> done,
                                 EvReportSlices slices) {
    Complete();
    m_filling = BeginAdding(std::move(cells));
    if (!m_filling) {
        QTimer::singleShot(0, this, std::move(done));
        return;
    }
    m_filling->done = std::move(done);
    m_filling->slices = slices;
    QTimer::singleShot(0, this, &EvResultTables::AddSlicesForAWhile);
}

std::unique_ptr<EvResultTables::Filling> EvResultTables::BeginAdding(std::shared_ptr<const EvReportCells> cells) {
    // The report of a project saved before any acquisition has no columns yet, and nothing to show.
    if (cells->overview->columnCount() == 0) {
        return nullptr;
    }
    if (const QAbstractItemModel& overview = *cells->overview; m_overview->Cells().columnCount() == 0) {
        m_overview->SetResultModel(overview, overview.columnCount() - 1, false);
        FitOverview(*m_overview);
    } else {
        m_overview->SetOverviewModel(overview);
        WidenColumns(*m_overview);
    }
    auto filling = std::make_unique<Filling>();
    for (int item = 0; item < std::ssize(cells->details); ++item) {
        const auto& [title, rows] = cells->details[item];
        OvRichTextTable& table = item < m_titles.size() ? *DetailTable(item) : AddDetailTable(title);
        if (rows) {
            const bool fresh = table.Cells().rowCount() == 0;
            filling->copies.push_back({.table = &table, .source = rows.get(), .fresh = fresh});
            filling->fresh.push_back(fresh);
            filling->firstRows.push_back(table.Cells().rowCount());
        }
    }
    filling->cells = std::move(cells);
    return filling;
}

void EvResultTables::AddSlice(Filling& filling, size_t cells) {
    std::vector<OvRichTextTable::RowsFrom> slice;
    size_t rowCells = 0;
    for (const OvRichTextTable::RowsFrom& copy : filling.copies) {
        if (!filling.begun || copy.firstRow < copy.source->rowCount()) {
            slice.push_back(copy);
            rowCells += static_cast<size_t>(std::max(copy.source->columnCount(), 1));
        }
    }
    // As many rows of each table, so that the tables fill alike; at first, as many as a fit of the columns measures.
    const auto rows = static_cast<int>(
        std::clamp<size_t>(cells / std::max<size_t>(rowCells, 1), filling.begun ? 1 : kMeasuredRows, INT32_MAX));
    for (OvRichTextTable::RowsFrom& each : slice) {
        each.rowCount = rows;
    }
    OvRichTextTable::CopyRowsOfTables(slice);
    for (OvRichTextTable::RowsFrom& copy : filling.copies) {
        if (!filling.begun || copy.firstRow < copy.source->rowCount()) {
            copy.firstRow = static_cast<int>(std::min<int64_t>(int64_t{copy.firstRow} + rows, copy.source->rowCount()));
            copy.fresh = false;
        }
    }
    filling.begun = true;
}

bool EvResultTables::FitNext(Filling& filling) {
    if (!filling.begun) {
        return false;
    }
    for (; filling.fitted < filling.copies.size(); ++filling.fitted) {
        if (filling.fresh[filling.fitted]) {
            FitColumnsToView(*filling.copies[filling.fitted++].table);
            return true;
        }
    }
    return false;
}

void EvResultTables::EndAdding(const Filling& filling) {
    for (size_t copy = 0; copy < filling.copies.size(); ++copy) {
        if (!filling.fresh[copy]) {
            // A later acquisition may bring wider texts than the first one showed.
            FitColumnsToRows(*filling.copies[copy].table, filling.firstRows[copy]);
        }
    }
    ShowReports();
}

namespace {

bool Filled(const std::vector<OvRichTextTable::RowsFrom>& copies) {
    return std::ranges::all_of(copies, [](const auto& copy) { return copy.firstRow >= copy.source->rowCount(); });
}

}  // namespace

bool EvResultTables::Filling::Done() const {
    return begun && fitted >= copies.size() && Filled(copies);
}

namespace {}  // namespace

void EvResultTables::AddSlicesForAWhile() {
    if (!m_filling) {
        return;
    }
    QElapsedTimer turn;
    turn.start();
    // The new tables' columns are fitted one at a time once their first rows are in, before the rest come. Whoever the
    // views call meanwhile finds the fill busy, and leaves it to go on here.
    m_filling->busy = true;
    do {
        if (!FitNext(*m_filling)) {
            AddSlice(*m_filling, m_filling->slices.cells);
        }
    } while (!m_filling->Done() && turn.elapsed() < m_filling->slices.milliseconds);
    m_filling->busy = false;
    if (!m_filling->Done()) {
        QTimer::singleShot(0, this, &EvResultTables::AddSlicesForAWhile);
        return;
    }
    const std::unique_ptr<Filling> filling = std::move(m_filling);
    EndAdding(*filling);
    if (filling->done) {
        filling->done();
    }
}

void EvResultTables::Complete() const {
    if (!m_filling || m_filling->busy) {
        return;
    }
    auto& tables = const_cast<EvResultTables&>(*this);
    std::unique_ptr<Filling> filling = std::move(tables.m_filling);
    if (!filling->begun || !Filled(filling->copies)) {
        tables.AddSlice(*filling, SIZE_MAX);
    }
    while (tables.FitNext(*filling)) {
    }
    tables.EndAdding(*filling);
    if (filling->done) {
        QTimer::singleShot(0, &tables, std::move(filling->done));
    }
}

void EvResultTables::CopyFrom(const EvResultTables& original) {
    Clear();
    CopyTable(original.Overview(), *m_overview);
    for (int item = 0; item < original.DetailCount(); ++item) {
        OvRichTextTable& copy = AddDetailTable(original.DetailTitle(item));
        CopyTable(*original.Detail(item), copy);
        FitColumnsToView(copy);
    }
    ShowReports();
}

void EvResultTables::Clear() {
    // A fill under way is dropped: it was of the results that go now.
    if (const std::unique_ptr<Filling> filling = std::move(m_filling); filling && filling->done) {
        QTimer::singleShot(0, this, std::move(filling->done));
    }
    m_tabs.RemoveReport(m_details);
    m_tabs.RemoveReport(m_overview);
    m_overview->Clear();
    m_titles.clear();
    while (m_details->count() > 0) {
        // A table may be the sender of the signal that has led here.
        QWidget* table = m_details->widget(m_details->count() - 1);
        m_details->removeTab(m_details->count() - 1);
        table->setObjectName({});
        table->deleteLater();
    }
}

void EvResultTables::ShowReports() {
    ShowTitles();
    if (m_overview->Cells().rowCount() == 0) {
        return;
    }
    const bool appearing = m_tabs.indexOf(m_overview) < 0;
    const bool original = m_edition == Edition::Original;
    m_tabs.ShowReport(m_overview, original ? tr("Overview") : tr("Overview[Modified]"), m_overview);
    m_tabs.ShowReport(m_details, original ? tr("Detail") : tr("Detail[Modified]"), nullptr);
    if (appearing) {
        ShowOverview();
    }
}

void EvResultTables::ShowTitles() {
    const int resultColumn = m_overview->Cells().columnCount() - 1;
    for (int item = 0; item < DetailCount(); ++item) {
        const QString title = EscapeKeepingSubscripts(m_titles[item]);
        const bool failed = VerdictOf(CellText(m_overview->Cells(), item, resultColumn)) == Verdict::Fail;
        static_cast<QLabel*>(m_details->tabBar()->tabButton(item, QTabBar::LeftSide))
            ->setText(failed ? QStringLiteral("<font color=\"%1\">%2</font>").arg(kFailedTitleColor, title) : title);
    }
}

QByteArray EvResultTables::SaveToBytes() const {
    Complete();
    QByteArray bytes;
    CompressedDataStream stream(&bytes, QIODevice::WriteOnly);
    const QByteArray overview = m_overview->SaveToBytes();
    bool whole = !overview.isEmpty();
    stream.WriteByteArray(overview).WriteInt32(DetailCount());
    for (int item = 0; item < DetailCount() && whole; ++item) {
        const QByteArray detail = Detail(item)->SaveToBytes();
        whole = !detail.isEmpty();
        stream.WriteString(m_titles[item]).WriteByteArray(detail);
    }
    return whole && stream.Ok() ? bytes : QByteArray();
}

OvRichTextTable* EvResultTables::Detail(int table) const {
    Complete();
    return DetailTable(table);
}

OvRichTextTable* EvResultTables::DetailTable(int table) const {
    return static_cast<OvRichTextTable*>(m_details->widget(table));
}

int EvResultTables::CurrentDetail() const {
    return m_details->currentIndex();
}

DetailKey EvResultTables::KeyOf(int table, int row) const {
    const EVRowValue value = Detail(table) ? Detail(table)->RowValue(row) : EVRowValue();
    return {table, value.waveform, value.occurrence};
}

int EvResultTables::FindRow(const DetailKey& key) const {
    return Detail(key.table) ? Detail(key.table)->FindRow(key.waveform, key.occurrence) : -1;
}

int EvResultTables::InstanceCount(const DetailKey& key) const {
    const int row = FindRow(key);
    return row < 0 ? 0 : Detail(key.table)->RowColumnValue(row);
}

int EvResultTables::WaveformCount() const {
    QSet<int> waveforms;
    for (int item = 0; item < DetailCount(); ++item) {
        const OvRichTextTable& table = *Detail(item);
        for (int row = 0; row < table.Cells().rowCount(); ++row) {
            const int stored = table.RowWaveform(row);
            const int waveform = stored >= 1 ? stored : CellText(table.Cells(), row, 0).section('-', 0, 0).toInt();
            if (waveform >= 1) {
                waveforms.insert(waveform);
            }
        }
    }
    return waveforms.size();
}

bool EvResultTables::IsCurrent() const {
    return m_tabs.currentWidget() == m_overview || m_tabs.currentWidget() == m_details;
}

void EvResultTables::ShowOverview() {
    m_tabs.setCurrentWidget(m_overview);
}

void EvResultTables::ShowDetail(int table) {
    if (Detail(table)) {
        m_tabs.setCurrentWidget(m_details);
        m_details->setCurrentIndex(table);
    }
}

void EvResultTables::ShowRow(const DetailKey& key) {
    if (const int row = FindRow(key); row >= 0) {
        ShowDetail(key.table);
        Detail(key.table)->setCurrentIndex(Detail(key.table)->Cells().index(row, 0));
    }
}

void EvResultTables::MarkRow(const DetailKey& key, RowExclusion exclusion) {
    const int row = FindRow(key);
    if (row < 0) {
        return;
    }
    ResultCellModel& cells = Detail(key.table)->Cells();
    const bool excluded = exclusion == RowExclusion::Full;
    QFont font = Detail(key.table)->font();
    font.setStrikeOut(excluded);
    for (int column = 0; column < cells.columnCount(); ++column) {
        cells.setData(cells.index(row, column), excluded ? font : QVariant(), Qt::FontRole);
        if (column < cells.columnCount() - 1) {
            cells.setData(cells.index(row, column),
                          QBrush(excluded ? QColor(OvRichTextTable::kExcludedText) : Qt::black), Qt::ForegroundRole);
        }
    }
    cells.setData(cells.index(row, 0), exclusion == RowExclusion::Partial ? PartialMarker() : QVariant(),
                  Qt::DecorationRole);
}

void EvResultTables::Restyle() {
    m_overview->RestyleAllRows();
    for (int item = 0; item < DetailCount(); ++item) {
        Detail(item)->RestyleAllRows();
    }
    ShowTitles();
}

void EvResultTables::OfferMarks(int table, const QPoint& point) {
    QList<DetailKey> rows;
    for (const QModelIndex& cell : Detail(table)->selectionModel()->selectedRows()) {
        rows.append(KeyOf(table, cell.row()));
    }
    if (rows.isEmpty()) {
        return;
    }
    QMenu menu(m_details);
    menu.addAction(tr("Show Values..."), [&] { emit rowDoubleClicked(rows.first()); })->setEnabled(rows.size() == 1);
    menu.addSeparator();
    menu.addAction(tr("Mark to exclude"), [&] { emit bulkMarkRequested(rows, true); });
    menu.addAction(tr("Unmark"), [&] { emit bulkMarkRequested(rows, false); });
    menu.exec(Detail(table)->viewport()->mapToGlobal(point));
}
