#include "app/trigger/buses/espi_trigger.h"

#include <QGroupBox>
#include <QLabel>

#include "app/trigger/trigger_dialog_factory.h"

namespace {

constexpr int kResetRow = 32;
constexpr int kPatternAreaHeight = 232;

using Condition = ESPI_ClauseStruct::Condition;

/// The condition byte that a segment's bits go to; null for what is not kept.
ValueMask* Target(Condition& condition, const EspiSegment& segment, bool response) {
    const int k = segment.groupByte;
    switch (segment.group) {
    case EspiGroup::Header:
        if (response) {
            return k < ESPI_ClauseStruct::kResponseHeaderBytes ? &condition.responseHeader[k] : nullptr;
        }
        return k < ESPI_ClauseStruct::kCommandHeaderBytes ? &condition.commandHeader[k] : nullptr;
    case EspiGroup::Data:
        if (k >= ESPI_ClauseStruct::kDataBytes) {
            return nullptr;
        }
        return response ? &condition.responseData[k] : &condition.commandData[k];
    case EspiGroup::Status: return k < 2 ? &condition.status[k] : nullptr;
    case EspiGroup::Opcode: return &condition.opcode;
    case EspiGroup::ResponseCode: return &condition.responseCode;
    case EspiGroup::None: break;
    }
    return nullptr;
}

}  // namespace

ESPI_Trigger::ESPI_Trigger(ProtocolTrigBlock* block, int channelCount, QWidget* parent)
    : ClauseBusDialog("eSPI_Trigger", block, channelCount, parent) {
    AddChannels();
    AddStartup();
    AddErrors();
    AddTclqv();
    BuildClauseTabs([this](BoundForm& form, Codec::Condition& condition) { BuildEditor(form, condition); }, true);
}

void ESPI_Trigger::AddChannels() {
    BoundForm group = SettingsForm().Group("gbChannel", tr("Channel"));
    AddChannel(group, "spCS", tr("CS#"), Codec::kChipSelect);
    const FormRow clock = AddChannel(group, "spSCLK", tr("SCLK"), Codec::kClock);
    group.Binder().Refuse(clock.Control(), [this] {
        return Settings().channels[Codec::kClock] == Settings().channels[Codec::kChipSelect]
                   ? tr("CS# and SCLK are on the same input; each needs one of its own.")
                   : QString();
    });
    AddChannel(group, "spIO0", tr("I/O 0"), Codec::kIo0);
    AddChannel(group, "spIO1", tr("I/O 1"), Codec::kIo1);
    AddChannel(group, "spIO2", tr("I/O 2"), Codec::kIo2);
    AddChannel(group, "spIO3", tr("I/O 3"), Codec::kIo3);
    AddChannel(group, "spAlert", tr("Alert"), Codec::kAlert);
}

void ESPI_Trigger::AddStartup() {
    BoundForm group = SettingsForm().Group("gbStartup", tr("Start up settings"));
    group.Choice("cbIOMode", {}, {tr("Single Mode"), tr("Dual Mode"), tr("Quad Mode")}, Settings().ioMode);
    group.Choice("cbAlertMode", {}, {tr("Alert From I/O[1]"), tr("Alert From Alert Pin")}, Settings().alertMode);
    group.Choice("cbCRCMode", {}, {tr("CRC Check Enable"), tr("CRC Check Disable")}, Settings().crcCheck);
}

void ESPI_Trigger::AddErrors() {
    BoundForm group = SettingsForm().Group("gbSimpleTrig", tr("Trigger on"));
    group.Check("ckFormatErr", tr("Format Error"), Settings().formatError);
    group.Check("ckOPCodeErr", tr("OPCode Error"), Settings().opcodeError);
    group.Check("ckRespErr", tr("Response Error"), Settings().responseError);
    group.Check("ckStatusErr", tr("Status Error"), Settings().statusError);
    group.Check("ckCRCErr", tr("CRC Error"), Settings().crcError);
}

void ESPI_Trigger::AddTclqv() {
    BoundForm group = SettingsForm().Group("gbTCLQV", {});
    auto* box = static_cast<QGroupBox*>(group.Control());
    group.Binder().OnRefresh(
        [this, box] { box->setTitle(tr("tCLQV  %1ns").arg(Settings().tclqvSteps * Codec::kTclqvStepNs)); }, box);
    group.Slider("slTCLQV", Settings().tclqvSteps, 0, Codec::kMaxTclqvSteps);
}

