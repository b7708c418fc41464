#include "plugins/svi3/vrtable/vr_table_file.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <map>

#include <QFile>
#include <QSaveFile>

#include "plugins/kit/host_messages.h"

namespace svi3 {
namespace {

using enum VRTableError;
using Outcome = std::optional<VRTableError>;

constexpr char kFileName[] = "SVI3_MultiSalveScale.bin";
constexpr qint64 kMaxFileBytes = 1 << 16;

constexpr uint32_t kFlagMask = 0xF0000000;
constexpr uint32_t kVersionFlag = 0xA0000000;
constexpr uint32_t kHeaderWord = 0x80000000;
constexpr uint32_t kAmountFlag = 0x20000000;
constexpr uint32_t kElementFlag = 0x10000000;
constexpr uint32_t kEndWord = 0x40000000;
constexpr uint32_t kOldestFileVersion = 2;
constexpr uint32_t kFileVersion = 3;
constexpr uint32_t kMaxAmount = 63;

constexpr int kLinesPerEntry = 6;

/// Past the end `value` keeps what it had, so a cut file fails the check that follows.
template <typename T>
void Take(std::string_view& bytes, T& value) {
    if (bytes.size() >= sizeof value)
        std::memcpy(&value, bytes.data(), sizeof value);
    bytes.remove_prefix(std::min(bytes.size(), sizeof value));
}

Outcome Check(const VRTableEntry& entry) {
    if (entry.type > VrType::Type2)
        return Type;
    for (const auto& [code, error] :
         {std::pair(entry.outputCurrentScale, OutputCurrentScale),
          std::pair(entry.inputCurrentScale, InputCurrentScale), std::pair(entry.inputVoltageScale, InputVoltageScale),
          std::pair(entry.systemPowerScale, SystemPowerScale)}) {
        if (code < 0 || code >= kScaleCodeCount)
            return error;
    }
    return {};
}

Outcome ParseBinary(std::string_view bytes, VRTable& table) {
    uint32_t word = 0;
    const auto next = [&] {
        Take(bytes, word);
        return word;
    };
    if ((next() & kFlagMask) != kVersionFlag)
        return VersionFlag;
    if (word < kVersionFlag + kOldestFileVersion || word > kVersionFlag + kFileVersion)
        return Version;
    if (next() != kHeaderWord)
        return Header;
    if ((next() & kAmountFlag) == 0)
        return AmountFlag;
    const uint32_t amount = word & ~kAmountFlag;
    if (amount > kMaxAmount)
        return Amount;

    for (uint32_t address = 1; address <= amount; ++address) {
        if ((next() & kElementFlag) == 0)
            return ElementFlag;
        if ((word & ~kElementFlag) != address)
            return ElementOrder;
        VRTableEntry surplus;
        Take(bytes, address <= VRTable::kRegulators ? table.entries[address - 1] : surplus);
    }
    if (next() != kEndWord)
        return End;

    for (VRTableEntry& entry : table.entries) {
        entry.padding = 0;
        if (const Outcome error = Check(entry))
            return error;
    }
    return {};
}

bool ParseNumber(std::string_view line, double& value) {
    value = TakeNumber(line);
    return line.empty();
}

/// An empty line leaves the code.
bool ParseScaleName(std::string_view line, int32_t firstCode, int32_t lastCode, int32_t& code) {
    for (int32_t candidate = firstCode; candidate <= lastCode; ++candidate) {
        if (line == "Scale " + std::to_string(candidate)) {
            code = candidate;
            return true;
        }
    }
    if (line == "CUSTOM")
        code = kCustomScale;
    return line == "CUSTOM" || line.empty();
}

Outcome ParseLine(std::string_view line, int numberInEntry, VRTableEntry& entry) {
    const auto unless = [](bool parsed, VRTableError error) { return parsed ? Outcome() : error; };
    switch (numberInEntry) {
    case 0: return unless(ParseNumber(line, entry.outputCurrentAmperes), OutputCurrentNumber);
    case 1: return unless(ParseNumber(line, entry.inputCurrentAmperes), InputCurrentNumber);
    case 3: return unless(ParseScaleName(line, 1, 7, entry.outputCurrentScale), OutputCurrentName);
    case 4: return unless(ParseScaleName(line, 1, 7, entry.inputCurrentScale), InputCurrentName);
    case 5: return unless(ParseScaleName(line, 2, 3, entry.inputVoltageScale), InputVoltageName);
    default: return {};
    }
}

Outcome ParseText(std::string_view text, VRTable& table) {
    int lines = 0;
    for (; !text.empty(); ++lines) {
        const std::string_view line = text.substr(0, text.find('\n'));
        text.remove_prefix(std::min(line.size() + 1, text.size()));
        const auto entry = size_t(lines / kLinesPerEntry);
        if (entry >= VRTable::kRegulators)
            return LineCount;
        if (const Outcome error = ParseLine(line, lines % kLinesPerEntry, table.entries[entry]))
            return error;
    }
    return lines % kLinesPerEntry == 0 ? Outcome() : LineCount;
}

LoadedVRTable Load(Outcome (*parse)(std::string_view, VRTable&)) {
    QFile file(VRTablePath());
    if (!file.open(QIODevice::ReadOnly))
        return {{}, CannotOpen};
    const QByteArray bytes = file.read(kMaxFileBytes);
    VRTable table;
    const Outcome error = parse({bytes.constData(), size_t(bytes.size())}, table);
    return {error ? VRTable() : table, error};
}

}  // namespace

const char* ErrorText(VRTableError error) {
    static const std::map<VRTableError, const char*> kTexts = {
        {Header, "Incompitable with VR Table Configure File Header"},
        {End, "Incompitable with VR Table Configure File End"},
        {CannotOpen, "Can Not Open The VR Table Configure File"},
        {CannotCreate, "Can Not Create File"},
        {AmountFlag, "Incompitable with Address Amount Flag"},
        {Amount, "Illegal Address Amount"},
        {Type, "Illegal Type"},
        {OutputCurrentScale, "Illegal Output Current Default Scale"},
        {InputCurrentScale, "Illegal Input Current Default Scale"},
        {InputVoltageScale, "Illegal Input Voltage Default Scale"},
        {SystemPowerScale, "Illegal System Power Defalut Scale"},
        {ElementFlag, "Incompitable with VR Table element flag"},
        {ElementOrder, "Invalid order of rebuilding VR Table"},
        {OutputCurrentName, "Incompatible with the latest Output Current Scale Index format."},
        {InputCurrentName, "Incompatible with the latest Input Current Scale Index format."},
        {InputVoltageName, "Incompatible with the latest Input Voltage Scale Index format."},
        {OutputCurrentNumber, "Incompatible with the latest Output Current Custom Value format."},
        {InputCurrentNumber, "Incompatible with the latest Input Current Custom Value format."},
        {LineCount, "Incompatible with the latest line amount format."},
        {VersionFlag, "Incompatible with the Version Flag"},
        {Version, "Incompatible Version Number."},
    };
    return kTexts.at(error);
}

QString VRTablePath() {
    return QString::fromStdString(kit::KeptHostMessages().workFolder) + kFileName;
}

LoadedVRTable LoadVRTable(const SVI3SettingsView& settings) {
    const uint32_t version = settings.Get(setting::kVersion);
    return version >= 1 && version <= setting::kCurrentVersion ? LoadVRTableBinary() : LoadVRTableText();
}

LoadedVRTable LoadVRTableBinary() {
    return Load(ParseBinary);
}

LoadedVRTable LoadVRTableText() {
    return Load(ParseText);
}

std::optional<VRTableError> SaveVRTable(const VRTable& table) {
    QByteArray bytes;
    const auto put = [&](const auto& value) { bytes.append(reinterpret_cast<const char*>(&value), sizeof value); };
    put(kVersionFlag + kFileVersion);
    put(kHeaderWord);
    put(kAmountFlag + uint32_t{VRTable::kRegulators});
    for (uint32_t address = 1; address <= VRTable::kRegulators; ++address) {
        put(kElementFlag + address);
        put(table.ForAddress(address));
    }
    put(kEndWord);

    QSaveFile file(VRTablePath());
    const bool saved = file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
    return saved ? Outcome() : CannotCreate;
}

double TakeNumber(std::string_view& text) {
    std::string_view digits = text.substr(std::min(text.find_first_not_of(" \t"), text.size()));
    digits.remove_prefix(digits.starts_with('+'));
    double value = 0;
    const auto [end, error] = std::from_chars(digits.begin(), digits.end(), value);
    if (error != std::errc() || !std::isfinite(value))
        return 0;
    text = {end, text.end()};
    return value;
}

}  // namespace svi3
