#include "common/widgets/edit_value_checker.h"

#include <algorithm>

#include "common/pattern/bit_pattern_text.h"

bool EditValueRule::IsValid(const QString& text) const {
    if (text.isEmpty() || (patternBits == 1 && text.size() == 1 && QStringLiteral("01Xx").contains(text))) {
        return true;
    }
    if (patternBits > 0) {
        // One bit may also be written with its radix, as "Xh" or "1b".
        return ParseExactPattern(text, patternBits).has_value();
    }
    bool isNumber = false;
    const double value = text.toDouble(&isNumber);
    return isNumber && value >= minimum && value <= maximum;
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

void cEditValueChecker::Check(QLineEdit* edit, const EditValueRule& rule) {
    const bool invalid = !rule.IsValid(edit->text());
    QPalette palette = edit->palette();
    palette.setColor(QPalette::Text,
                     !edit->isEnabled() ? QColor(128, 128, 128) : QColor(invalid ? Qt::red : Qt::black));
    edit->setPalette(palette);
    if (edit->isEnabled()) {
        emit sig_EditValueErr(edit, invalid);
    }
}
