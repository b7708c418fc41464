#include "app/dialogs/trigger/trig_adv_setting_width.h"

#include <cmath>

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QStandardItemModel>

#include "app/context/form_builder.h"
#include "app/dialogs/form_parts.h"
#include "app/dialogs/trigger/pulse_preview.h"
#include "common/text/value_format.h"
#include "common/widgets/dialog_look.h"
#include "common/widgets/refusing_spin_box.h"

namespace {

constexpr int kMaxWidthSeconds = 68;
constexpr double kNsPerSecond = 1e9;
constexpr double kMaxLiveNs = 100 * kNsPerSecond;
/// Whatever the unit, a spin box goes up to this number times the tick.
constexpr double kMaxTypedTicks = 680e9;
constexpr int kDecimals = 9;
constexpr std::array kUnitNames = {"ns", "us", "ms", "s"};

/// Shows 1.5, not 1.500000000.
class TrimmedSpinBox : public RefusingDoubleSpinBox {
protected:
    QString textFromValue(double value) const override { return TrimZeros(QString::number(value, 'f', decimals())); }
};

/// The prefix of seconds that a unit of the unit button stands for.
int PrefixOfUnit(TrigTimeUnit unit) {
    constexpr std::array kPrefixes = {kNano, kMicro, kMilli, kNoPrefix};
    return kPrefixes[size_t(unit)];
}

double NsPerUnit(TrigTimeUnit unit) {
    return TrigTime{1.0, unit}.Ns();
}

double WholeNs(const TrigTime& time, double maxNs) {
    return std::min(std::round(time.Ns()), maxNs);
}

QString ConditionText(const WidthCondition& condition) {
    const auto text = [&](int which) {
        return FormatTime(WholeNs(condition.time[which], kMaxLiveNs) * 1000, 3, false);
    };
    switch (condition.match) {
    case TrigCondition::Less: return TrigAdvSetting_Width::tr("Time <= %1").arg(text(0));
    case TrigCondition::Greater: return TrigAdvSetting_Width::tr("Time > %1").arg(text(0));
    case TrigCondition::NotEqual: return TrigAdvSetting_Width::tr("Time != %1").arg(text(0));
    case TrigCondition::InRange: return TrigAdvSetting_Width::tr("%1 < Time < %2").arg(text(0), text(1));
    case TrigCondition::OutOfRange: return TrigAdvSetting_Width::tr("(Time < %1) OR (Time > %2)").arg(text(0), text(1));
    default: return TrigAdvSetting_Width::tr("Time = %1").arg(text(0));
    }
}

}  // namespace

TrigAdvSetting_Width::TrigAdvSetting_Width(const WidthRules& rules, const WidthCondition& condition, QWidget* parent)
    : QDialog(parent),
      m_rules(rules),
      m_condition(condition),
      m_polarity(Named<QComboBox>("cbWidthTriggerMatch")),
      m_matchType(Named<QComboBox>("cbWidthTriggerType")),
      m_preview(Named<PulsePreview>("lbPreview")) {
    PrepareDialog(this, tr("Pulse Width Settings"));
    setWindowIcon(PanelIcon("Edit_Btn"));
    setStyleSheet(GreyDialogStyleSheet());

    m_polarity->addItem("0", int(TrigPolarity::Negative));
    m_polarity->addItem("1", int(TrigPolarity::Positive));
    m_polarity->addItem(tr("Either"), int(TrigPolarity::Either));
    m_polarity->setCurrentIndex(m_polarity->findData(int(rules.polarity)));
    m_polarity->setEnabled(false);

    m_matchType->addItems({tr("Time <="), tr("Time >"), tr("Time ="), tr("Time !="), tr("T1 < Time <= T2"),
                           tr("Time <= T1 or Time > T2")});
    for (int type = 0; type < m_matchType->count(); ++type) {
        QStandardItem* item = static_cast<QStandardItemModel*>(m_matchType->model())->item(type);
        item->setEnabled(rules.matchTypes.contains(TrigCondition(type)));
    }
    connect(m_matchType, qOverload<int>(&QComboBox::currentIndexChanged), this, [this](int type) {
        m_condition.match = TrigCondition(type);
        Publish();
    });

    BuildForm();
    if (!rules.matchTypes.contains(condition.match)) {
        m_condition.match = rules.matchTypes.value(0, condition.match);
    }
    for (TrigTime& time : m_condition.time) {
        time = TrigTime::FromNs(WholeNs(time, kMaxLiveNs));
    }
    ApplyToWidgets();
    m_rows[0].number->setFocus();
    m_rows[0].number->selectAll();
}

