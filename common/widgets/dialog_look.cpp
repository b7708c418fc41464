#include "common/widgets/dialog_look.h"

#include <QCoreApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableView>

#include "common/settings/user_fonts.h"

namespace {

constexpr int kMinimumButtonWidth = 80;

struct ButtonLook {
    const char* objectName;
    const char* text;
    const char* icon;
};

/// In the order of DialogButton.
constexpr ButtonLook kButtonLooks[] = {
    {"bnOK", QT_TRANSLATE_NOOP("DialogButton", "OK"), ":/Pic/res/BtnOK.png"},
    {"bnCancel", QT_TRANSLATE_NOOP("DialogButton", "Cancel"), ":/Pic/res/BtnCancel.png"},
    {"bnDefault", QT_TRANSLATE_NOOP("DialogButton", "Default"), ":/Pic/res/BtnDefault.png"},
};

}  // namespace

QString GreyDialogStyleSheet() {
    return QStringLiteral(R"(
QDialog { background: rgb(241, 243, 246); }
QLineEdit {
    border: 1px solid rgb(150, 150, 150); border-radius: 4px; padding: 2px 4px;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 rgb(244, 244, 244), stop:1 white);
}
QLineEdit:focus { border-color: rgb(58, 124, 190); }
QLineEdit:disabled { background: rgb(226, 226, 226); color: rgb(140, 140, 140); }
QAbstractSpinBox QLineEdit, QComboBox QLineEdit { border: none; padding: 0; background: transparent; }
QPushButton, QToolButton {
    border: 1px solid rgb(150, 150, 150); border-radius: 4px; padding: 4px 8px;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 rgb(250, 250, 250), stop:1 rgb(226, 226, 226));
}
QPushButton:hover, QToolButton:hover { background: rgb(229, 240, 251); border-color: rgb(58, 124, 190); }
QPushButton:pressed, QToolButton:pressed, QPushButton:checked, QToolButton:checked {
    background: rgb(190, 213, 235); border-color: rgb(58, 124, 190);
}
QPushButton:focus { border-color: rgb(58, 124, 190); }
QPushButton:disabled, QToolButton:disabled {
    background: rgb(222, 222, 222); border-color: rgb(185, 185, 185); color: rgb(140, 140, 140);
}
)");
}

void PrepareDialog(QDialog* dialog, const QString& title) {
    dialog->setWindowTitle(title);
    dialog->setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    dialog->setFont(GetUserFont(kFontAreaNone));
}

QPushButton* MakeDialogButton(DialogButton kind, QWidget* parent) {
    const ButtonLook& look = kButtonLooks[static_cast<int>(kind)];
    auto* button = new QPushButton(QIcon(look.icon), QCoreApplication::translate("DialogButton", look.text), parent);
    button->setObjectName(look.objectName);
    button->setMinimumWidth(kMinimumButtonWidth);
    button->setCursor(Qt::PointingHandCursor);
    button->setFont(GetUserFont(kFontAreaNone));
    button->setAutoDefault(kind != DialogButton::Default);
    button->setDefault(kind == DialogButton::Ok);
    return button;
}

SettingsButtonRow::SettingsButtonRow(QWidget* dialog)
    : bnDefault(MakeDialogButton(DialogButton::Default, dialog)),
      bnOK(MakeDialogButton(DialogButton::Ok, dialog)),
      bnCancel(MakeDialogButton(DialogButton::Cancel, dialog)),
      layout(new QHBoxLayout) {
    for (QPushButton* button : {bnDefault, bnOK, bnCancel}) {
        button->setFocusPolicy(Qt::ClickFocus);
        layout->addWidget(button);
    }
    layout->insertStretch(1);
}

QTableView* MakeSettingsTable(const QString& objectName, QWidget* parent) {
    auto* table = new QTableView(parent);
    table->setObjectName(objectName);
    table->setFont(GetUserFont(kFontAreaNone));
    table->setAlternatingRowColors(true);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setShowGrid(false);
    table->setStyleSheet("QTableView::item { padding: 2px 6px; }");
    table->setCornerButtonEnabled(false);
    table->horizontalHeader()->setHighlightSections(false);
    table->horizontalHeader()->setFont(table->font());
    table->verticalHeader()->hide();
    return table;
}

QString RefusedValueReason(bool parsed, bool inRange) {
    if (!parsed) {
        return QCoreApplication::translate("DialogLook", "This is not a number.");
    }
    return inRange ? QString() : QCoreApplication::translate("DialogLook", "The value is out of range.");
}

bool ShowValueVerdict(QWidget* edit, bool parsed, bool inRange) {
    const QString reason = RefusedValueReason(parsed, inRange);
    ShowValueRefusal(edit, reason);
    return reason.isEmpty();
}

void ShowValueRefusal(QWidget* edit, const QString& reason) {
    edit->setStyleSheet(reason.isEmpty() ? "" : kInvalidTextStyle);
    edit->setToolTip(reason);
}
