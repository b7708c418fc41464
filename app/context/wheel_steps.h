#pragma once

#include <functional>

class QObject;
class QWidget;

/// Calls `step` with +1 (away from the user) or -1 for every notch of the wheel over an enabled widget, for as long as
/// `receiver` lives.
void OnWheelStep(QWidget* widget, QObject* receiver, std::function<void(int direction)> step);
