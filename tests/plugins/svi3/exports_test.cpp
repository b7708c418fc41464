#include <map>

#include <QLibrary>

#include "plugins/kit/external_stores.h"
#include "tests/plugins/svi3/svi3_fixture.h"

using testing::ElementsAre;

namespace {

class Svi3Exports : public Svi3Test {
protected:
    template <typename Function>
    Function Entry(const char* name) {
        return reinterpret_cast<Function>(QLibrary::resolve(run.catalogue.GetDLLNameFromDecodeName("SVI3"), name));
    }

    /// The context of a live host that has one VID packet.
    _PLUGINCFG LiveContext() {
        _PLUGINCFG context = run.context;
        context.noDataCheck = nullptr;
        context.sampleRate = BusBuilder::kSampleRate;
        context.lastSample = context.positions[0] = 700;
        context.liveUserData = this;
        context.liveSampleAccess = [](void* self, int64_t position, uint8_t* out) {
            const WFM_LIST& wave = static_cast<Svi3Exports*>(self)->wave;
            const size_t index = wave.IndexAt(uint64_t(position) * 2000);
            out[0] = uint8_t(wave.WordAt(index));
            return index + 1 < wave.Count() ? int64_t(wave.TimeAt(index + 1) / 2000) : -1;
        };
        context.liveRowSink = [](void* self, int64_t time, const char*, int) {
            static_cast<Svi3Exports*>(self)->rowTimes.push_back(time);
            return uint8_t{0};
        };
        return context;
    }

    const WFM_LIST wave = Svi3Bus(Command(kVidPayload)).Build();
    std::vector<int64_t> rowTimes;
};

TEST_F(Svi3Exports, DescribeTheDecoder) {
    EXPECT_TRUE(run.catalogue.GetDecodeNameList()->contains("SVI3"));
    EXPECT_FALSE(run.catalogue.GetOsqDecodeDisplayNameLists()->contains("SVI3"));
    const QByteArray cache = FileBytes(workFolder + "DecodeEnv.ovr");
    EXPECT_EQ(cache.mid(cache.indexOf("[/plugin/x64/OvSVI364.so]")).split('\n')[1].mid(24, 12), "53 56 49 33 ");

    _OVPLUGIN info{};
    ASSERT_TRUE(run.handler.GetPluginInfo(&info));
    EXPECT_EQ(std::tuple(info.size, info.flags, info.channelCount), std::tuple(176u, 0x400000DCu, 3u));
    // Its labels come from their arguments, so a host may make a long decode's labels on several threads.
    const auto labelsOnAnyThread = Entry<OvLabelsOnAnyThreadFn>("LabelsOnAnyThread");
    ASSERT_TRUE(labelsOnAnyThread);
    EXPECT_NE(labelsOnAnyThread(), 0);
    EXPECT_EQ(run.handler.GetDecodeTableSize()[1], 135);
    EXPECT_EQ(run.handler.GetReportColumnString(&run.context).size(), 100);
    EXPECT_EQ(run.context.optionFlags, 0x303D);
    EXPECT_THAT(std::span(run.context.pluginSettings, 4), ElementsAre(0x100, 0x76543210, 0xBA9D, 0x10));

    const int channels[] = {0, 1, 2, 0, 0, 12};
    run.handler.SetDecodeChannel(channels, 6);
    EXPECT_EQ(run.handler.GetDecodeChName(2), "SVT");
    EXPECT_EQ(run.handler.GetDecodeChName(5), "12");

    DECODE_QUICKSET values{};
    ASSERT_TRUE(run.handler.GetDecodeQuickSet("SVI3", &values));
    EXPECT_EQ(std::tuple(values.channelCount, values.quickValue1, values.quickValue2),
              std::tuple(3u, 500u, 500'000'000u));
    EXPECT_FALSE(Entry<OvDeleteNotifyFn>("DeleteNotify"));
}

TEST_F(Svi3Exports, AForeignHostDisablesThePlugin) {
    _PLUGINCFG context = LiveContext();
    EXPECT_EQ(Entry<OvAnalysisFn>("Analysis")(&context), 9);
    EXPECT_TRUE(rowTimes.empty()) << "no report without a mapping name";

    _OVPLUGIN info{.decoderName = "x", .identityOrWidths = 1};
    EXPECT_EQ(Entry<OvGetPluginInfoFn>("GetPluginInfo")(&info), 0);
    EXPECT_STREQ(info.decoderName, "");
    char name[80] = "x";
    EXPECT_EQ(Entry<OvGetDisplayNameFn>("GetDisplayName")(name), 0);
    EXPECT_STREQ(name, "");
    EXPECT_EQ(Entry<OvAnalysisFn>("Analysis")(&context), 0);
}

TEST_F(Svi3Exports, AGroupIsLabelledAsItsLastCode) {
    const uint32_t group[] = {2, 0x07000000, 0x60000003};
    char text[kOvItemTextBytes];
    run.context.flags = kOvFlagGroup;
    EXPECT_EQ(Entry<OvDataConvFn>("DataConv")(&run.context, reinterpret_cast<uint64_t>(group), text, sizeof text), 1);
    EXPECT_STREQ(text, "Addr: 03");
}

TEST_F(Svi3Exports, AHostCanKeepTheItemsItself) {
    struct Store {
        size_t itemBytes = 0;
        std::vector<int64_t> items;
    };
    static std::map<int, Store> kept;
    const kit::ExternalStores stores{
        .create = [](void*, int id, int bytes) { kept[id] = {size_t(bytes)}; },
        .clear = [](void*, int) {},
        .reset = [](void*, int id) { kept[id].items.clear(); },
        .count = [](void*, int id) { return int32_t(kept[id].items.size()); },
        .append = [](void*, int id,
                     const void* item) { memcpy(&kept[id].items.emplace_back(), item, kept[id].itemBytes); },
        .item = [](void*, int id, int64_t index) -> const void* { return &kept[id].items.at(size_t(index)); }};

    using Proc = int (*)(_PLUGINCFG*, const kit::ExternalStores*);
    _PLUGINCFG context = LiveContext();
    for (const char* name : {"InitProc", "DecodeProc", "DecodeProc", "ReportProc"})
        EXPECT_EQ(Entry<Proc>(name)(&context, &stores), 1);
    EXPECT_THAT(kept[3].items, ElementsAre(0, 90, 130, 150, 270, 450, 510, 550, 699));
    EXPECT_EQ(kept[4].items[4], 0x500000A0);
    EXPECT_THAT(std::span(kept[1].items).first(3), ElementsAre(0x07000000, 0x00200000, 0x90000001));
    EXPECT_THAT(rowTimes, ElementsAre(-1, 0, 90, 0));
}

}  // namespace
