#include "plugins/svi3/registers/register_map.h"

#include <algorithm>
#include <bit>

#include "plugins/kit/value_format.h"
#include "plugins/svi3/registers/register_table.h"

namespace svi3 {
namespace {

constexpr size_t kBitRangeColumns = 6;
constexpr size_t kPsiDetailColumns = 25;
constexpr uint32_t kMaxVid = 0x1FF;

struct PowerState {
    const char* name;
    std::string_view detail = {};
};

// By VR type and PSI.
constexpr PowerState kPowerStates[2][8] = {
    {{"Full Phase Count"},
     {"Phase Count 1st Level"},
     {"Phase Count 2nd Level"},
     {"Single Phase Operation", "+ Active Diode Emulation"},
     {"Single Phase Operation", "+ Passive Diode Emulation"},
     {"Reserved"},
     {"Power down to 0 V"},
     {"Automated Phase Shedding", "+ Active Diode Emulation"}},
    {{"Force CCM"},
     {"Not Supported"},
     {"Not Supported"},
     {"Single Phase Operation", "+ Active Dode Emulation"},
     {"Not Supported"},
     {"Reserved"},
     {"Power down to 0 V"},
     {"Not Supported"}},
};

const SVI3Register* Find(const std::vector<SVI3Register>& table, uint32_t offset, Revision revision) {
    const auto found = std::ranges::find_if(table, [&](const SVI3Register& row) {
        return row.offset == offset && revision >= row.availability.first && revision <= row.availability.last;
    });
    return found != table.end() ? &*found : nullptr;
}

std::string FieldNames(const std::vector<SVI3Register>& table, uint32_t offset, const SVI3RegisterMap& map) {
    const SVI3Register* row = Find(table, offset, map.revision);
    if (!row)
        return "Reserved";
    const bool absent = row->availability.types == Availability::kType1Only && map.regulator.type != VrType::Type1;
    return absent ? "" : row->fieldNames;
}

std::string FieldLine(const RegisterField& field, uint32_t value, bool reserved) {
    std::string line = '[' + std::to_string(field.high);
    if (field.low != field.high)
        line += ':' + std::to_string(field.low);
    line += ']';
    line.resize(kBitRangeColumns, ' ');
    if (reserved)
        return line + "Reserved";
    return line + field.name + '(' + kit::Hex(value, std::max(4 * field.digits, int(std::bit_width(value)))) + "h)";
}

SVI3RegisterMap::Lines Describe(const std::vector<SVI3Register>& table, uint32_t offset, uint32_t value,
                                const SVI3RegisterMap& map) {
    Description description{map.revision, map.regulator};
    const SVI3Register* row = Find(table, offset, map.revision);
    if (!row || (row->availability.types != Availability::kAny && !description.IsType1()))
        return {};
    for (const RegisterField& field : row->fields) {
        const uint32_t fieldValue = value >> field.low & ((2u << (field.high - field.low)) - 1);
        const bool reserved = !field.name || (field.type1Only && !description.IsType1());
        description.lines.push_back(FieldLine(field, fieldValue, reserved));
        if (field.meaning)
            field.meaning(description, fieldValue);
    }
    return std::move(description.lines);
}

std::string TypeNumber(VrType type) {
    return type == VrType::Type1 ? "1" : "2";
}

}  // namespace

std::string SVI3RegisterMap::DescribeVid(uint32_t vid) const {
    if (vid > kMaxVid)
        return {};
    const std::string voltage = vid == 0 ? "OFF" : kit::Fixed(VidVolts(regulator.type, vid), 3) + 'V';
    return "Type" + TypeNumber(regulator.type) + " VID:" + kit::Hex(vid, 12) + "h(" + voltage + ')';
}

SVI3RegisterMap::Lines SVI3RegisterMap::DescribePsi(uint32_t psi) const {
    const auto& states = kPowerStates[regulator.type == VrType::Type1 ? 0 : 1];
    if (psi >= std::size(states))
        return {};
    const auto& [name, detail] = states[psi];
    Lines lines{"Type " + TypeNumber(regulator.type), "Power State Indicator:" + std::to_string(psi) + 'h', name};
    if (!detail.empty())
        lines.push_back(std::string(kPsiDetailColumns - detail.size(), ' ').append(detail));
    return lines;
}

std::string SVI3RegisterMap::RegisterFieldNames(uint32_t offset) const {
    return FieldNames(RegisterTable(), offset, *this);
}

SVI3RegisterMap::Lines SVI3RegisterMap::DescribeRegister(uint32_t offset, uint32_t value) const {
    return Describe(RegisterTable(), offset, value, *this);
}

std::string SVI3RegisterMap::TelemetryFieldNames(uint32_t index) const {
    return FieldNames(TelemetryTable(), index, *this);
}

SVI3RegisterMap::Lines SVI3RegisterMap::DescribeTelemetry(uint32_t index, uint32_t value) const {
    return Describe(TelemetryTable(), index, value, *this);
}

}  // namespace svi3
