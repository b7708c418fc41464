#include "common/widgets/edit_value_checker.h"

#include <algorithm>

#include <QCoreApplication>
#include <QVariant>

#include "common/pattern/bit_pattern_text.h"
#include "common/widgets/dialog_look.h"

namespace {

constexpr char kRefusalShown[] = "refusalShown";

}  // namespace

QString EditValueRule::Refusal(const QString& text) const {
    if (text.isEmpty() || (patternBits == 1 && text.size() == 1 && QStringLiteral("01Xx").contains(text))) {
        return {};
    }
    if (patternBits > 0) {
        // One bit may also be written with its radix, as "Xh" or "1b".
        if (ParseExactPattern(text, patternBits)) {
            return {};
        }
        // What the field takes, with examples that fit its width.
        const QString binary = QStringLiteral("1010").right(patternBits) + 'b';
        const QString hexadecimal = patternBits >= 8   ? QStringLiteral("5Ah")
                                    : patternBits >= 4 ? QStringLiteral("Ah")
                                                       : QStringLiteral("1h");
        const QString anyBits = QStringLiteral("10X1").right(patternBits) + "b, " +
                                (patternBits >= 8 ? QStringLiteral("3Xh") : QStringLiteral("Xh"));
        const QString largest =
            patternBits >= 64 ? QString::number(UINT64_MAX) : QString::number((quint64{1} << patternBits) - 1);
        return QCoreApplication::translate("EditValueChecker",
                                           "This is no value of %1 bits.\nType it in binary with a \"b\" (%2), in "
                                           "hexadecimal with an \"h\" (%3), with X for bits of any value (%4), or "
                                           "as a decimal number from 0 to %5.")
            .arg(patternBits)
            .arg(binary, hexadecimal, anyBits, largest);
    }
    bool isNumber = false;
    const double value = text.toDouble(&isNumber);
    return RefusedValueReason(isNumber, value >= minimum && value <= maximum);
}

void cEditValueChecker::AddEdit(QLineEdit* edit, const EditValueRule& rule) {
    if (std::ranges::any_of(m_watched, [=](const Watched& watched) { return watched.edit == edit; })) {
        return;
    }
    m_watched.append({edit, rule});
    connect(edit, &QLineEdit::textChanged, this, [this, edit, rule] { Check(edit, rule); });
    Check(edit, rule);
}

void cEditValueChecker::RemoveEdit(QLineEdit* edit) {
    disconnect(edit, nullptr, this, nullptr);
    m_watched.erase(std::remove_if(m_watched.begin(), m_watched.end(),
                                   [=](const Watched& watched) { return watched.edit == edit; }),
                    m_watched.end());
}

void cEditValueChecker::RemoveAll() {
    for (const Watched& watched : std::exchange(m_watched, {})) {
        if (watched.edit) {
            disconnect(watched.edit, nullptr, this, nullptr);
        }
    }
}

void cEditValueChecker::CheckAll() {
    for (const Watched& watched : QList<Watched>(m_watched)) {
        if (watched.edit) {
            Check(watched.edit, watched.rule);
        }
    }
}

QList<std::pair<QLineEdit*, QString>> cEditValueChecker::Refusals() const {
    QList<std::pair<QLineEdit*, QString>> refusals;
    for (const Watched& watched : m_watched) {
        if (watched.edit && watched.edit->isEnabled()) {
            if (const QString refusal = watched.rule.Refusal(watched.edit->text()); !refusal.isEmpty()) {
                refusals.append({watched.edit, refusal});
            }
        }
    }
    return refusals;
}

void cEditValueChecker::Check(QLineEdit* edit, const EditValueRule& rule) {
    const QString refusal = rule.Refusal(edit->text());
    const bool invalid = !refusal.isEmpty();
    // Only a tool tip that a refusal put there is taken away again.
    const QString shown = edit->isEnabled() ? refusal : QString();
    if (!shown.isEmpty() || edit->property(kRefusalShown).toBool()) {
        edit->setToolTip(shown);
        edit->setProperty(kRefusalShown, !shown.isEmpty());
    }
    QPalette palette = edit->palette();
    palette.setColor(QPalette::Text,
                     !edit->isEnabled() ? QColor(128, 128, 128) : QColor(invalid ? Qt::red : Qt::black));
    edit->setPalette(palette);
    if (edit->isEnabled()) {
        emit sig_EditValueErr(edit, invalid);
    }
}
