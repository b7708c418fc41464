#include "app/validation/buses/command_trigger_page.h"

#include <QGridLayout>
#include <QRadioButton>

#include "app/validation/pages/form_rows.h"
#include "app/validation/pages/pattern_field.h"
#include "common/pattern/bit_pattern_text.h"
#include "common/validation/models/ev_rffe_struct.h"
#include "common/validation/models/ev_spmi_struct.h"

namespace {

constexpr int kComboWidth = 140;
constexpr int kDataColumnRows = 4;
constexpr int kFixedOffsetId = 1;
constexpr int kShortLowerBits = 5;
constexpr uint8_t kFixedOffsetBit = 0x01;
constexpr uint8_t kDataCountBits = 0x0E;

/// The pattern that a text of fewer bits gives in a wider field: its leading bits are zero, not don't care.
BitPattern Widened(const BitPattern& pattern, int bits) {
    BitPattern wide(bits);
    if (!TextToBits(wide, BitsToText(pattern, 2))) {
        wide = BitPattern(bits);
    }
    return wide;
}

}  // namespace

CommandTriggerPage::CommandTriggerPage(VirtualEVStruct* model, const CommandTriggerFormat& format,
                                       TriggerArea& (*area)(VirtualEVStruct& model), QWidget* parent)
    : VirtualTriggerSettings_EV(model, parent), m_format(format), m_area(area) {
    QLayout* command = MakeCommandRow();
    QLayout* addresses = MakeAddressRows();
    m_column->addWidget(MakeGroup("groupBox", tr("Command Sequence"), {command, addresses}));
    // The offset's field also stores the count of the data bytes, and so comes after them.
    QLayout* data = MakeDataRows();
    m_column->addWidget(m_format.offsetFlagsOffset ? MakeGroup("groupBox_2", tr("Data"), {MakeOffsetRow(), data})
                                                   : MakeGroup("groupBox_2", tr("Data"), {data}));
}

QLayout* CommandTriggerPage::MakeCommandRow() {
    QStringList names;
    for (const CommandRow& row : m_format.commands) {
        names << tr(row.name);
    }
    m_command = MakeCombo("cbCmdType", names, kComboWidth);
    m_fields.Add(m_command, {[this](const VirtualEVStruct& model) -> int64_t {
                                 const TriggerArea& area = m_area(const_cast<VirtualEVStruct&>(model));
                                 const CommandRow* row =
                                     area[1] != 0 ? FindCommandRow(m_format, area[0], area[1]) : nullptr;
                                 return row != nullptr ? row - m_format.commands.data() : 0;
                             },
                             [this](VirtualEVStruct& model, int64_t index) {
                                 const CommandRow& row = m_format.commands[index];
                                 m_area(model)[0] = row.code;
                                 m_area(model)[1] = row.mask;
                             }});
    return MakeRow({Named<QLabel>("lbCmdType", tr("Type:")), m_command});
}

CommandTriggerPage::FieldRule CommandTriggerPage::AddressRule(uint8_t field, int bits) const {
    return {
        [this, field](const CommandRow& command) { return m_format.allFieldsAlways || (command.fields & field) != 0; },
        [field, bits](const CommandRow& command) {
            const bool isShort = field == CommandField::Lower && (command.fields & CommandField::ShortLower) != 0;
            return isShort ? kShortLowerBits : bits;
        },
        // The lower address is stored as a whole byte, so the bits above a short one are zero.
        field == CommandField::Lower};
}

CommandTriggerPage::Field CommandTriggerPage::AddPattern(const QString& name, const QString& label,
                                                         const PatternPlace& place, FieldRule rule) {
    Field added{Named<QLabel>("lb" + name, label), Named<PatternField>("le" + name)};
    added.edit->SetBitCount(place.bits);
    added.edit->Bind(m_fields, {[this, place, rule](const VirtualEVStruct& model) {
                                    BitPattern pattern =
                                        ReadPattern(m_area(const_cast<VirtualEVStruct&>(model)), place);
                                    pattern.Resize(rule.bits(Command()), true);
                                    return pattern;
                                },
                                [this, place, rule](VirtualEVStruct& model, const BitPattern& pattern) {
                                    // A disabled field stores no condition.
                                    const bool applies = rule.applies(Command());
                                    WritePattern(m_area(model), place,
                                                 !applies          ? BitPattern(place.bits)
                                                 : rule.zeroFilled ? Widened(pattern, place.bits)
                                                                   : pattern);
                                }});
    m_patterns.emplace_back(added, std::move(rule));
    return added;
}

