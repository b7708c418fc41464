#include "plugins/kit/ui/ov_field_color_picker.h"

#include "plugins/kit/palette.h"

namespace kit {
namespace {

constexpr int kItemBlanks = 9;
constexpr int kMinimumCharacters = 6;

QColor FromBgr(uint32_t bgr) {
    return {qBlue(bgr), qGreen(bgr), qRed(bgr)};
}

}  // namespace

OvFieldColorPicker::OvFieldColorPicker(QWidget* parent) : QComboBox(parent) {
    setMinimumContentsLength(kMinimumCharacters);
    setMaxVisibleItems(CColorPicker::kCount);
    for (int index = 0; index < CColorPicker::kCount; ++index) {
        addItem(QString(kItemBlanks, ' '));
        setItemData(index, FromBgr(CColorPicker::GetBackColor(index)), Qt::BackgroundRole);
        setItemData(index, FromBgr(CColorPicker::GetTextColor(index)), Qt::ForegroundRole);
    }
    connect(this, qOverload<int>(&QComboBox::currentIndexChanged), this, &OvFieldColorPicker::ShowColour);
    ShowColour(currentIndex());
}

void OvFieldColorPicker::ShowColour(int index) {
    const auto name = [&](int role) { return itemData(index, role).value<QColor>().name(); };
    setStyleSheet(QString("QComboBox { color: %1; background-color: %2; }")
                      .arg(name(Qt::ForegroundRole), name(Qt::BackgroundRole)));
}

}  // namespace kit
