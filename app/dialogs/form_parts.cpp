#include "app/dialogs/form_parts.h"

#include <QDialog>
#include <QFrame>
#include <QMenu>

#include "app/context/form_builder.h"
#include "common/widgets/dialog_look.h"
#include "common/widgets/ov_click_line_editor.h"

QWidget* MakeRule(const QString& objectName) {
    auto* rule = Named<QFrame>(objectName);
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Sunken);
    return rule;
}

QPushButton* MakeValueButton(const QString& objectName) {
    auto* button = Named<QPushButton>(objectName);
    button->setFocusPolicy(Qt::NoFocus);
    button->setAutoDefault(false);
    button->setCursor(Qt::PointingHandCursor);
    button->setMinimumWidth(100);
    return button;
}

QPushButton* MakeMenuButton(const QString& objectName) {
    QPushButton* button = MakeValueButton(objectName);
    button->setMenu(new QMenu(button));
    return button;
}

QPushButton* WithWheelIcon(QPushButton* button) {
    button->setIcon(PanelIcon("BtnSpinIcon"));
    button->setIconSize({18, 15});
    return button;
}

void EditInPlace(QPushButton* button, std::function<TypedValue(const QString&)> read,
                 std::function<void(double)> entered) {
    QObject::connect(button, &QPushButton::clicked, button,
                     [button, read = std::move(read), entered = std::move(entered)] {
                         auto* editor = new OvClickLineEditor(button->text(), 0, button);
                         editor->setGeometry(button->rect());
                         editor->SetCheck([read](const QString& text) { return read(text).refusal; });
                         QObject::connect(editor, &OvClickLineEditor::sig_TextEditFinished, button,
                                          [read, entered](int, const QString& text) {
                                              if (const std::optional<double> value = read(text).value) {
                                                  entered(*value);
                                              }
                                          });
                         editor->show();
                     });
}

QHBoxLayout* MakeOkCancelRow(QDialog* dialog, QWidget* leading) {
    auto* row = new QHBoxLayout;
    if (leading) {
        row->addWidget(leading);
    }
    row->addStretch();
    for (const auto& [kind, slot] :
         {std::pair(DialogButton::Ok, &QDialog::accept), {DialogButton::Cancel, &QDialog::reject}}) {
        QPushButton* button = MakeDialogButton(kind, dialog);
        QObject::connect(button, &QPushButton::clicked, dialog, slot);
        row->addWidget(button);
    }
    return row;
}
