#pragma once

#include <QLineEdit>

/// The editor of a trace's label, on the trace's colour.
class LabelEdit : public QLineEdit {
    Q_OBJECT

public:
    LabelEdit(const QString& placeholder, const QColor& color);

    /// Leaves what the user is typing alone, unless the label has changed.
    void ShowLabel(const QString& label);

signals:
    /// On Return or the loss of focus, and only for a text that differs from the label.
    void labelEdited(const QString& label);

private:
    QString m_label;
};