void TrigAdvSetting_Width::BuildForm() {
    auto* grid = new QGridLayout;
    grid->setColumnStretch(1, 1);
    grid->addWidget(new QLabel(tr("Match")), 0, 0);
    grid->addWidget(m_polarity, 0, 1, 1, 2);
    grid->addWidget(new QLabel(tr("Match Time")), 1, 0);
    grid->addWidget(m_matchType, 1, 1, 1, 2);
    for (const int which : {0, 1}) {
        BuildTimeRow(which);
        grid->addWidget(m_rows[which].caption, 2 + which, 0, Qt::AlignRight);
        grid->addWidget(m_rows[which].number, 2 + which, 1);
        grid->addWidget(m_rows[which].unit, 2 + which, 2);
    }

    QPushButton* defaults = MakeDialogButton(DialogButton::Default, this);
    connect(defaults, &QPushButton::clicked, this, &TrigAdvSetting_Width::on_pbDefault_clicked);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(15, 15, 15, 15);
    layout->addLayout(grid);
    layout->addWidget(m_preview, 1);
    layout->addWidget(new QLabel(tr("Basic Unit : %1 ns").arg(m_rules.stepNs)));
    layout->addWidget(new QLabel(tr("Max Pulse Width : %1 s").arg(kMaxWidthSeconds)));
    layout->addLayout(MakeOkCancelRow(this, defaults));
    // A time typed beyond its range is red and says why; OK would take the time before.
    HoldWhileRefused(this, {findChild<QPushButton*>("bnOK")});
    resize(419, 372);
}

void TrigAdvSetting_Width::BuildTimeRow(int which) {
    const QString suffix = which == 0 ? "" : "_2";
    TimeRow& row = m_rows[which];
    row.caption = new QLabel(QStringLiteral("T%1").arg(which + 1));
    row.number = Named<TrimmedSpinBox>("dsbWidth" + suffix);
    row.number->setLocale(QLocale::c());
    row.number->setDecimals(kDecimals);
    row.unit = MakeValueButton("pbUnit" + suffix);
    row.unit->setMinimumWidth(60);

    connect(row.number, qOverload<double>(&QDoubleSpinBox::valueChanged), this, [=, this](double number) {
        m_condition.time[which].value = number;
        Publish();
    });
    connect(row.unit, &QPushButton::clicked, this, [=, this] { on_pbUnit_clicked(which); });
}

WidthCondition TrigAdvSetting_Width::GetParam() const {
    WidthCondition result = m_condition;
    for (TrigTime& time : result.time) {
        time = TrigTime::FromNs(WholeNs(time, kMaxWidthSeconds * kNsPerSecond));
    }
    return result;
}

void TrigAdvSetting_Width::ApplyToWidgets() {
    for (const int which : {0, 1}) {
        TrigTime& time = m_condition.time[which];
        const TimeRow& row = m_rows[which];
        const double step = m_rules.stepNs / NsPerUnit(time.unit);
        const QSignalBlocker quiet(row.number);
        row.number->setSingleStep(step);
        row.number->setRange(m_rules.zeroAllowed ? 0 : step, kMaxTypedTicks * m_rules.stepNs);
        // "20us" typed while the button shows ns is 20000 ns.
        row.number->SetUnit("s", PrefixOfUnit(time.unit));
        row.number->setValue(time.value);
        time.value = row.number->value();
        row.unit->setText(kUnitNames[size_t(time.unit)]);
    }
    const QSignalBlocker quiet(m_matchType);
    m_matchType->setCurrentIndex(int(m_condition.match));
    ShowMatchType();
}

void TrigAdvSetting_Width::ShowMatchType() {
    const bool range = m_condition.match >= TrigCondition::InRange;
    for (QWidget* widget :
         std::initializer_list<QWidget*>{m_rows[0].caption, m_rows[1].caption, m_rows[1].number, m_rows[1].unit}) {
        widget->setVisible(range);
    }
    m_preview->Show(m_rules.polarity == TrigPolarity::Negative, QString::number(m_polarity->currentIndex()),
                    ConditionText(m_condition));
}

void TrigAdvSetting_Width::Publish() {
    ShowMatchType();
    WidthCondition live = m_condition;
    for (TrigTime& time : live.time) {
        time.value = WholeNs(time, kMaxLiveNs) / NsPerUnit(time.unit);
    }
    emit sig_Update_Param(live);
}

void TrigAdvSetting_Width::on_pbUnit_clicked(int which) {
    TrigTime& time = m_condition.time[which];
    time.unit = TrigTimeUnit((size_t(time.unit) + 1) % kUnitNames.size());
    if (time.unit == TrigTimeUnit::Ns) {
        time.value = std::trunc(time.value);
    }
    ApplyToWidgets();
    Publish();
}

void TrigAdvSetting_Width::on_pbDefault_clicked() {
    m_condition.match = m_rules.matchTypes.value(0, m_condition.match);
    m_condition.time.fill({m_rules.defaultNs});
    ApplyToWidgets();
    Publish();
}
