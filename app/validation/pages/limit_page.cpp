#include "app/validation/pages/limit_page.h"

#include <QCheckBox>
#include <QPushButton>
#include <QScrollArea>

#include "app/validation/pages/form_rows.h"
#include "app/validation/pages/limit_section.h"

namespace {

void UseStoredLimits(EvSpecRows& rows, const LimitBlock& stored) {
    for (int group = 0; group < std::ssize(rows); ++group) {
        for (int index = 0; index < rows[group].size(); ++index) {
            EVSpecRow& row = rows[group][index];
            const EvLimit limit = stored.Get(group, index);
            row.enabled = limit.enabled;
            row.SetTexts(limit.hasMin ? FormatEvLimitValue(limit.min, row.valueKind) : kNoLimitText,
                         limit.hasMax ? FormatEvLimitValue(limit.max, row.valueKind) : kNoLimitText);
        }
    }
}

// A text that cannot be read, which only an unchecked row or a locked table can hold, leaves what was stored.
EvLimit LimitOf(const EVTable& table, int row, const EvLimit& stored) {
    EvLimit limit = stored;
    limit.enabled = table.IsChecked(row);
    bool none = false;
    if (table.IsMinValid(row)) {
        limit.min = table.GetMin(row, &none);
        limit.hasMin = !none;
    }
    if (table.IsMaxValid(row)) {
        limit.max = table.GetMax(row, &none);
        limit.hasMax = !none;
    }
    return limit;
}

}  // namespace

LimitPage::LimitPage(VirtualEVStruct* model, LimitPageTraits traits, QWidget* parent)
    : VirtualEVSettings_EV(model, parent),
      m_traits(std::move(traits)),
      m_overwriteBar(MakeOverwriteBar()),
      m_customEnable(Named<QCheckBox>("ckCustomEnable", tr("Customized EV Parameter:"))) {
    auto* column = new QVBoxLayout(this);
    column->addWidget(m_overwriteBar);
    connect(m_overwriteBar->findChild<QPushButton*>("btnOverwrite"), &QPushButton::clicked, this,
            &LimitPage::on_btnOverwrite_clicked);
    connect(m_overwriteBar->findChild<QPushButton*>("btnCancel"), &QPushButton::clicked, this,
            &LimitPage::on_btnCancel_clicked);
    column->addLayout(MakeRow({m_customEnable}));
    column->addWidget(MakeTableArea(), 1);
    connect(m_customEnable, &QCheckBox::toggled, this, &LimitPage::on_ckCustomEnable_clicked);
    on_ckCustomEnable_clicked(false);
}

void LimitPage::saveToModel(VirtualEVStruct* model) {
    LimitBlock stored = model->Limits();
    struct Update {
        int group;
        int row;
        EvLimit limit;
    };
    // Read before the masks are cleared, which hold the stored check marks and missing limits.
    std::vector<Update> updates;
    for (const Listing& listing : std::as_const(m_listings)) {
        const QList<uint16_t> listed = listing.table->GetRowIndexList();
        const int rowCount =
            listing.rowCount >= 0 ? listing.rowCount : stored.RowCount(listing.group) - listing.firstRow;
        for (uint16_t index = 0; index < rowCount; ++index) {
            const int row = listing.firstRow + index;
            if (const int tableRow = listed.indexOf(index); tableRow >= 0) {
                updates.push_back(
                    {listing.group, row, LimitOf(*listing.table, tableRow, stored.Get(listing.group, row))});
            } else if (m_traits.unlisted == LimitPageTraits::Unlisted::NoLimits) {
                updates.push_back({listing.group, row, {}});
            }
        }
    }
    stored.SetCustom(m_customEnable->isChecked());
    stored.ClearMasks();
    for (const Update& update : updates) {
        stored.Set(update.group, update.row, update.limit);
    }
}

