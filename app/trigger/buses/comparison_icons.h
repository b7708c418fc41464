#pragma once

#include <QStringList>

/// Codes of a comparison button: 0 equal, 1 not equal, 2 greater than or equal, 3 less than or equal.
inline const QStringList kComparisonIcons{":/EquIcon/res/EquIcon/OV_EQU.png", ":/EquIcon/res/EquIcon/OV_NEQ.png",
                                          ":/EquIcon/res/EquIcon/OV_GRE.png", ":/EquIcon/res/EquIcon/OV_LEQ.png"};
/// Off and on of a negation button.
inline const QStringList kNegationIcons = kComparisonIcons.mid(0, 2);
