#include "common/widgets/ov_click_line_editor.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QStyle>
#include <QToolTip>

#include "common/settings/user_fonts.h"

OvClickLineEditor::OvClickLineEditor(const QString& text, int id, QWidget* parent)
    : QWidget(parent), m_id(id), m_edit(new QLineEdit(text, this)) {
    m_edit->setFont(GetUserFont(kFontAreaControlPanel));
    m_edit->setAlignment(Qt::AlignCenter);
    // The micro sign is let in, as either character, because values are shown with it; the comma because it is the
    // decimal sign of many a user, which the readers of the values take as such.
    m_edit->setValidator(
        new QRegularExpressionValidator(QRegularExpression(R"([A-Za-z0-9\-_., \x{3bc}\x{b5}]+)"), this));
    m_edit->setSelection(0, QRegularExpression(R"(^-?[\p{Nd}.]*)").match(text).capturedLength());
    m_edit->setFocus();
    connect(m_edit, &QLineEdit::returnPressed, this, &OvClickLineEditor::onEditFinished);
    // Only the loss of focus drops the text: Return ends the editing too, where a refused text stays to be mended.
    m_edit->installEventFilter(this);
    connect(m_edit, &QLineEdit::textEdited, this, [this] { ShowRefusal({}); });

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(m_edit);
}

void OvClickLineEditor::SetCheck(Check check) {
    m_check = std::move(check);
}

bool OvClickLineEditor::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_edit && event->type() == QEvent::FocusOut && !m_ended) {
        onEditCanceled();
    }
    return QWidget::eventFilter(watched, event);
}

void OvClickLineEditor::ShowRefusal(const QString& reason) {
    QPalette palette;
    if (!reason.isEmpty()) {
        palette = m_edit->palette();
        palette.setColor(QPalette::Text, Qt::red);
    }
    m_edit->setPalette(palette);
    // A style sheet over the editor would put its own colour back when it polishes the editor anew.
    if (m_edit->style()->inherits("QStyleSheetStyle")) {
        m_edit->setStyleSheet(reason.isEmpty() ? QString() : QStringLiteral("color: red;"));
    }
    m_edit->setToolTip(reason);
    if (reason.isEmpty()) {
        QToolTip::hideText();
    } else {
        QToolTip::showText(m_edit->mapToGlobal(QPoint(0, m_edit->height())), reason, m_edit);
    }
}

void OvClickLineEditor::showEvent(QShowEvent*) {
    // Only a visible widget can grab the mouse.
    grabMouse();
    m_edit->setFocus();
}

void OvClickLineEditor::mousePressEvent(QMouseEvent* event) {
    if (!rect().contains(event->pos()))
        onEditCanceled();
}

void OvClickLineEditor::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape)
        onEditCanceled();
    else if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        onEditFinished();
    else
        QWidget::keyPressEvent(event);
}

void OvClickLineEditor::onEditFinished() {
    // Return arrives twice: as the edit's signal, then as the key that the edit passes on.
    if (m_ended)
        return;
    if (m_check) {
        if (const QString reason = m_check(m_edit->text()); !reason.isEmpty()) {
            ShowRefusal(reason);
            return;
        }
    }
    m_ended = true;
    releaseMouse();
    emit sig_TextEditFinished(m_id, m_edit->text());
    onEditCanceled();
}

void OvClickLineEditor::onEditCanceled() {
    m_ended = true;
    releaseMouse();
    if (!m_edit->toolTip().isEmpty()) {
        QToolTip::hideText();
    }
    hide();
    deleteLater();
}
