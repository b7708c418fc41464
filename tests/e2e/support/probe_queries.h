#pragma once

#include <QJsonObject>

class QObject;

/// Counts the clicks that the program takes from now on; the counter lives as long as `owner`.
void CountClicks(QObject* owner);

/// Runs inside the program, on its GUI thread. `query` has a "kind" and a "target"; see RunningProgram.
QJsonObject AnswerProbeQuery(const QJsonObject& query);
