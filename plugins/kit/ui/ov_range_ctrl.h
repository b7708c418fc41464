#pragma once

#include <QComboBox>

namespace kit {

/// Picks where a decode begins or ends. The current index is one of `_PLUGINCFG::positions`, 0 standing for the
/// buffer's own head or tail.
class OvRangeCtrl : public QComboBox {
    Q_OBJECT

public:
    using QComboBox::QComboBox;

    /// Keeps the current index.
    void FillItems(bool begin);

protected:
    void changeEvent(QEvent* event) override;

private:
    bool m_begin = true;
};

}  // namespace kit
