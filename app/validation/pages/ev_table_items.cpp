#include "app/validation/pages/ev_table_items.h"

#include <QCheckBox>
#include <QLineEdit>

#include "app/validation/pages/form_rows.h"

namespace {

constexpr int kCellPadding = 6;
constexpr int kSymbolExtraPoints = 2;  ///< keeps the subscripts legible

}  // namespace

void EVTableItems::SetItem(int rowNumber, const EVSpecRow& row) {
    const QString number = QString::number(rowNumber);
    m_kind = row.valueKind;

    m_check = Named<QCheckBox>("ckItem_" + number);
    m_check->setChecked(row.enabled);
    m_name = new QWidget;
    auto* symbol = Named<QLabel>("lbSymbol_" + number, row.symbol);
    QFont font;
    font.setPointSize(font.pointSize() + kSymbolExtraPoints);
    symbol->setFont(font);
    m_name->setLayout(MakeRow({m_check, symbol}));
    m_name->layout()->setContentsMargins(kCellPadding, 0, kCellPadding, 0);
    m_description = Named<QLabel>("lbDescription_" + number, ShownDescription(row.description));
    m_description->setIndent(kCellPadding);
    m_description->setWordWrap(true);
    MakeEdit(m_min, "edMin_" + number, row.minText, row.minEditable);
    MakeEdit(m_max, "edMax_" + number, row.maxText, row.maxEditable);
    ApplyCheckState();

    connect(m_check, &QCheckBox::toggled, this, [this](bool checked) {
        ApplyCheckState();
        const int errors = !m_min.valid + !m_max.valid;
        emit sig_CheckBox_Clicked(checked ? errors : -errors);
    });
}

QList<QWidget*> EVTableItems::Cells() const {
    return {m_name, m_description, m_min.edit, m_max.edit};
}

bool EVTableItems::IsChecked() const {
    return m_check->isChecked();
}

void EVTableItems::SetChecked(bool checked) {
    m_check->setChecked(checked);
}

int64_t EVTableItems::GetMin(bool* noLimit) const {
    return ParseEvLimitValue(m_min.edit->text(), m_kind, noLimit);
}

int64_t EVTableItems::GetMax(bool* noLimit) const {
    return ParseEvLimitValue(m_max.edit->text(), m_kind, noLimit);
}

void EVTableItems::SetMinText(const QString& text) {
    m_min.edit->setText(text);
}

void EVTableItems::SetMaxText(const QString& text) {
    m_max.edit->setText(text);
}

void EVTableItems::MakeEdit(Limit& limit, const QString& objectName, const QString& text, bool editable) {
    limit = {Named<QLineEdit>(objectName, text), editable};
    limit.edit->setFrame(false);
    limit.edit->setTextMargins(kCellPadding, 0, 0, 0);
    connect(limit.edit, &QLineEdit::textChanged, this, [this, &limit] { Validate(limit); });
}

void EVTableItems::Validate(Limit& limit) {
    const QString refusal = EvLimitRefusal(limit.edit->text(), m_kind);
    const bool wasValid = std::exchange(limit.valid, refusal.isEmpty());
    limit.edit->setStyleSheet(limit.valid ? "color: rgb(0,0,0)" : "color: rgb(255,0,0)");
    limit.edit->setToolTip(refusal);
    emit sig_LineEdit_Valid(IsChecked() ? wasValid - limit.valid : 0);
}

void EVTableItems::ApplyCheckState() {
    m_description->setEnabled(IsChecked());
    for (const Limit* limit : {&m_min, &m_max}) {
        limit->edit->setEnabled(IsChecked() && limit->editable);
    }
}
