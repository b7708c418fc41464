#include "common/widgets/scale_menus.h"

#include <cmath>

#include <QCoreApplication>
#include <QMenu>

#include "common/text/value_format.h"

namespace {

constexpr int kDivisionsFromCentre = 4;

struct ScaleMenus {
    Q_DECLARE_TR_FUNCTIONS(ScaleMenus)
};

QString Signed(const QString& text, double value) {
    return value >= 0 ? '+' + text : text;
}

QString DivisionsText(double divisions, int decimals) {
    return Signed(QString::number(divisions, 'f', decimals), divisions) + ' ' + ScaleMenus::tr("Div");
}

QString OffsetText(double divisions, qint64 perDivision, const ScaleValueText& text) {
    return Signed(text(std::round(divisions * static_cast<double>(perDivision))), divisions);
}

}  // namespace

QString VerticalValueText(double millionths, bool amperes) {
    if (!amperes) {
        return FormatVoltage(millionths, 0, true);
    }
    return millionths == 0 ? "0 A" : FormatCurrent(millionths, 0, true);
}

QString DivisionUnit() {
    return ScaleMenus::tr("Div");
}

void FillScaleMenu(QMenu* menu, const QList<qint64>& steps, const ScaleValueText& text) {
    menu->clear();
    for (int i = 0; i < steps.size(); ++i) {
        menu->addAction(text(static_cast<double>(steps[i])))->setData(i);
    }
}

void FillPositionMenu(QMenu* menu, qint64 perDivision, const ScaleValueText& text) {
    menu->clear();
    for (int n = kDivisionsFromCentre; n >= -kDivisionsFromCentre; --n) {
        menu->addAction(QString("%1 (%2)").arg(DivisionsText(n, 0), OffsetText(n, perDivision, text)))->setData(n);
    }
    menu->addSeparator();
    menu->addAction(ScaleMenus::tr("Customize") + "...");
}

QString PositionButtonText(double divisions, qint64 perDivision, const ScaleValueText& text) {
    return DivisionsText(divisions, 2) + '\n' + OffsetText(divisions, perDivision, text);
}
