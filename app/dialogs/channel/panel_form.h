#pragma once

#include <QList>
#include <QString>

class QWidget;

/// A control beside its caption; without a caption it takes the whole width.
struct PanelRow {
    QString caption;
    QWidget* control;
};

/// Lays out the panel of a trace: its label beside `switches`, a line, then the rows.
void BuildPanelForm(QWidget* panel, QWidget* label, const QList<QWidget*>& switches, const QList<PanelRow>& rows);
