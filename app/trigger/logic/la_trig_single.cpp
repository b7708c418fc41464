#include "app/trigger/logic/la_trig_single.h"

#include <QVBoxLayout>

#include "app/trigger/logic/la_channel_trigger.h"
#include "app/trigger/trigger_dialog_factory.h"
#include "common/widgets/dialog_look.h"

LaTrigSingle::LaTrigSingle(ProtocolTrigBlock* block, int channelCount, QWidget* parent) : QDialog(parent) {
    setObjectName("LaTrigSingle");
    PrepareDialog(this, {});
    auto* selector = new LaChannelTrigger(channelCount, 0, this);
    selector->SetPattern(0, *block);
    const SettingsButtonRow buttons(this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(selector);
    layout->addLayout(buttons.layout);

    connect(buttons.bnDefault, &QPushButton::clicked, selector, &LaChannelTrigger::ClearAll);
    connect(buttons.bnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(buttons.bnOK, &QPushButton::clicked, this, [=, this] {
        selector->GetPattern(0, *block);
        block->flags |= ProtocolTrigBlock::kApplied;
        accept();
    });
}

template struct TriggerDialogFactory<LaTrigSingle>;
