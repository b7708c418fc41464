#include "common/widgets/ov_message_box.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>

#include "common/widgets/dialog_look.h"

namespace {

constexpr int kBoxWidth = 400;
constexpr int kIconSize = 48;
/// Short texts are padded to this many characters, so that the title bar is not cut off.
constexpr int kPaddedTextLength = 50;

QPixmap IconPixmap(int icon, const QStyle& style) {
    constexpr QStyle::StandardPixmap kPixmaps[] = {QStyle::SP_MessageBoxInformation, QStyle::SP_MessageBoxWarning,
                                                   QStyle::SP_MessageBoxCritical, QStyle::SP_MessageBoxQuestion};
    if (icon < OvMessageBox::Information || icon > OvMessageBox::Question)
        return {};
    return style.standardIcon(kPixmaps[icon - OvMessageBox::Information]).pixmap(kIconSize);
}

}  // namespace

OvMessageBox::OvMessageBox(const QString& title, const QString& text, int icon, const QString& acceptText,
                           const QString& rejectText, QWidget* parent, bool* dontRemind)
    : QDialog(parent) {
    PrepareDialog(this, title);
    setStyleSheet(GreyDialogStyleSheet());
    setFixedWidth(kBoxWidth);

    auto* lbIcon = new QLabel(this);
    lbIcon->setObjectName("lbIcon");
    lbIcon->setMaximumWidth(kIconSize);
    lbIcon->setAlignment(Qt::AlignCenter);
    lbIcon->setPixmap(IconPixmap(icon, *style()));

    auto* lbMsg = new QLabel(text, this);
    lbMsg->setObjectName("lbMsg");
    lbMsg->setFont(font());
    lbMsg->setWordWrap(true);

    auto* ckDontShow = new QCheckBox(tr("Don't remind me next time."), this);
    ckDontShow->setObjectName("ckDontShow");
    ckDontShow->setFixedHeight(20);
    if (dontRemind)
        connect(ckDontShow, &QCheckBox::clicked, this, [dontRemind](bool checked) { *dontRemind = checked; });
    else
        ckDontShow->hide();

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    const auto addButton = [&](DialogButton kind, const char* name, const QString& caption) {
        QPushButton* button = MakeDialogButton(kind, this);
        button->setObjectName(name);
        button->setText(caption);
        if (caption.isEmpty())
            button->hide();
        buttons->addWidget(button);
        return button;
    };
    connect(addButton(DialogButton::Ok, "btnAccept", acceptText), &QPushButton::clicked, this, &QDialog::accept);
    connect(addButton(DialogButton::Cancel, "btnReject", rejectText), &QPushButton::clicked, this, &QDialog::reject);

    auto* message = new QVBoxLayout;
    message->setSpacing(4);
    message->addWidget(lbMsg);
    message->addWidget(ckDontShow);
    auto* top = new QHBoxLayout;
    top->addWidget(lbIcon);
    top->addLayout(message, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(12);
    layout->addLayout(top);
    layout->addLayout(buttons);

    ensurePolished();
    resize(kBoxWidth, layout->totalHeightForWidth(kBoxWidth));
}

void OpenMessageBox(const QString& title, const QString& text, int icon, const QString& acceptText, QWidget* parent) {
    auto* box = new OvMessageBox(title, text, icon, acceptText, {}, parent);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

void ShowMessage(const QString& title, const QString& text, int icon, QWidget* parent) {
    QMessageBox box(parent);
    PrepareDialog(&box, title);
    box.setText(text.leftJustified(kPaddedTextLength));
    box.setIcon(static_cast<QMessageBox::Icon>(icon));
    box.addButton(MakeDialogButton(DialogButton::Ok, &box), QMessageBox::AcceptRole);
    box.exec();
}
