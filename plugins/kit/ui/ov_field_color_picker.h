#pragma once

#include <QComboBox>

namespace kit {

/// Picks one of the palette's colours and shows it as its own background. The current index is the colour's.
class OvFieldColorPicker : public QComboBox {
    Q_OBJECT

public:
    explicit OvFieldColorPicker(QWidget* parent = nullptr);

private:
    void ShowColour(int index);
};

}  // namespace kit
