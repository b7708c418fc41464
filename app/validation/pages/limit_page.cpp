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

EvLimit LimitOf(const EVTable& table, int row) {
    bool noMin = false;
    bool noMax = false;
    const int64_t min = table.GetMin(row, &noMin);
    const int64_t max = table.GetMax(row, &noMax);
    return {table.IsChecked(row), !noMin, !noMax, min, max};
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
    stored.SetCustom(m_customEnable->isChecked());
    stored.ClearMasks();
    for (int section = 0; section < m_sections.size(); ++section) {
        const LimitPageTraits::Section& traits = m_traits.sections[section];
        const EVTable& table = m_sections[section]->Table();
        const QList<uint16_t> listed = table.GetRowIndexList();
        const int rowCount = traits.rowCount >= 0 ? traits.rowCount : stored.RowCount(traits.group) - traits.firstRow;
        for (uint16_t index = 0; index < rowCount; ++index) {
            if (const int row = listed.indexOf(index); row >= 0) {
                stored.Set(traits.group, traits.firstRow + index, LimitOf(table, row));
            } else if (m_traits.unlisted == LimitPageTraits::Unlisted::NoLimits) {
                stored.Set(traits.group, traits.firstRow + index, {});
            }
        }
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
    for (int section = 0; section < m_sections.size(); ++section) {
        EVTable& table = m_sections[section]->Table();
        const QList<uint16_t> listed = table.GetRowIndexList();
        const LimitPageTraits::Section& traits = m_traits.sections[section];
        for (int row = 0; row < listed.size(); ++row) {
            const EVSpecRow& standard = rows[traits.group][traits.firstRow + listed[row]];
            table.SetMinText(row, standard.minText);
            table.SetMaxText(row, standard.maxText);
        }
    }
}

int LimitPage::ErrorCount() const {
    int count = 0;
    for (const LimitSection* section : m_sections) {
        count += section->isHidden() ? 0 : section->Table().ErrorTotal();
    }
    return count;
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
        auto* section = new LimitSection(traits.title, traits.nameSuffix);
        connect(&section->Table(), &EVTable::sig_TableError_Changed, this, [this] { emit sig_Valid(ErrorCount()); });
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
    for (int section = 0; section < m_sections.size(); ++section) {
        const LimitPageTraits::Section& traits = m_traits.sections[section];
        m_sections[section]->Table().SetTable(headers, rows[traits.group].mid(traits.firstRow, traits.rowCount),
                                              traits.group);
    }
}

void LimitPage::on_ckCustomEnable_clicked(bool checked) {
    for (LimitSection* section : std::as_const(m_sections)) {
        section->SetEditable(checked);
    }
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
