#pragma once

#include <QLineEdit>
#include <QList>
#include <QPointer>

/// What a watched edit may hold. An empty text is always valid.
struct EditValueRule {
    static EditValueRule Decimal(double minimum, double maximum) { return {0, minimum, maximum}; }

    bool IsValid(const QString& text) const { return Refusal(text).isEmpty(); }
    /// Why the text breaks the rule; empty when it does not.
    QString Refusal(const QString& text) const;

    int patternBits = 0;  ///< 0 for a decimal number; 1 for one digit 0, 1 or X
    double minimum = 0;
    double maximum = 0;
};

/// Shows the text of watched edits red while it breaks their rule, with the reason as their tool tip, and grey while
/// they are disabled.
class cEditValueChecker : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    /// An edit that is already watched keeps its rule.
    void AddEdit(QLineEdit* edit, const EditValueRule& rule);
    void AddEdit(QLineEdit* edit, int patternBits) { AddEdit(edit, EditValueRule{patternBits}); }
    void RemoveEdit(QLineEdit* edit);
    void RemoveAll();
    /// For after edits were enabled or disabled.
    void CheckAll();
    /// The enabled edits whose text breaks their rule, with the reason.
    QList<std::pair<QLineEdit*, QString>> Refusals() const;

signals:
    /// After each check of an enabled edit.
    void sig_EditValueErr(QObject* edit, bool invalid);

private:
    struct Watched {
        QPointer<QLineEdit> edit;
        EditValueRule rule;
    };

    void Check(QLineEdit* edit, const EditValueRule& rule);

    QList<Watched> m_watched;
};
