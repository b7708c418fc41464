#include "sim/scenario.h"

#include <map>

#include <QFile>
#include <QJsonDocument>
#include <QRegularExpression>

#include "sim/signal_kinds.h"

namespace sim {
namespace {

constexpr int kMaxUnits = 64;
constexpr char kDefaultLogicProbe[] = "LP16D simulated";

const std::map<QString, Fault>& FaultsByName() {
    static const std::map<QString, Fault> faults{
        {"eepromRefused", Fault::EepromRefused},
        {"eepromDamaged", Fault::EepromDamaged},
        {"badGain", Fault::BadGain},
        {"imageLoadFails", Fault::ImageLoadFails},
        {"neverReady", Fault::NeverReady},
        {"registerWriteFails", Fault::RegisterWriteFails},
        {"shortRead", Fault::ShortRead},
        {"wrongChannels", Fault::WrongChannels},
        {"noEndTag", Fault::NoEndTag},
        {"memoryCalibrationFails", Fault::MemoryCalibrationFails},
        {"memoryQcFails", Fault::MemoryQcFails},
        {"overFreqQcFails", Fault::OverFreqQcFails},
        {"fastClockCalibrationFails", Fault::FastClockCalibrationFails},
    };
    return faults;
}

void ReadInputs(UnitSpec& unit, JsonFields& fields, const QDir& folder) {
    const QJsonArray inputs = fields.Array("inputs", kAnalogInputs);
    for (int channel = 0; channel < inputs.size(); ++channel) {
        if (!inputs[channel].isNull()) {
            JsonFields input = fields.Element("inputs", inputs, channel);
            unit.inputs[channel] = {ReadSignal(input, folder), input.Number("probe", 10, {1e-3, 1e6})};
        }
    }
    const QJsonArray logic = fields.Array("logic", kLogicInputs);
    unit.logic.resize(logic.size());
    for (int line = 0; line < logic.size(); ++line) {
        if (!logic[line].isNull()) {
            JsonFields input = fields.Element("logic", logic, line);
            unit.logic[line] = ReadSignal(input, folder);
        }
    }
    unit.logicProbe = fields.Text("logicProbe", logic.isEmpty() ? "" : kDefaultLogicProbe);
    if (fields.Has("external")) {
        JsonFields input = fields.Child("external");
        unit.external = ReadSignal(input, folder);
    }
}

void ReadFaults(UnitSpec& unit, JsonFields& fields) {
    for (const QJsonValue& name : fields.Array("faults", static_cast<int>(FaultsByName().size()))) {
        if (const auto fault = FaultsByName().find(name.toString()); fault != FaultsByName().end()) {
            unit.faults.insert(fault->second);
        } else {
            fields.Fail("faults", "has an unknown entry \"" + name.toString().simplified() + '"');
        }
    }
}

UnitSpec ReadUnit(JsonFields fields, const Scenario& earlier, const QDir& folder) {
    const auto integer = [&fields](const char* key, int fallback, double most) {
        return static_cast<int>(fields.Number(key, fallback, {0, most}));
    };
    UnitSpec unit;
    unit.serial = fields.Text("serial");
    if (!QRegularExpression("\\A[!-~]{1,31}\\z").match(unit.serial).hasMatch()) {
        fields.Fail("serial", "must be 1 to 31 ASCII characters without blanks");
    }
    unit.model = integer("model", unit.model, 9999);
    unit.usbType = integer("usbType", unit.usbType, 9);
    unit.index = integer("index", static_cast<int>(earlier.units.size()), kMaxUnits - 1);
    unit.plugged = fields.Flag("plugged", true);
    unit.replugs = integer("replugs", 0, 1e9);
    for (const auto& other : earlier.units) {
        if (other->serial == unit.serial) {
            fields.Fail("serial", "is used twice");
        } else if (other->plugged && unit.plugged && other->index == unit.index) {
            fields.Fail("index", "is used twice");
        }
    }

    ReadInputs(unit, fields, folder);
    const QString previous = earlier.units.empty() ? QString() : earlier.units.back()->serial;
    unit.triggerFrom = fields.Text("triggerFrom", previous);
    unit.referenceFrom = fields.Text("referenceFrom", previous);

    unit.noiseCodes = fields.Number("noise", unit.noiseCodes, {0, 1000});
    unit.celsius = fields.Number("temperature", unit.celsius, {1, 99});
    unit.heating = fields.Number("heating", 0, {0, 1000});
    unit.gainError = fields.Number("gainError", 0, {-0.5, 0.5});
    unit.zeroDrift = fields.Number("zeroDrift", 0, {-4000, 4000});
    unit.speed = fields.Number("speed", 1, {1e-3, 1e6});
    unit.settlesAtOnce = fields.Flag("settlesAtOnce", true);
    unit.replay = fields.Flag("replay", false);
    unit.rollCounter = fields.Flag("rollCounter", false);
    unit.rollBytes = static_cast<qint64>(fields.Number("rollBytes", 0, {0, 1e15}));
    ReadFaults(unit, fields);
    return unit;
}

Scenario ReadBench(JsonFields fields, const QDir& folder) {
    Scenario scenario;
    if (const QString log = fields.Text("log"); !log.isEmpty()) {
        scenario.logPath = folder.filePath(log);
    }
    if (!fields.Has("units")) {
        fields.Fail("units", "is missing");
    }
    const QJsonArray units = fields.Array("units", kMaxUnits);
    for (int position = 0; position < units.size(); ++position) {
        scenario.units.push_back(
            std::make_shared<UnitSpec>(ReadUnit(fields.Element("units", units, position), scenario, folder)));
    }
    scenario.generatorTo = fields.Text("generator");
    if (!scenario.generatorTo.isEmpty() &&
        std::ranges::find(scenario.units, scenario.generatorTo, &UnitSpec::serial) == scenario.units.end()) {
        fields.Fail("generator", "names no unit");
    }
    for (const auto& unit : scenario.units) {
        for (const QString& source : {unit->triggerFrom, unit->referenceFrom}) {
            if (!source.isEmpty() &&
                std::ranges::find(scenario.units, source, &UnitSpec::serial) == scenario.units.end()) {
                fields.Fail("units", "has a cable from \"" + source.simplified() + "\", which is no unit");
            }
        }
    }
    return scenario;
}

}  // namespace

std::optional<Scenario> ReadScenario(const QString& path, QString& error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = file.errorString();
        return std::nullopt;
    }
    QJsonParseError syntax{};
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &syntax);
    if (syntax.error != QJsonParseError::NoError) {
        error = QString("%1 at byte %2").arg(syntax.errorString()).arg(syntax.offset);
        return std::nullopt;
    }
    error.clear();
    Scenario scenario = ReadBench({document.object(), "", error}, QFileInfo(path).absoluteDir());
    return error.isEmpty() ? std::optional(std::move(scenario)) : std::nullopt;
}

}  // namespace sim
