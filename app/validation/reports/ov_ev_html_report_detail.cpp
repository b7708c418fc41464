#include "app/validation/reports/ov_ev_html_report_detail.h"

#include <set>

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>

#include "common/widgets/dialog_look.h"
#include "report/html/html_report_writer.h"

namespace {

constexpr QSize kInitialSize(611, 692);
constexpr int kFirstFilterColumn = 2;

const struct {
    int filter;
    const char* buttonName;
    const char* buttonText;
} kFilterColumns[] = {
    {EV_DETAIL_ITEM_SELECTION::kAllRows, "bnSelectAll", QT_TRANSLATE_NOOP("OvEVHtmlReport_Detail", "Select All")},
    {EV_DETAIL_ITEM_SELECTION::kPassingRows, "bnSelectPass", QT_TRANSLATE_NOOP("OvEVHtmlReport_Detail", "Select Pass")},
    {EV_DETAIL_ITEM_SELECTION::kFailingRows, "bnSelectFail", QT_TRANSLATE_NOOP("OvEVHtmlReport_Detail", "Select Fail")},
};

}  // namespace

bool WriteEvDetailHtmlReport(const EV_DETAIL_REPORT_OPTIONS& job) {
    HtmlReportWriter writer(job);
    writer.AddConfigTable(job.configuration);
    writer.BuildResultTables(job.summary, 0);
    for (int index = 0; index < job.sections.size(); ++index) {
        writer.AddEvDetailSection(index, job.sections[index]);
    }
    return writer.WriteDetailPage();
}

OvEVHtmlReport_Detail::OvEVHtmlReport_Detail(QWidget* parent)
    : ReportDialog("OvEVHtmlReport_Detail", tr("Save as Html"), "bnOKCancel", parent) {
    resize(kInitialSize);
    m_ckUserLogo->setObjectName("checkBox");
    m_btnLogoBrowse->setObjectName("pushButton");
    AddWaveformSelection();
    AddItemGrid();
    UpdateOkButton();
    connect(m_bnBrowse, &QPushButton::clicked, this, [this] {
        BrowseForPage(m_paths, ".");
        UpdateOkButton();
    });
    connect(m_buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
}

void OvEVHtmlReport_Detail::SetItems(const QStringList& names, int waveformCount) {
    m_waveformCount = waveformCount;
    for (const QString& name : names) {
        const int line = m_rows.size() + 1;
        const DetailItemRow row{new QCheckBox, new QButtonGroup(this)};
        const auto add = [&](QWidget* widget, int column) {
            m_grid->addWidget(widget, line, column, Qt::AlignCenter);
            connect(row.chosen, &QCheckBox::toggled, widget, &QWidget::setEnabled);
        };
        row.chosen->setChecked(true);
        row.chosen->setProperty("ItemIdx", m_rows.size());
        m_grid->addWidget(row.chosen, line, 0, Qt::AlignCenter);
        auto* label = new QLabel(EscapeKeepingSubscripts(name));
        label->setTextFormat(Qt::RichText);
        add(label, 1);
        for (int column = kFirstFilterColumn; const auto& choice : kFilterColumns) {
            row.filter->addButton(new QRadioButton, choice.filter);
            add(row.filter->button(choice.filter), column++);
        }
        row.filter->button(EV_DETAIL_ITEM_SELECTION::kAllRows)->setChecked(true);
        m_rows.append(row);
    }
    m_grid->setRowStretch(m_rows.size() + 1, 1);
}

void OvEVHtmlReport_Detail::GetSettings(EV_DETAIL_REPORT_OPTIONS& job) const {
    ReadForm(job);
    job.reportFolder = m_paths.reportFolder;
    job.pagePath = m_paths.pagePath;
    job.selectedItems = GetSelectedItems();
}

QList<EV_DETAIL_ITEM_SELECTION> OvEVHtmlReport_Detail::GetSelectedItems() const {
    QList<EV_DETAIL_ITEM_SELECTION> items;
    for (int index = 0; index < m_rows.size(); ++index) {
        if (m_rows[index].chosen->isChecked()) {
            items.append({index, m_rows[index].filter->checkedId()});
        }
    }
    return items;
}

bool OvEVHtmlReport_Detail::ParseWaveformSelection(const QString& text) {
    std::set<int> numbers;
    for (const QString& part : QString(text).remove(' ').split(',')) {
        const QStringList ends = part.split('-');
        bool firstOk = false;
        bool lastOk = false;
        const int first = ends.first().toInt(&firstOk);
        const int last = ends.last().toInt(&lastOk);
        if (ends.size() > 2 || !firstOk || !lastOk || (first <= last && (first < 1 || last > m_waveformCount))) {
            return false;
        }
        for (int number = first; number <= last; ++number) {
            numbers.insert(number);
        }
    }
    if (!numbers.empty()) {
        m_waveforms = {numbers.begin(), numbers.end()};
    }
    return !numbers.empty();
}

QString OvEVHtmlReport_Detail::AskForLogo() {
    return QFileDialog::getOpenFileName(this, tr("Load User Logo"), ".", tr("Image(*.jpg *.png)"));
}

void OvEVHtmlReport_Detail::AddWaveformSelection() {
    auto* edit = MakeNamed<QLineEdit>("edSelectWav");
    edit->setPlaceholderText(tr("Enter Numbers 1,2-5,6"));
    edit->setInputMethodHints(Qt::ImhPreferNumbers);
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins({});
    layout->addWidget(MakeNamed<QLabel>("lbSelectWaveform", tr("Select Waveform: ")));
    layout->addWidget(edit);
    AddSection(row);
    connect(edit, &QLineEdit::textEdited, this, [this, edit](const QString& text) {
        m_selectionValid = ParseWaveformSelection(text);
        edit->setStyleSheet(m_selectionValid ? "color: rgb(0, 0, 0);" : kInvalidTextStyle);
        UpdateOkButton();
    });
}

void OvEVHtmlReport_Detail::AddItemGrid() {
    auto* area = MakeNamed<QScrollArea>("RangeArea");
    area->setWidgetResizable(true);
    area->setWidget(new QWidget);
    AddSection(area, 2);
    m_grid = MakeNamed<QGridLayout>("ItemgridLayout", area->widget());
    m_grid->addWidget(new QLabel(tr("Select")), 0, 0);
    m_grid->addWidget(MakeNamed<QLabel>("lbDetailItems", tr("Name")), 0, 1, Qt::AlignCenter);
    m_grid->setColumnStretch(1, 1);
    for (int column = kFirstFilterColumn; const auto& choice : kFilterColumns) {
        auto* button = MakeNamed<QPushButton>(choice.buttonName, tr(choice.buttonText));
        button->setAutoDefault(false);
        m_grid->addWidget(button, 0, column++);
        connect(button, &QPushButton::clicked, this, [this, filter = choice.filter] {
            for (const DetailItemRow& row : qAsConst(m_rows)) {
                row.filter->button(filter)->setChecked(true);
            }
        });
    }
}

void OvEVHtmlReport_Detail::UpdateOkButton() {
    m_buttons->button(QDialogButtonBox::Ok)->setEnabled(m_selectionValid && !m_paths.pagePath.isEmpty());
}
