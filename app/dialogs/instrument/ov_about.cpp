#include "app/dialogs/instrument/ov_about.h"

#include <QCoreApplication>
#include <QLabel>

#include "app/context/form_builder.h"
#include "app/dialogs/form_parts.h"
#include "common/widgets/dialog_look.h"
#include "hwctrl/osq_hw_ctrl.h"

OvAbout::OvAbout(const QString& deviceText, QWidget* parent) : QDialog(parent) {
    setObjectName("OvAbout");
    PrepareDialog(this, tr("About "));
    setAttribute(Qt::WA_DeleteOnClose);

    auto* logo = new QLabel;
    logo->setPixmap(QPixmap(":/Pic/res/Startup_PX7K.png"));
    logo->setScaledContents(true);
    logo->setFixedSize(364, 182);
    auto* name = Named<QLabel>("lbName", QCoreApplication::applicationName() + " (x64)");
    name->setFont(QFont("Arial", 12, QFont::Bold));
    auto* version = Named<QLabel>("lbVersion", tr("Version %1").arg(QCoreApplication::applicationVersion()));
    version->setStyleSheet("color: rgb(60, 60, 60);");
    auto* devices = Named<QLabel>("lbDeviceInfo", deviceText);
    devices->setTextFormat(Qt::PlainText);
    devices->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    devices->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* closeButton = Named<QPushButton>("bnClose", PanelIcon("BtnOK"), tr("Close"));
    closeButton->setMinimumWidth(80);
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);

    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(12);
    layout->addWidget(logo);
    layout->addWidget(name);
    layout->addWidget(version);
    layout->addSpacing(12);
    layout->addWidget(new QLabel(tr("Device Infomation:")));
    layout->addWidget(devices);
    layout->addWidget(closeButton, 0, Qt::AlignRight);
}

QString OvAbout::DescribeUnits(OsqHwCtrl& hardware) {
    QStringList units;
    for (int unit = 0; unit < hardware.DeviceCount(); ++unit) {
        _DEV_INFO info;
        QString probe;
        qint64 externalClock = 0;
        hardware.GetData(unit, HwData::kDevInfo, &info);
        hardware.GetData(unit, HwData::kProbeText, &probe);
        hardware.GetParam(unit, HwQuery::kExternalClockPresent, &externalClock);

        QStringList lines = {QStringLiteral("%1(%2)").arg(info.serial, OsqHwCtrl::ModelName(info.modelCode))};
        if (!probe.isEmpty()) {
            lines.append(tr("Pod") + ": " + probe);
        }
        lines.append(tr("Ext Clock") + " = " + (externalClock ? tr("Yes") : tr("No")));
        units.append(lines.join('\n'));
    }
    return units.join("\n--------\n");
}
