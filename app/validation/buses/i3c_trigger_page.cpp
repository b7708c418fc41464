#include "app/validation/buses/i3c_trigger_page.h"

#include <QRadioButton>

#include "app/validation/pages/form_rows.h"
#include "app/validation/pages/pattern_field.h"
#include "common/pattern/bit_pattern_text.h"
#include "common/validation/models/ev_i3c_struct.h"

namespace {

using Model = EVI3C_Struct;
using Trigger = EVI3C_TriggerBlock;

constexpr int kAddressBits = 7;
constexpr int kAddressWidth = 80;
constexpr int kCommandWidth = 150;
constexpr int kAnyCommand = 0;

struct CommandChoice {
    uint8_t code;
    const char* text;
};

// The commands that the trigger offers; each text starts with its code.
constexpr CommandChoice kCommands[] = {
    {0x00, "00h, ENEC (Broadcast)"},
    {0x01, "01h, DISEC (Broadcast)"},
    {0x02, "02h, ENTAS0 (Broadcast)"},
    {0x03, "03h, ENTAS1 (Broadcast)"},
    {0x04, "04h, ENTAS2 (Broadcast)"},
    {0x05, "05h, ENTAS3 (Broadcast)"},
    {0x06, "06h, RSTDAA (Broadcast)"},
    {0x07, "07h, ENTDAA (Broadcast)"},
    {0x08, "08h, DEFSLVS (Broadcast)"},
    {0x09, "09h, SETMWL (Broadcast)"},
    {0x0A, "0Ah, SETMRL (Broadcast)"},
    {0x0B, "0Bh, ENTTM (Broadcast)"},
    {0x0C, "0Ch, SETBUSCON (Broadcast)"},
    {0x12, "12h, ENDXFER (Broadcast)"},
    {0x20, "20h, ENTHDR0 (Broadcast)"},
    {0x21, "21h, ENTHDR1 (Broadcast)"},
    {0x22, "22h, ENTHDR2 (Broadcast)"},
    {0x23, "23h, ENTHDR3 (Broadcast)"},
    {0x24, "24h, ENTHDR4 (Broadcast)"},
    {0x25, "25h, ENTHDR5 (Broadcast)"},
    {0x26, "26h, ENTHDR6 (Broadcast)"},
    {0x27, "27h, ENTHDR7 (Broadcast)"},
    {0x28, "28h, SETXTIME (Broadcast)"},
    {0x29, "29h, SETAASA (Broadcast)"},
    {0x2A, "2Ah, RSTACT (Broadcast)"},
    {0x2B, "2Bh, DEFGRPA (Broadcast)"},
    {0x2C, "2Ch, RSTGRPA (Broadcast)"},
    {0x2D, "2Dh, MLANE (Broadcast)"},
    {0x7F, "7Fh, MIPI Vendor Extension (Broadcast)"},
    {0x80, "80h, ENEC (Direct)"},
    {0x81, "81h, DISEC (Direct)"},
    {0x82, "82h, ENTAS0 (Direct)"},
    {0x83, "83h, ENTAS1 (Direct)"},
    {0x84, "84h, ENTAS2 (Direct)"},
    {0x85, "85h, ENTAS3 (Direct)"},
    {0x86, "86h, RSTDAA (Direct)"},
    {0x87, "87h, SETDASA (Direct)"},
    {0x88, "88h, SETNEWDA (Direct)"},
    {0x89, "89h, SETMWL (Direct Set)"},
    {0x8A, "8Ah, SETMRL (Direct Set)"},
    {0x8B, "8Bh, GETMWL (Direct Get)"},
    {0x8C, "8Ch, GETMRL (Direct Get)"},
    {0x8D, "8Dh, GETPID (Direct Get)"},
    {0x8E, "8Eh, GETBCR (Direct Get)"},
    {0x8F, "8Fh, GETDCR (Direct Get)"},
    {0x90, "90h, GETSTATUS (Direct Get)"},
    {0x91, "91h, GETACCCR (Direct Get)"},
    {0x92, "92h, ENDXFER (Direct)"},
    {0x93, "93h, SETBRGTGT (Direct Set)"},
    {0x94, "94h, GETMXDS (Direct Get)"},
    {0x95, "95h, GETCAPS (Direct Get)"},
    {0x96, "96h, SETROUTE (Direct)"},
    {0x97, "97h, D2DXFER (Direct)"},
    {0x98, "98h, SETXTIME (Direct)"},
    {0x99, "99h, GETXTIME (Direct)"},
    {0x9A, "9Ah, RSTACT (Direct)"},
    {0x9B, "9Bh, SETGRPA (Direct)"},
    {0x9C, "9Ch, RSTGRPA (Direct)"},
    {0x9D, "9Dh, MLANE (Direct)"},
};

/// The page's choices, as one value: whether it is on a command, the pattern, and the entry of the command list.
struct TriggerChoice {
    bool operator==(const TriggerChoice&) const = default;

