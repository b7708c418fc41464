#pragma once

#include <array>

#include "common/decode/plugin_interface.h"
#include "plugins/kit/ui/ov_dialog.h"

class QGroupBox;
class QSlider;

namespace svi3 {

/// Switches the three clock-cycle checks. Its OK writes into the context at once.
class cChkClkCyclesDlgQt : public kit::cOvDialog {
    Q_OBJECT

public:
    /// `timeoutChoice` is given apart because settings of an old version keep it elsewhere than OK writes it.
    cChkClkCyclesDlgQt(_PLUGINCFG& context, int timeoutChoice, QWidget* parent);

private:
    QGroupBox* MakeCheck(size_t index);
    QLayout* MakeTimeoutChooser();
    void Confirm();

    _PLUGINCFG& m_context;
    std::array<QGroupBox*, 3> m_checks{};
    QSlider* m_timeout = nullptr;
};

}  // namespace svi3