void LimitPage::loadFromModel(VirtualEVStruct* model) {
    m_model = model;
    EvSpecRows rows = defaultRows(*model);
    const bool showsStored = !ShowsDefaults(*model);
    if (showsStored) {
        UseStoredLimits(rows, model->Limits());
    }
    m_overwriteBar->setVisible(showsStored && model->changed);
    m_customEnable->setChecked(model->Limits().IsCustom());
    for (int section = 0; section < m_sections.size(); ++section) {
        const bool shown = ShowsSection(section, *model);
        if (!shown) {
            m_sections[section]->Fold();
        }
        m_sections[section]->setVisible(shown);
        if (section < m_linesAfter.size()) {
            m_linesAfter[section]->setVisible(shown);
        }
    }
    ShowRows(rows);
}

void LimitPage::setPageDefaults() {
    if (m_traits.defaultHidesBar) {
        m_overwriteBar->hide();
    }
    const EvSpecRows rows = defaultRows(*m_model);
    for (const Listing& listing : std::as_const(m_listings)) {
        const QList<uint16_t> listed = listing.table->GetRowIndexList();
        for (int row = 0; row < listed.size(); ++row) {
            const EVSpecRow& standard = rows[listing.group][listing.firstRow + listed[row]];
            listing.table->SetMinText(row, standard.minText);
            listing.table->SetMaxText(row, standard.maxText);
        }
    }
}

int LimitPage::ErrorCount() const {
    int count = 0;
    for (const Listing& listing : m_listings) {
        count += listing.section->isHidden() || !listing.table->isEnabled() ? 0 : listing.table->ErrorTotal();
    }
    return count;
}

EVTable& LimitPage::TableOf(int group) const {
    return *std::ranges::find(m_listings, group, &Listing::group)->table;
}

bool LimitPage::IsCustom() const {
    return m_customEnable->isChecked();
}

QList<LimitPageTraits::Section> LimitPage::UsualSections() {
    return {{tr("Frequency"), "Freq", EvGroup::Frequency},
            {tr("Time"), "Time", EvGroup::Timing},
            {tr("Voltage"), "Volt", EvGroup::Voltage}};
}

QWidget* LimitPage::MakeTableArea() {
    auto* contents = Named<QWidget>("scrollAreaWidgetContents");
    auto* column = new QVBoxLayout(contents);
    for (const LimitPageTraits::Section& traits : m_traits.sections) {
        if (!m_sections.isEmpty()) {
            auto* line = new QFrame;
            line->setFrameStyle(int(QFrame::HLine) | QFrame::Sunken);
            column->addWidget(line);
            m_linesAfter.append(line);
        }
        auto* section = new LimitSection(traits.title, traits.nameSuffix, traits.secondGroup >= 0);
        m_listings.append({section, &section->Table(), traits.group, traits.firstRow, traits.rowCount});
        if (traits.secondGroup >= 0) {
            m_listings.append({section, &section->Table(1), traits.secondGroup, 0, -1});
        }
        for (int table = 0; table < section->TableCount(); ++table) {
            connect(&section->Table(table), &EVTable::sig_TableError_Changed, this,
                    [this] { emit sig_Valid(ErrorCount()); });
        }
        column->addWidget(section);
        m_sections.append(section);
    }
    column->addStretch(1);

    auto* area = Named<QScrollArea>("TableArea");
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setWidgetResizable(true);
    area->setWidget(contents);
    return area;
}

void LimitPage::ShowRows(const EvSpecRows& rows) {
    const QStringList headers = {tr("Name"), tr("Description"), tr("Min"), tr("Max")};
    for (const Listing& listing : std::as_const(m_listings)) {
        listing.table->SetTable(headers, rows[listing.group].mid(listing.firstRow, listing.rowCount), listing.group);
    }
    for (LimitSection* section : std::as_const(m_sections)) {
        section->NumberRows();
    }
}

void LimitPage::on_ckCustomEnable_clicked(bool checked) {
    for (LimitSection* section : std::as_const(m_sections)) {
        section->SetEditable(checked);
    }
    emit sig_Valid(ErrorCount());
}

// Nothing is stored yet, so the model's flag stays: the question returns with the old limits.
void LimitPage::on_btnOverwrite_clicked() {
    m_overwriteBar->hide();
    ShowRows(defaultRows(*m_model));
}

void LimitPage::on_btnCancel_clicked() {
    m_overwriteBar->hide();
    m_model->ClearChangeFlags();
}
