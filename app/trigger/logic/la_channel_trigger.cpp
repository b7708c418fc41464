#include "app/trigger/logic/la_channel_trigger.h"

#include <QGridLayout>
#include <QStyleOptionButton>
#include <QStylePainter>

#include "common/settings/user_fonts.h"

namespace {

constexpr int kButtonsPerRow = 8;
constexpr int kSkippedButtons = 4;
constexpr int kChannelsPerPattern = 128;
constexpr QSize kButtonSize(54, 30);
constexpr int kIconSide = 18;

constexpr const char* kConditionNames[] = {
    QT_TRANSLATE_NOOP("LaChannelTrigger", "Low"),     QT_TRANSLATE_NOOP("LaChannelTrigger", "High"),
    QT_TRANSLATE_NOOP("LaChannelTrigger", "Any"),     QT_TRANSLATE_NOOP("LaChannelTrigger", "Rising"),
    QT_TRANSLATE_NOOP("LaChannelTrigger", "Falling"), QT_TRANSLATE_NOOP("LaChannelTrigger", "Either")};

QIcon IconOf(LaCondition condition) {
    return QIcon(QStringLiteral(":/TrigIcon/res/TrigIcon/La%1.png").arg(kConditionNames[static_cast<int>(condition)]));
}

}  // namespace

void LaTrigButton::SetCondition(LaCondition condition) {
    m_condition = condition;
    setToolTip(LaChannelTrigger::tr(kConditionNames[static_cast<int>(condition)]));
    update();
}

void LaTrigButton::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    painter.drawControl(QStyle::CE_PushButtonBevel, option);

    const int divider = width() / 2;
    painter.drawText(QRect(0, 0, divider, height()), Qt::AlignCenter, text());
    QRect icon(0, 0, kIconSide, kIconSide);
    icon.moveCenter({(divider + width()) / 2 - 1, height() / 2});
    IconOf(m_condition).paint(&painter, icon, Qt::AlignCenter, isEnabled() ? QIcon::Normal : QIcon::Disabled);
    painter.setPen(Qt::lightGray);
    painter.drawLine(divider, 4, divider, height() - 5);
}

LaChannelTrigger::LaChannelTrigger(int count, int firstChannel, QWidget* parent)
    : QWidget(parent), m_firstChannel(firstChannel) {
    setFont(GetUserFont(kFontAreaControlPanel));
    auto* grid = new QGridLayout(this);
    for (int i = 0; i < count; ++i) {
        auto* button = new LaTrigButton(QString::number(i), this);
        button->setObjectName(QStringLiteral("bnChannel%1").arg(firstChannel + i));
        button->setMinimumSize(kButtonSize);
        button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        button->setAutoDefault(false);
        grid->addWidget(button, i / kButtonsPerRow, kButtonsPerRow - 1 - i % kButtonsPerRow);
        connect(button, &QPushButton::clicked, this, [this, button] {
            m_current = button;
            m_menu.popup(button->mapToGlobal(button->rect().bottomLeft()));
        });
        m_buttons.append(button);
    }
    BuildStateMenu();
}

void LaChannelTrigger::ClearAll() {
    for (LaTrigButton* button : qAsConst(m_buttons)) {
        button->SetCondition(LaCondition::Any);
    }
}

void LaChannelTrigger::ClearEdges() {
    for (LaTrigButton* button : qAsConst(m_buttons)) {
        if (IsEdge(button->Condition())) {
            button->SetCondition(LaCondition::Any);
        }
    }
}

void LaChannelTrigger::GetPattern(int pattern, ProtocolTrigBlock& block, bool skipFirstFour) const {
    for (int channel = 0; m_firstChannel == 0 && channel < kChannelsPerPattern; ++channel) {
        SetLaCondition(block, pattern, channel, LaCondition::Any);
    }
    int channel = m_firstChannel;
    for (const LaTrigButton* button : m_buttons.mid(skipFirstFour ? kSkippedButtons : 0)) {
        SetLaCondition(block, pattern, channel++, button->Condition());
    }
}

void LaChannelTrigger::SetPattern(int pattern, const ProtocolTrigBlock& block, bool skipFirstFour) {
    int channel = m_firstChannel;
    for (LaTrigButton* button : m_buttons.mid(skipFirstFour ? kSkippedButtons : 0)) {
        button->SetCondition(GetLaCondition(block, pattern, channel++));
    }
}

void LaChannelTrigger::BuildStateMenu() {
    for (int code = 0; code < std::ssize(kConditionNames); ++code) {
        const auto condition = static_cast<LaCondition>(code);
        m_menu.addAction(IconOf(condition), tr(kConditionNames[code]), this,
                         [this, condition] { on_TrigSelected(condition); });
    }
}

void LaChannelTrigger::on_TrigSelected(LaCondition condition) {
    if (m_current == nullptr) {
        return;
    }
    if (IsEdge(condition)) {
        ClearEdges();
        emit sig_SelEdgeTrig();
    }
    m_current->SetCondition(condition);
}
