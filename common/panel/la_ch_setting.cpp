#include "common/panel/la_ch_setting.h"

#include "common/decode/fixed_text.h"

LA_CH_SETTING LA_CH_SETTING::ForInput(int input) {
    LA_CH_SETTING lane;
    lane.SetName(QStringLiteral("D%1").arg(input));
    lane.colorIndex = kDefaultColor;
    lane.bits[0] = qint8(input);
    return lane;
}

QString LA_CH_SETTING::Name() const {
    return FromFixedText(name);
}

void LA_CH_SETTING::SetName(const QString& text) {
    ToFixedText(text, name);
}
