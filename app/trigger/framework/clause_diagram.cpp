#include "app/trigger/framework/clause_diagram.h"

#include <QPainter>
#include <QPainterPath>

namespace {

constexpr QColor kTrueColor(0, 125, 0);
constexpr QColor kFalseColor(190, 40, 40);
constexpr QSize kButtonSize(92, 26);
constexpr int kRowPitch = 44;
constexpr int kLeftMargin = 62;
constexpr int kRightMargin = 112;
constexpr int kTopMargin = 30;
constexpr int kArrow = 6;
/// Links leave below a button's middle and arrive above it.
constexpr int kPortOffset = 6;

void DrawArrowHead(QPainter& painter, QPointF tip, QPointF backwards) {
    const QPointF across(backwards.y() / 2, backwards.x() / 2);
    painter.setBrush(painter.pen().color());
    painter.drawPolygon(QPolygonF({tip, tip + backwards + across, tip + backwards - across}));
    painter.setBrush(Qt::NoBrush);
}

}  // namespace

ClauseDiagram::ClauseDiagram(const ClauseProgram& program, QWidget* parent) : QWidget(parent), m_program(program) {
    setFixedWidth(kLeftMargin + kButtonSize.width() + kRightMargin);
    for (int state = 0; state < ClauseProgram::kStateCount; ++state) {
        auto* button = m_buttons[state] = new QPushButton(StateName(state), this);
        button->setObjectName(QStringLiteral("bnState%1").arg(state + 1));
        button->setCheckable(true);
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, [this, state] { emit sig_StateSelected(state); });
    }
}

QString ClauseDiagram::StateName(int state) {
    return ClauseObject::IsCounter(state)
               ? tr("Counter") + ' ' + QString::number(state - ClauseObject::kFirstCounter + 1)
               : tr("State %1").arg(state + 1);
}

void ClauseDiagram::ShowProgram(int selectedState) {
    int top = kTopMargin;
    for (int state = 0; state < ClauseProgram::kStateCount; ++state) {
        const bool used = m_program.states[state].IsUsed();
        m_buttons[state]->setVisible(used);
        m_buttons[state]->setChecked(state == selectedState);
        m_buttons[state]->setGeometry({{kLeftMargin, top}, kButtonSize});
        top += used ? kRowPitch : 0;
    }
    setMinimumHeight(top);
    update();
}

void ClauseDiagram::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    PaintClauseDiagram(painter);
}

void ClauseDiagram::PaintClauseDiagram(QPainter& painter) const {
    const QRect first = m_buttons[m_program.firstState]->geometry();
    const QPoint entry(first.center().x(), first.top());
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawLine(entry, entry - QPoint(0, 2 * kArrow + 2));
    DrawArrowHead(painter, entry, {0, -kArrow});
    painter.drawText(entry + QPoint(kArrow, -kArrow / 2), tr("Run"));

    for (const int number : m_program.UsedStates()) {
        const ClauseState& state = m_program.states[number];
        PaintLink(painter, number, state.trueTarget, true);
        PaintLink(painter, number, state.falseTarget, false);
        if (state.triggers) {
            const QRect from = m_buttons[number]->geometry();
            const int textWidth = fontMetrics().horizontalAdvance(tr("Trigger"));
            const QPoint tip(width() - textWidth - kArrow, from.center().y());
            painter.setPen(QPen(kTrueColor, 1.5));
            painter.drawLine(QPoint(from.right(), tip.y()), tip);
            DrawArrowHead(painter, tip, {-kArrow, 0});
            painter.drawText(tip + QPoint(kArrow / 2, fontMetrics().ascent() / 2 - 1), tr("Trigger"));
        }
    }
}

void ClauseDiagram::PaintLink(QPainter& painter, int from, int to, bool whenTrue) const {
    if (to == ClauseState::kNoState) {
        return;
    }
    const QRect source = m_buttons[from]->geometry();
    const int outward = whenTrue ? 1 : -1;
    const int x = whenTrue ? source.right() + 1 : source.left();
    const QPointF start(x, source.center().y() + kPortOffset);
    const QPointF end(x, m_buttons[to]->geometry().center().y() - kPortOffset);
    // Longer links swing wider, so that they do not cover each other.
    const double swing = outward * std::min(18 + std::abs(end.y() - start.y()) / 6, 58.0);

    QPainterPath path(start);
    path.cubicTo(start + QPointF(swing, 0), end + QPointF(swing, 0), end);
    painter.setPen(QPen(whenTrue ? kTrueColor : kFalseColor, 1.5));
    painter.drawPath(path);
    DrawArrowHead(painter, end, QPointF(outward * kArrow, 0));

    const QString text = whenTrue ? tr("True") : tr("False");
    const int textX = whenTrue ? x + 22 : x - 22 - fontMetrics().horizontalAdvance(text);
    painter.drawText(QPointF(textX, start.y() + fontMetrics().ascent() + 2), text);
}