void ESPI_Trigger::BuildEditor(BoundForm& form, Codec::Condition& condition) {
    const auto responseUsed = [&condition] { return condition.commandRow != kResetRow; };
    BoundForm rows = form.Panel("", 1);
    rows.Choice("cbOpCodeType", tr("Command"), EspiRowTexts(kEspiCommands), condition.commandRow,
                [&condition] { condition.ChooseCommand(); });
    rows.Choice("cbRespType", tr("Response"), EspiRowTexts(kEspiResponses), condition.responseRow,
                [&condition] { condition.responseCycleType = 0; })
        .EnabledIf(responseUsed);
    BoundForm direction = rows.Panel("", 2);
    direction.Add("lbDataDir", {}, new QLabel(tr("Data Dir")));
    direction.Either({"raDataCmd", tr("Command")}, {"raDataResp", tr("Response")}, condition.dataInResponse)
        .EnabledIf(responseUsed);
    BoundForm offset = rows.Panel("", 3);
    offset.Add("lbDataOfs", {}, new QLabel(tr("Data Offset")));
    offset.Check("ckDataAnyOfs", tr("Any Ofs"), condition.anyOffset).EnabledIf(responseUsed);
    offset
        .Label("lbDataOfsValue",
               [&condition] { return QString::number(condition.dataOffset) + (condition.anyOffset ? "+" : ""); })
        .EnabledIf(responseUsed);
    rows.Slider("slDataOfs", condition.dataOffset, 0, Codec::kMaxDataOffset).EnabledIf(responseUsed);

    BoundForm sides = form.Panel("", 2);
    for (const bool response : {false, true}) {
        auto* heading = new QLabel(response ? tr("Response") : tr("Command"));
        heading->setAlignment(Qt::AlignCenter);
        sides.Add(response ? "label_7" : "label_6", {}, heading);
    }
    for (const bool response : {false, true}) {
        const auto key = [&condition, response] {
            return response ? std::vector{condition.responseRow, condition.responseCycleType}
                            : std::vector{condition.commandRow, condition.commandCycleType};
        };
        QScrollArea* area = ScrolledByteGrid(
            form.Binder(), key, [&condition, response] { return Boxes(condition, response); }, kPatternAreaHeight);
        sides.Add(response ? "saRespData" : "saCmdData", {}, area);
    }
}

std::vector<ByteGridBox> ESPI_Trigger::Boxes(Codec::Condition& condition, bool response) {
    const EspiPacketRow& row = response ? condition.Response() : condition.Command();
    const EspiLayout layout = response ? condition.ResponseLayout() : condition.CommandLayout();
    std::vector<ByteGridBox> boxes;
    int index = 0;
    for (const EspiSegment& segment : WalkEspiLayout(layout)) {
        const EspiPacketField& field = *segment.field;
        ByteGridBox box{segment.packetByte,
                        QStringLiteral("ed%1%2").arg(response ? "Resp" : "Cmd").arg(index++),
                        [&condition, segment] {
                            QString text = segment.field->name;
                            if (segment.group == EspiGroup::Data) {
                                text += QStringLiteral(" (D%1%2)")
                                            .arg(condition.dataOffset + segment.groupByte)
                                            .arg(condition.anyOffset ? "+" : "");
                            }
                            return text;
                        },
                        EspiFieldColour(field),
                        segment.bits,
                        {},
                        {},
                        {},
                        {}};
        if (field.kind == EspiFieldKind::CycleType) {
            int& cycleType = response ? condition.responseCycleType : condition.commandCycleType;
            const QStringList items = EspiCycleTypeTexts(row);
            box.control = [&condition, &cycleType, items, response](BoundForm& line) {
                FormRow choice = line.Choice(response ? "cbRespCycleType" : "cbCmdCycleType", {}, items, cycleType,
                                             [&condition, response] {
                                                 if (response) {
                                                     condition.ClearResponse();
                                                 } else {
                                                     condition.ClearCommand();
                                                 }
                                             });
                if (response) {
                    choice.EnabledIf(
                        [&condition] { return condition.commandRow != 0 && condition.commandRow != kResetRow; });
                }
            };
        } else if (field.kind != EspiFieldKind::Fixed && Target(condition, segment, response) != nullptr) {
            box.get = [&condition, segment, response] {
                const ValueMask* byte = Target(condition, segment, response);
                const quint64 bits = (quint64{1} << segment.bits) - 1;
                return ValueMask{byte->value >> segment.shift & bits, byte->mask >> segment.shift & bits};
            };
            box.set = [&condition, segment, response](ValueMask typed) {
                ValueMask* byte = Target(condition, segment, response);
                const quint64 place = ((quint64{1} << segment.bits) - 1) << segment.shift;
                byte->value = (byte->value & ~place) | (typed.value << segment.shift & place);
                byte->mask = (byte->mask & ~place) | (typed.mask << segment.shift & place);
            };
            box.enabled = [&condition, segment, response] {
                if (response && (condition.commandRow == 0 || condition.commandRow == kResetRow)) {
                    return false;
                }
                return segment.group != EspiGroup::Data || condition.dataInResponse == response;
            };
        }
        boxes.push_back(std::move(box));
    }
    return boxes;
}

template struct TriggerDialogFactory<ESPI_Trigger>;
