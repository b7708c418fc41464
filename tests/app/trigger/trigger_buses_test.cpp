// Every layer builds its parts of a trigger bus from its row in trigger_buses.def; a row that names a part whose source
// does not make it does not link. What is left is that each part the row names is the one that its bus gets.

#include <cxxabi.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <QDialog>

#include "app/remote/commands/trigger_method.h"
#include "common/clause/buses/clause_buses.h"
#include "common/clause/trigger_clock.h"
#include "common/device/trig_feature_table.h"
#include "common/panel/ctrl_panel_param.h"
#include "common/trigger/protocol_trigger.h"
#include "tests/app/trigger/trigger_user.h"

namespace {

struct Row {
    qint32 code;
    const char* name;
    const char* sources;
    const char* remoteName;
    const char* codec;
    const char* dialog;
};

constexpr Row kRows[] = {
#define TRIG_BUS(bus, code, name, imageWord, engine, sources, remoteName, codec, dialog) \
    {TrigType::bus, name, #sources, remoteName, #codec, #dialog},
#include "common/trigger/trigger_buses.def"
};

std::string ClassName(const QDialog& dialog) {
    int status = 0;
    const std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(typeid(dialog).name(), nullptr, nullptr, &status), std::free);
    return status == 0 ? name.get() : "";
}

const TrigFeature* FeatureOf(const QList<TrigFeature>& features, qint32 code) {
    const auto found = std::ranges::find(
        features, code, [](const TrigFeature& feature) { return feature.code & ~TrigFeature::kNotOffered; });
    return found != features.end() ? &*found : nullptr;
}

}  // namespace

TEST(TriggerBuses, EachBusHasTheDialogCodecMenuEntryAndRemoteNameOfItsRow) {
    const QList<TrigFeature> features = ParseTrigFeatureTable(TrigFeatureTableBytes());
    for (const Row& row : kRows) {
        SCOPED_TRACE(QString("%1: dialog %2, codec %3, remote name \"%4\"")
                         .arg(row.name, row.dialog, row.codec, row.remoteName)
                         .toStdString());
        EXPECT_EQ(TrigTypeName(row.code), row.name);

        TrigParam_Protocol trigger(row.code);
        const std::unique_ptr<QDialog> dialog =
            createProtocolTriggerDialog(row.code, &trigger.block, kChannels, nullptr);
        const bool hasDialog = std::string_view(row.dialog) != "NoDialog";
        ASSERT_EQ(dialog != nullptr, hasDialog);
        if (dialog) {
            EXPECT_EQ(ClassName(*dialog), row.dialog);
        }

        const ClauseBusCodec* codec = FindClauseBusCodec(row.code);
        ASSERT_EQ(codec != nullptr, std::string_view(row.codec) != "NoCodec");
        if (codec) {
            // What the codec makes of a block that nobody edited is what the dialog gives on OK.
            TrigParam_Protocol coded(row.code);
            coded.block.sampleRate = kTrigDialogSampleRate;
            codec->applyUnedited(coded.block, kChannels);
            codec->buildBuffer(coded);
            EXPECT_FALSE(coded.buffer.Get().isEmpty());
            EXPECT_EQ(coded.buffer.Get().toHex(), BufferAfter(row.code, {}).toHex());
        }

        // The unit's table lists every bus but the trigger on the logic inputs, offered when it has a dialog.
        const TrigFeature* feature = FeatureOf(features, row.code);
        ASSERT_EQ(feature != nullptr, std::string_view(row.sources) != "LogicInputs");
        if (feature) {
            EXPECT_EQ(feature->IsOffered(), hasDialog);
            EXPECT_EQ(feature->minAnalogLevel == 0, std::string_view(row.sources) == "PodOnly");
        }

        CtrlPanelParam panel;
        panel.laOn = true;
        EXPECT_TRUE(std::holds_alternative<ChangeMask>(SetTriggerMethod(panel, {row.remoteName})));
        EXPECT_EQ(TrigTypeOf(panel.trigType), row.code);
        EXPECT_EQ(DescribeTriggerMethod(panel), row.remoteName);
    }
    EXPECT_EQ(features.size(), std::size(kRows) - 1);
}
