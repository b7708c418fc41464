#include "common/widgets/ov_click_line_editor.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpressionValidator>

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
    connect(m_edit, &QLineEdit::editingFinished, this, &OvClickLineEditor::onEditCanceled);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(m_edit);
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
    m_ended = true;
    releaseMouse();
    emit sig_TextEditFinished(m_id, m_edit->text());
    onEditCanceled();
}

void OvClickLineEditor::onEditCanceled() {
    m_ended = true;
    releaseMouse();
    hide();
    deleteLater();
}
