#include "analysis/dialogs/dialog_parts.h"

#include <QCoreApplication>
#include <QDialog>

namespace {

QIcon ProgramIcon(const char* name) {
    return QIcon(QStringLiteral(":/Pic/res/") + name);
}

}  // namespace

QVBoxLayout* SetUpAnalysisDialog(QDialog* dialog, const QString& title, const char* icon) {
    PrepareDialog(dialog, title);
    dialog->setWindowIcon(ProgramIcon(icon));
    dialog->setStyleSheet(GreyDialogStyleSheet());
    auto* layout = new QVBoxLayout(dialog);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    return layout;
}

void ApplyFont(QWidget* root, const QFont& font) {
    root->setFont(font);
    for (QWidget* widget : root->findChildren<QWidget*>()) {
        widget->setFont(font);
    }
}

QGroupBox* MakeGroup(const QString& objectName, const QString& title, QLayout* contents) {
    auto* group = Named(objectName, new QGroupBox(title));
    group->setLayout(contents);
    return group;
}

QGroupBox* MakeGroup(const QString& objectName, const QString& title, QWidget* content) {
    return MakeGroup(objectName, title, MakeRow({content}));
}

QHBoxLayout* MakeRow(std::initializer_list<QWidget*> widgets) {
    auto* row = new QHBoxLayout;
    for (QWidget* widget : widgets) {
        row->addWidget(widget);
    }
    return row;
}

QHBoxLayout* MakeButtonRow(std::initializer_list<QWidget*> buttons) {
    QHBoxLayout* row = MakeRow(buttons);
    row->insertStretch(0);
    return row;
}

QPushButton* MakeButton(const QString& objectName, DialogButton kind) {
    return Named(objectName, MakeDialogButton(kind, nullptr));
}

QPushButton* MakeCloseButton(QDialog* dialog) {
    QPushButton* button = MakeButton("btnClose", DialogButton::Cancel);
    button->setText(QCoreApplication::translate("DialogButton", "Close"));
    button->setAutoDefault(false);
    QObject::connect(button, &QPushButton::clicked, dialog, &QDialog::close);
    return button;
}

QToolButton* MakeStepButton(const QString& objectName, const char* icon) {
    auto* button = Named(objectName, new QToolButton);
    button->setIcon(ProgramIcon(icon));
    button->setIconSize({20, 20});
    button->setStyleSheet("padding: 0;");
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}
