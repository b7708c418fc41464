#include "plugins/svi3/ui/clock_cycles_dialog.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>

#include "plugins/svi3/svi3_settings.h"

namespace svi3 {
namespace {

constexpr const char* kContext = "cChkClkCyclesDlgQt";
constexpr QSize kInitialSize(541, 254);
constexpr int kChooserMargin = 12;
constexpr const char* kTimeoutsNs[] = {"400", "500", "600"};

struct Check {
    const char* objectName;
    const char* title;
    const char* explanation;
    kit::SettingField field;
};

constexpr Check kChecks[] = {
    {"m_ckAckCycles", QT_TRANSLATE_NOOP("cChkClkCyclesDlgQt", "ACK wait CLK cycles"),
     QT_TRANSLATE_NOOP(
         "cChkClkCyclesDlgQt",
         "It will check the number of clock cycles between SVD END and ACK is equal to 2 x Slave Count if checked."),
     setting::kCheckAckWait},
    {"m_ckTLMCycles", QT_TRANSLATE_NOOP("cChkClkCyclesDlgQt", "TLM wait CLK cycles"),
     QT_TRANSLATE_NOOP("cChkClkCyclesDlgQt",
                       "It will check the number of clock cycles between ACK and Telemetry equal to 8 if checked."),
     setting::kCheckTlmWait},
    {"m_ckTimeoutCycles", QT_TRANSLATE_NOOP("cChkClkCyclesDlgQt", "N SVC_INIT CLK cycles"),
     QT_TRANSLATE_NOOP("cChkClkCyclesDlgQt",
                       "It will check the N SVC_INIT clock cycles is less than 8 when timeout if checked."),
     setting::kCheckSvcInit},
};

QString Translated(const char* text) {
    return QCoreApplication::translate(kContext, text);
}

}  // namespace

cChkClkCyclesDlgQt::cChkClkCyclesDlgQt(_PLUGINCFG& context, int timeoutChoice, QWidget* parent)
    : cOvDialog(parent), m_context(context) {
    setWindowTitle(Translated(QT_TRANSLATE_NOOP("cChkClkCyclesDlgQt", "Check CLK Cycles Settings\n")));
    auto* grid = new QGridLayout(this);
    grid->addWidget(MakeCheck(0), 0, 0);
    grid->addWidget(MakeCheck(1), 0, 1);
    QGroupBox* timeoutCheck = MakeCheck(2);
    static_cast<QBoxLayout*>(timeoutCheck->layout())->insertLayout(0, MakeTimeoutChooser(), 1);
    grid->addWidget(timeoutCheck, 1, 0, 1, 2);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    m_timeout->setValue(timeoutChoice);

    auto* buttons = new QHBoxLayout;
    grid->addLayout(buttons, 2, 0, 1, 2);
    buttons->addStretch();
    connect(AddButton(buttons, Button::Ok, Translated(QT_TRANSLATE_NOOP("cChkClkCyclesDlgQt", "OK"))),
            &QPushButton::clicked, this, &cChkClkCyclesDlgQt::Confirm);
    connect(AddButton(buttons, Button::Cancel, Translated(QT_TRANSLATE_NOOP("cChkClkCyclesDlgQt", "Cancel"))),
            &QPushButton::clicked, this, &QDialog::reject);
    resize(kInitialSize);
}

QGroupBox* cChkClkCyclesDlgQt::MakeCheck(size_t index) {
    const Check& check = kChecks[index];
    auto* box = new QGroupBox(Translated(check.title), this);
    box->setObjectName(check.objectName);
    box->setCheckable(true);
    box->setChecked(check.field.Get(m_context));
    auto* explanation = new QLabel(Translated(check.explanation));
    explanation->setWordWrap(true);
    (new QHBoxLayout(box))->addWidget(explanation, 1);
    return m_checks[index] = box;
}

QLayout* cChkClkCyclesDlgQt::MakeTimeoutChooser() {
    m_timeout = new QSlider(Qt::Horizontal);
    m_timeout->setObjectName("m_SlTimeout");
    m_timeout->setRange(0, std::size(kTimeoutsNs) - 1);
    m_timeout->setPageStep(1);

    auto* values = new QHBoxLayout;
    for (const char* value : kTimeoutsNs) {
        if (values->count() > 0)
            values->addStretch();
        values->addWidget(new QLabel(value));
    }
    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(Translated(
                        QT_TRANSLATE_NOOP("cChkClkCyclesDlgQt", "The Interface disable timeout (t SVC_timeout)"))),
                    0, 0, 1, 2);
    grid->addLayout(values, 1, 0);
    grid->addWidget(new QLabel(Translated(QT_TRANSLATE_NOOP("cChkClkCyclesDlgQt", "ns"))), 1, 1);
    grid->addWidget(m_timeout, 2, 0);
    grid->setContentsMargins(0, 0, kChooserMargin, 0);
    grid->setColumnStretch(0, 10);
    grid->setColumnStretch(1, 1);
    return grid;
}

void cChkClkCyclesDlgQt::Confirm() {
    for (size_t i = 0; i < m_checks.size(); ++i)
        kChecks[i].field.Set(m_context, m_checks[i]->isChecked());
    setting::kTimeoutChoice.Set(m_context, uint32_t(m_timeout->value()));
    setting::kClockChecksConfirmed.Set(m_context, 1);
    accept();
}

}  // namespace svi3
