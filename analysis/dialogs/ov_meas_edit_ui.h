#pragma once

#include <functional>

#include <QDialog>

#include "common/analysis/meas_settings.h"

class CtrlPanelParam;

/// Renames one measurement and changes its settings.
class OvMeasEdit_UI : public QDialog {
    Q_OBJECT

public:
    /// `index` names a measurement of `param`. On "OK", `apply` gets all of them, with that one marked as modified.
    OvMeasEdit_UI(const QFont& font, const CtrlPanelParam& param, int index,
                  std::function<void(const MEAS_SETTINGS&)> apply, QWidget* parent = nullptr);
};
