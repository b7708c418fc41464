#include "app/dialogs/channel/label_edit.h"

namespace {

constexpr int kMaxLabelLength = 31;

}  // namespace

LabelEdit::LabelEdit(const QString& placeholder, const QColor& color) {
    setObjectName("enLabelName");
    setPlaceholderText(placeholder);
    setAlignment(Qt::AlignCenter);
    setMaxLength(kMaxLabelLength);
    setMinimumSize(20, 24);
    setStyleSheet(QStringLiteral("QLineEdit { background: %1; color: black; }").arg(color.name()));
    connect(this, &QLineEdit::editingFinished, this, [this] {
        if (std::exchange(m_label, text()) != text()) {
            emit labelEdited(text());
        }
    });
}

void LabelEdit::ShowLabel(const QString& label) {
    // A label from a file or a remote command may be longer than the editor takes.
    if (const QString shown = label.left(kMaxLabelLength); std::exchange(m_label, shown) != shown) {
        setText(shown);
    }
}
