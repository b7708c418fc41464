#include "analysis/dialogs/ov_meas_adjust_thres_ui.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>

#include "analysis/dialogs/dialog_parts.h"
#include "common/text/value_parse.h"
#include "common/widgets/refusing_spin_box.h"

namespace {

struct ThresholdUnit {
    const char* suffix;
    double minimum;
    double maximum;
    int decimals;
    double initial;
    double step;
};

constexpr ThresholdUnit kUnits[] = {{"%", 1, 99, 0, 50, 1}, {"V", -1e6, 1e6, 3, 1.6, 0.5}};

}  // namespace

OvMeasAdjustThresUI::OvMeasAdjustThresUI(const QFont& font, const QString& current, QWidget* parent)
    : QDialog(parent),
      m_spValue(Named("spValue", new RefusingDoubleSpinBox)),
      m_cbUnit(Named("cbUnit", new QComboBox)) {
    setObjectName("OvMeasAdjustThresUI");
    // A point whatever the locale; a comma typed is a decimal sign too, never a thousands separator.
    QLocale locale = QLocale::c();
    locale.setNumberOptions(QLocale::RejectGroupSeparator | QLocale::OmitGroupSeparator);
    m_spValue->setLocale(locale);
    m_spValue->setAlignment(Qt::AlignRight);
    m_spValue->setMinimumWidth(140);
    for (const ThresholdUnit& unit : kUnits) {
        m_cbUnit->addItem(unit.suffix);
    }
    QPushButton* btnOK = MakeButton("btnOK", DialogButton::Ok);
    QPushButton* btnCancel = MakeButton("btnCancel", DialogButton::Cancel);

    QVBoxLayout* layout = SetUpAnalysisDialog(this, tr("Threshold Settings"), "Edit_Btn.png");
    layout->addLayout(MakeRow(
        {Named("lbTitle", new QLabel(tr("Threshold Value: "))), m_spValue, new QLabel(tr("Unit: ")), m_cbUnit}));
    layout->addLayout(MakeButtonRow({btnOK, btnCancel}));
    ApplyFont(this, font);

    m_cbUnit->setCurrentText(current.right(1));
    ShowUnit(m_cbUnit->currentIndex());
    m_spValue->setValue(ParseLeadingNumber(current));

    connect(m_cbUnit, qOverload<int>(&QComboBox::currentIndexChanged), this, &OvMeasAdjustThresUI::ShowUnit);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    // A level typed out of range, or in another unit, would leave the value before.
    HoldWhileRefused(this, {btnOK});
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

QString OvMeasAdjustThresUI::GetThresholdText() const {
    return QString::number(m_spValue->value(), 'f', m_spValue->decimals()) + m_spValue->suffix();
}

void OvMeasAdjustThresUI::ShowUnit(int index) {
    const ThresholdUnit& unit = kUnits[index];
    m_spValue->setSuffix(unit.suffix);
    // "250 mV" is a level of 0.25 V.
    m_spValue->SetUnit(unit.suffix);
    m_spValue->setDecimals(unit.decimals);
    m_spValue->setRange(unit.minimum, unit.maximum);
    m_spValue->setValue(unit.initial);
    m_spValue->setSingleStep(unit.step);
}
