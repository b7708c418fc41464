#include "common/widgets/ov_input_dialog.h"

#include <algorithm>
#include <optional>
#include <type_traits>

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

#include "common/text/value_format.h"
#include "common/text/value_parse.h"
#include "common/widgets/dialog_look.h"
#include "common/widgets/refusing_spin_box.h"
#include "common/widgets/scale_menus.h"

struct OvInputDialog::Question {
    QWidget* parent;
    QString title;
    QString label;
    QPixmap picture;
    QString initialText;
    QString unit;                           ///< what the text may end in
    int prefix;                             ///< the unit of the value, in its prefix
    int smallest;                           ///< the smallest prefix that the text may have
    std::function<QString(double)> format;  ///< a value with its unit, as the limits are named
    /// Reads a text in another way than `ReadTypedValue` with the unit and prefixes above.
    std::function<TypedValue(const QString&)> read = {};
    /// Why a value that `read` gave is out of range, when the limits are named in more than one way.
    std::function<QString(const QString&)> outOfRange = {};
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
    // A reason can be longer than the dialog is wide.
    m_lbReason->setWordWrap(true);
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

void OvInputDialog::ShowReason(const QString& text, bool refused) {
    m_lbReason->setStyleSheet(refused ? QString(kInvalidTextStyle) : QString());
    m_lbReason->setText(text);
    m_lbReason->setHidden(text.isEmpty());
    // The window's layout does not grow it for the lines of a wrapped reason, nor shrink it when they go.
    if (isVisible()) {
        layout()->activate();
        resize(width(), layout()->totalHeightForWidth(width()));
    }
}

template <typename Value>
Value OvInputDialog::Ask(const Question& question, Value minimum, Value maximum, bool* ok,
                         const std::function<Value(Value)>& snap) {
    OvInputDialog dialog(question.parent);
    dialog.setWindowTitle(question.title);
    dialog.m_lbText->setText(question.label);
    dialog.m_lbImage->setPixmap(question.picture);
    dialog.m_lbImage->setHidden(question.picture.isNull());

    const auto typedValue = [&](const QString& text) {
        return question.read ? question.read(text)
                             : ReadTypedValue(text, question.unit, question.prefix, question.smallest);
    };
    const auto read = [&](const QString& text) -> std::optional<Value> {
        const std::optional<double> value = typedValue(text).value;
        if (!value) {
            return std::nullopt;
        }
        if constexpr (std::is_integral_v<Value>) {
            return RoundToInt64(*value);
        } else {
            return *value;
        }
    };
    const auto check = [&](const QString& text) {
        const TypedValue typed = typedValue(text);
        const std::optional<Value> value = read(text);
        const bool inRange = value && *value >= minimum && *value <= maximum;
        QString refusal = typed.refusal;
        if (refusal.isEmpty() && !inRange) {
            refusal = question.outOfRange ? question.outOfRange(text)
                                          : OutOfRangeReason(question.format(static_cast<double>(minimum)),
                                                             question.format(static_cast<double>(maximum)));
        }
        ShowValueRefusal(dialog.m_edInput, refusal);
        dialog.m_bnOK->setEnabled(refusal.isEmpty());
        QString note = refusal;
        if (refusal.isEmpty() && snap && snap(*value) != *value) {
            note = tr("This becomes %1, the nearest value that the instrument offers.")
                       .arg(question.format(static_cast<double>(snap(*value))));
        }
        dialog.ShowReason(note, !refusal.isEmpty());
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
    return read(dialog.m_edInput->text()).value_or(0);
}

qint64 OvInputDialog::GetRecordLength(QWidget* parent, const QString& title, const QString& label,
                                      const QPixmap& picture, qint64 current, qint64 minimum, qint64 maximum,
                                      bool* ok) {
    const QString text = FormatSamples(static_cast<double>(current), 3);
    const auto format = [](double length) { return FormatSamples(length, 3); };
    return Ask<qint64>({parent, title, label, picture, text, "S", kNoPrefix, kNoPrefix, format}, minimum, maximum, ok);
}

qint64 OvInputDialog::GetSampleRate(QWidget* parent, const QString& title, const QString& label, const QPixmap& picture,
                                    qint64 current, qint64 minimum, qint64 maximum, bool* ok,
                                    const std::function<qint64(qint64)>& snap) {
    const QString text = FormatSampleRate(static_cast<double>(current), 3);
    const auto format = [](double rate) { return FormatSampleRate(rate, 3); };
    return Ask<qint64>({parent, title, label, picture, text, "S/s", kNoPrefix, kNoPrefix, format}, minimum, maximum, ok,
                       snap);
}

qint64 OvInputDialog::GetTime(QWidget* parent, const QString& title, const QString& label, const QPixmap& picture,
                              qint64 current, qint64 minimum, qint64 maximum, bool* ok,
                              const std::function<qint64(qint64)>& snap) {
    const QString text = FormatTime(static_cast<double>(current), 3, false);
    const auto format = [](double picoseconds) { return FormatTime(picoseconds, 3, true); };
    return Ask<qint64>({parent, title, label, picture, text, "s", kPico, kPico, format}, minimum, maximum, ok, snap);
}

double OvInputDialog::GetVoltage(QWidget* parent, const QString& title, const QString& label, const QPixmap& picture,
                                 double current, double minimum, double maximum, int decimals, bool* ok,
                                 const QString& unit) {
    const QString text = QString::number(current, 'f', decimals);
    const auto format = [decimals, unit](double value) {
        return QString::number(value, 'f', decimals) + (unit.isEmpty() ? QString() : ' ' + unit);
    };
    return Ask<double>({parent, title, label, picture, text, unit, kNoPrefix, kMicro, format}, minimum, maximum, ok);
}

double OvInputDialog::GetDivisions(QWidget* parent, const QString& title, const QString& label, const QPixmap& picture,
                                   double current, double minimum, double maximum, int decimals, bool* ok,
                                   double perDivision, bool amperes) {
    const QString unit = amperes ? QStringLiteral("A") : QStringLiteral("V");
    const QString divisionUnit = DivisionUnit();
    const auto divisions = [divisionUnit](const QString& text) {
        TypedValue typed = ReadTypedValue(text, QStringLiteral("Div"), kNoPrefix, kNoPrefix);
        return typed.value ? typed : ReadTypedValue(text, divisionUnit, kNoPrefix, kNoPrefix);
    };
    const auto read = [=](const QString& text) -> TypedValue {
        if (TypedValue typed = divisions(text); typed.value) {
            return typed;
        }
        const TypedValue level = ReadTypedValue(text, unit, kMicro, kPico);
        if (!level.value || perDivision <= 0) {
            // The box is in divisions, which is what a unit that is no level is refused for.
            return {std::nullopt, divisions(text).refusal};
        }
        return {*level.value / perDivision, {}};
    };
    const auto format = [=](double value) { return QString::number(value, 'f', decimals) + ' ' + divisionUnit; };
    // A level is refused with the levels that the divisions stand for.
    const auto outOfRange = [=](const QString& text) {
        if (divisions(text).value || perDivision <= 0) {
            return OutOfRangeReason(format(minimum), format(maximum));
        }
        return OutOfRangeReason(VerticalValueText(minimum * perDivision, amperes),
                                VerticalValueText(maximum * perDivision, amperes));
    };
    const QString text = QString::number(current, 'f', decimals);
    return Ask<double>({parent, title, label, picture, text, unit, kMicro, kPico, format, read, outOfRange}, minimum,
                       maximum, ok);
}
