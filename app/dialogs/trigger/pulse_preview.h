#pragma once

#include <QWidget>

/// A sketch of a pulse, with the time condition between two arrows below it.
class PulsePreview : public QWidget {
public:
    PulsePreview();

    /// `mark` is written into the pulse.
    void Show(bool negative, const QString& mark, const QString& condition);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_negative = false;
    QString m_mark;
};