    bool onCommand = false;
    BitPattern address = BitPattern(kAddressBits);
    int commandEntry = kAnyCommand;
};

int EntryOf(uint8_t code) {
    const auto found = std::ranges::find(kCommands, code, &CommandChoice::code);
    return found != std::end(kCommands) ? static_cast<int>(found - std::begin(kCommands)) + 1 : -1;
}

TriggerChoice ChoiceOf(const Model& model) {
    const Trigger& trigger = model.trigger;
    return {trigger.OnCommand(), trigger.Address(),
            trigger.AnyCommandCode() ? kAnyCommand : EntryOf(trigger.commandCode)};
}

void SetChoice(Model& model, const TriggerChoice& choice) {
    Trigger& trigger = model.trigger;
    const bool anyCommand = choice.commandEntry <= kAnyCommand;
    if (choice.onCommand && !anyCommand) {
        trigger.SetCommand(kCommands[choice.commandEntry - 1].code);
        return;
    }
    // An address of its own; the command entry is kept beside it.
    const uint8_t code = anyCommand ? trigger.commandCode : kCommands[choice.commandEntry - 1].code;
    trigger.SetAddress(choice.address);
    trigger.commandCode = code;
    trigger.flags = static_cast<uint8_t>((choice.onCommand ? Trigger::kOnCommand : 0) |
                                         (anyCommand ? Trigger::kAnyCommandCode : 0));
}

}  // namespace

EVI3C_Trigger::EVI3C_Trigger(VirtualEVStruct* model, QWidget* parent)
    : VirtualTriggerSettings_EV(model, parent),
      m_onAddress(Named<QRadioButton>("raTrigAddress", tr("Address:"))),
      m_onCommand(Named<QRadioButton>("raCCCCode", tr("Common Command Code (CCC):"))),
      m_address(Named<PatternField>("leTrigAddress")),
      m_command(MakeCombo("cbCCCCode", {tr("XXh, Any")}, kCommandWidth)) {
    setObjectName("EVI3C_Trigger");
    m_address->setFixedWidth(kAddressWidth);
    for (const CommandChoice& command : kCommands) {
        m_command->addItem(command.text, command.code);
    }
    auto* kind = new QButtonGroup(this);
    kind->addButton(m_onAddress);
    kind->addButton(m_onCommand);
    m_onAddress->setChecked(true);
    AddPacketTrigger({MakeRow({m_onAddress, m_address}), MakeRow({m_onCommand, m_command})}, "groupBox",
                     tr("Trigger on"));

    const auto show = [this](const TriggerChoice& choice) {
        (choice.onCommand ? m_onCommand : m_onAddress)->setChecked(true);
        m_address->SetPattern(choice.address);
        if (choice.commandEntry >= 0) {
            m_command->setCurrentIndex(choice.commandEntry);
        }
    };
    const auto read = [this] {
        return TriggerChoice{m_onCommand->isChecked(), m_address->Pattern(), m_command->currentIndex()};
    };
    m_fields.Add<TriggerChoice>({show, read, [this] { return m_address->IsInvalid(); }},
                                ModelValue<TriggerChoice>::Of<Model>(ChoiceOf, SetChoice));
    connect(m_address, &QLineEdit::textChanged, &m_fields, &FieldSet::sig_Edited);
    connect(m_command, qOverload<int>(&QComboBox::currentIndexChanged), &m_fields, &FieldSet::sig_Edited);
    connect(m_onAddress, &QRadioButton::clicked, &m_fields, &FieldSet::sig_Edited);
    connect(m_onCommand, &QRadioButton::clicked, this, &EVI3C_Trigger::on_raCCCCode_clicked);
}

void EVI3C_Trigger::refresh() {
    m_address->setEnabled(m_onAddress->isChecked());
    m_command->setEnabled(m_onCommand->isChecked());
}

// An address that is no longer used is not kept in its invalid form.
void EVI3C_Trigger::on_raCCCCode_clicked() {
    if (m_address->IsInvalid()) {
        m_address->setText("XXh");
    }
    emit m_fields.sig_Edited();
}
