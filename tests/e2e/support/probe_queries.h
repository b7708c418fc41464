#pragma once

#include <QJsonObject>

/// Runs inside the program, on its GUI thread. `query` has a "kind" and a "target"; see RunningProgram.
QJsonObject AnswerProbeQuery(const QJsonObject& query);