QLayout* CommandTriggerPage::MakeAddressRows() {
    auto* grid = new QGridLayout;
    const auto addRow = [&](const Field& field) {
        const int row = grid->rowCount();
        grid->addWidget(field.label, row, 0);
        grid->addWidget(field.edit, row, 1, Qt::AlignLeft);
    };
    addRow(AddPattern("SlaveAddr", tr("Slave Address:"), m_format.slave,
                      AddressRule(CommandField::Slave, m_format.slave.bits)));
    addRow(m_format.upper ? AddPattern("RegAddrLower", tr("Register Address (Lower):"), m_format.lower,
                                       AddressRule(CommandField::Lower, m_format.lower.bits))
                          : AddPattern("RegAddr", tr("Register Address:"), m_format.lower,
                                       AddressRule(CommandField::Lower, m_format.lower.bits)));
    if (m_format.upper) {
        addRow(AddPattern("RegAddrUpper", tr("Register Address (Upper):"), *m_format.upper,
                          AddressRule(CommandField::Upper, m_format.upper->bits)));
    }
    // The fields stand beside their labels.
    grid->setColumnStretch(2, 1);
    return grid;
}

QLayout* CommandTriggerPage::MakeDataRows() {
    auto* columns = new QHBoxLayout;
    QGridLayout* grid = nullptr;
    for (int index = 0; index < m_format.dataCount; ++index) {
        if (index % kDataColumnRows == 0) {
            grid = new QGridLayout;
            grid->setHorizontalSpacing(16);
            columns->addLayout(grid);
        }
        const QString number = QString::number(index + 1);
        const FieldRule rule{
            [this, index](const CommandRow& command) { return m_format.allFieldsAlways || index < command.dataBytes; },
            [this](const CommandRow& command) { return DataBits(m_format, command.code); }};
        const Field field = AddPattern("Data" + number, tr("Data %1").arg(number), DataPlace(m_format, index), rule);
        grid->addWidget(field.label, index % kDataColumnRows, 0);
        grid->addWidget(field.edit, index % kDataColumnRows, 1);
    }
    columns->addStretch();
    return columns;
}

QLayout* CommandTriggerPage::MakeOffsetRow() {
    auto* any = Named<QRadioButton>("raAnyOffset", tr("Any Offset"));
    auto* fixed = Named<QRadioButton>("raFixedOffset", tr("Fixed Offset"));
    m_offsetKind = new QButtonGroup(this);
    m_offsetKind->addButton(any, 0);
    m_offsetKind->addButton(fixed, kFixedOffsetId);
    m_offset = MakeSpin("spOffset", 0, UINT8_MAX);
    const int flags = *m_format.offsetFlagsOffset;
    m_fields.Add(m_offsetKind, {[this, flags](const VirtualEVStruct& model) -> int64_t {
                                    return m_area(const_cast<VirtualEVStruct&>(model))[flags] & kFixedOffsetBit;
                                },
                                [this, flags](VirtualEVStruct& model, int64_t fixedOffset) {
                                    uint8_t& byte = m_area(model)[flags];
                                    byte = static_cast<uint8_t>((byte & ~kFixedOffsetBit) | (fixedOffset != 0 ? 1 : 0));
                                }});
    m_fields.Add(m_offset, 1,
                 {[this, flags](const VirtualEVStruct& model) -> int64_t {
                      return m_area(const_cast<VirtualEVStruct&>(model))[flags - 1];
                  },
                  [this, flags](VirtualEVStruct& model, int64_t offset) {
                      TriggerArea& area = m_area(model);
                      area[flags - 1] = (area[flags] & kFixedOffsetBit) != 0 ? static_cast<uint8_t>(offset) : 0;
                      // The last data byte that holds a condition.
                      int last = 0;
                      for (int index = 0; index < m_format.dataCount; ++index) {
                          last = area[DataPlace(m_format, index).maskOffset] != 0 ? index : last;
                      }
                      area[flags] = static_cast<uint8_t>((area[flags] & ~kDataCountBits) | last << 1);
                  }});
    return MakeRow({any, fixed, m_offset, Named<QLabel>("lbOffsetUnit", tr("Byte(s)"))});
}

const CommandRow& CommandTriggerPage::Command() const {
    return m_format.commands[std::max(m_command->currentIndex(), 0)];
}

void CommandTriggerPage::refresh() {
    const CommandRow& command = Command();
    for (const auto& [field, rule] : m_patterns) {
        const bool applies = rule.applies(command);
        field.label->setEnabled(applies);
        field.edit->setEnabled(applies);
        field.edit->SetBitCount(rule.bits(command));
    }
    if (m_offset != nullptr) {
        const bool fixed = m_offsetKind->checkedId() == kFixedOffsetId;
        m_offset->setEnabled(fixed);
        findChild<QLabel*>("lbOffsetUnit")->setEnabled(fixed);
    }
}

EVRFFE_Trigger::EVRFFE_Trigger(VirtualEVStruct* model, QWidget* parent)
    : CommandTriggerPage(
          model, RffeTriggerFormat(),
          [](VirtualEVStruct& bus) -> TriggerArea& { return static_cast<EVRFFE_Struct&>(bus).trigger; }, parent) {
    setObjectName("EVRFFE_Trigger");
}

EVSPMI_Trigger::EVSPMI_Trigger(VirtualEVStruct* model, QWidget* parent)
    : CommandTriggerPage(
          model, SpmiTriggerFormat(),
          [](VirtualEVStruct& bus) -> TriggerArea& { return static_cast<EVSPMI_Struct&>(bus).trigger; }, parent) {
    setObjectName("EVSPMI_Trigger");
}
