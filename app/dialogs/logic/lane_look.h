#pragma once

#include <QObject>

#include "common/panel/la_ch_setting.h"

class QFormLayout;

/// What logic lanes and bus decodes have in common.
struct LaneLook {
    QString name;
    qint8 colorIndex = LA_CH_SETTING::kDefaultColor;
    LaBusFormat format = LaBusFormat::Hex;
};

/// The format's short name, for tables; "HEX" for an unknown one.
QString DisplayFormatName(LaBusFormat format);

/// The name, colour and format rows of a dialog.
class LaneLookRows : public QObject {
    Q_OBJECT

public:
    /// Adds the rows to `form`, which owns them and this object.
    LaneLookRows(const LaneLook& look, QFormLayout* form);

    /// An emptied name field gives the old name.
    const LaneLook& Look() const { return m_look; }

private:
    LaneLook m_look;
};
