#include "common/widgets/ov_input_dialog.h"

#include <algorithm>

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

#include "common/text/value_format.h"
#include "common/text/value_parse.h"
#include "common/widgets/dialog_look.h"

struct OvInputDialog::Question {
    QWidget* parent;
    QString title;
    QString label;
    QPixmap picture;
    QString initialText;
};

OvInputDialog::OvInputDialog(QWidget* parent)
    : QDialog(parent),
      m_lbText(new QLabel(this)),
      m_edInput(new QLineEdit(this)),
      m_lbReason(new QLabel(this)),
      m_lbImage(new QLabel(this)),
      m_bnOK(MakeDialogButton(DialogButton::Ok, this)) {
    PrepareDialog(this, {});
    setWindowIcon(QIcon(":/Pic/res/Edit_Btn.png"));
    setStyleSheet(GreyDialogStyleSheet());
    setMinimumWidth(400);

    m_lbText->setObjectName("lbText");
    m_lbText->setFont(font());
    m_edInput->setObjectName("edInput");
    m_edInput->setFont(font());
    m_lbReason->setObjectName("lbReason");
    m_lbReason->setFont(font());
    m_lbReason->setStyleSheet(kInvalidTextStyle);
    m_lbReason->hide();
    m_lbImage->setObjectName("lbImage");
    m_lbImage->setAlignment(Qt::AlignCenter);

    QPushButton* bnCancel = MakeDialogButton(DialogButton::Cancel, this);
    connect(m_bnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(bnCancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_bnOK);
    buttons->addWidget(bnCancel);

    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(6);
    layout->setContentsMargins(8, 8, 8, 12);
    layout->addWidget(m_lbText);
    layout->addWidget(m_edInput);
    layout->addWidget(m_lbReason);
    layout->addWidget(m_lbImage);
    layout->addLayout(buttons);
}

int OvInputDialog::exec() {
    if (const QWidget* owner = parentWidget()) {
        adjustSize();
        const QRect desktop = owner->screen()->virtualGeometry();
        const QPoint wanted = owner->mapToGlobal(QPoint());
        const QPoint allowed(std::max(desktop.left(), std::min(wanted.x(), desktop.right() + 1 - width())),
                             std::max(desktop.top(), std::min(wanted.y(), desktop.bottom() + 1 - height())));
        if (allowed != wanted)
            move(allowed);
    }
    return QDialog::exec();
}

template <typename Value>
Value OvInputDialog::Ask(const Question& question, Value (*parse)(const QString&), Value minimum, Value maximum,
                         bool* ok) {
    OvInputDialog dialog(question.parent);
    dialog.setWindowTitle(question.title);
    dialog.m_lbText->setText(question.label);
    dialog.m_lbImage->setPixmap(question.picture);
    dialog.m_lbImage->setHidden(question.picture.isNull());

    const auto check = [&](const QString& text) {
        const Value value = parse(text);
        const bool taken =
            ShowValueVerdict(dialog.m_edInput, StartsWithNumber(text), value >= minimum && value <= maximum);
        dialog.m_bnOK->setEnabled(taken);
        dialog.m_lbReason->setText(dialog.m_edInput->toolTip());
        dialog.m_lbReason->setHidden(taken);
    };
    dialog.m_edInput->setText(question.initialText);
    dialog.m_edInput->selectAll();
    dialog.m_edInput->setFocus();
    check(question.initialText);
    connect(dialog.m_edInput, &QLineEdit::textChanged, &dialog, check);

    if (dialog.exec() != Accepted)
        return 0;
    if (ok)
        *ok = true;
    return parse(dialog.m_edInput->text());
}

qint64 OvInputDialog::GetRecordLength(QWidget* parent, const QString& title, const QString& label,
                                      const QPixmap& picture, qint64 current, qint64 minimum, qint64 maximum,
                                      bool* ok) {
    const QString text = FormatSamples(static_cast<double>(current), 3);
    return Ask<int64_t>({parent, title, label, picture, text}, ParseUnitValue, minimum, maximum, ok);
}

qint64 OvInputDialog::GetSampleRate(QWidget* parent, const QString& title, const QString& label, const QPixmap& picture,
                                    qint64 current, qint64 minimum, qint64 maximum, bool* ok) {
    const QString text = FormatSampleRate(static_cast<double>(current), 3);
    return Ask<int64_t>({parent, title, label, picture, text}, ParseUnitValue, minimum, maximum, ok);
}

qint64 OvInputDialog::GetTime(QWidget* parent, const QString& title, const QString& label, const QPixmap& picture,
                              qint64 current, qint64 minimum, qint64 maximum, bool* ok) {
    const QString text = FormatTime(static_cast<double>(current), 3, false);
    return Ask<int64_t>({parent, title, label, picture, text}, ParsePicoValue, minimum, maximum, ok);
}

double OvInputDialog::GetVoltage(QWidget* parent, const QString& title, const QString& label, const QPixmap& picture,
                                 double current, double minimum, double maximum, int decimals, bool* ok) {
    const QString text = QString::number(current, 'f', decimals);
    return Ask<double>({parent, title, label, picture, text}, ParseLeadingNumber, minimum, maximum, ok);
}
