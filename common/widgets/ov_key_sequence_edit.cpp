#include "common/widgets/ov_key_sequence_edit.h"

#include <QKeyEvent>
#include <QLineEdit>

#include "common/settings/user_fonts.h"
#include "common/widgets/dialog_look.h"

OvKeySequenceEdit::OvKeySequenceEdit(QWidget* parent) : QKeySequenceEdit(parent) {
    setFont(GetUserFont(kFontAreaControlPanel));
}

void OvKeySequenceEdit::SetConflict(bool conflict) {
    findChild<QLineEdit*>()->setStyleSheet(conflict ? kInvalidTextStyle : "");
}

void OvKeySequenceEdit::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Backspace:
    case Qt::Key_unknown:
    // A modifier alone is the start of a chord, not a shortcut.
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_Meta: return;
    case Qt::Key_Return:
    case Qt::Key_Enter: break;
    default:
        constexpr auto kChordModifiers = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
        const QKeySequence chord(event->key() | static_cast<int>(event->modifiers() & kChordModifiers));
        if (chord.toString().isEmpty())
            return;
        setKeySequence(chord);
        findChild<QLineEdit*>()->setPlaceholderText(chord.toString());
    }
    emit editingFinished();
}
