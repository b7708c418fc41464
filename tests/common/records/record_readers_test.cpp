#include <gtest/gtest.h>

#include <functional>
#include <random>

#include "common/device/trig_feature_table.h"
#include "common/frame/wave_data_stream.h"
#include "common/panel/panel_item_forms.h"
#include "common/trigger/trig_param_set.h"
#include "common/validation/ev_settings.h"
#include "common/validation/ps_section.h"
#include "tests/support/panel_builder.h"

namespace {

/// A reader given bytes that it did not write. It must come back, without reading outside the bytes
/// or allocating by a count that they cannot hold, which the sanitizer build and the memory limit see.
struct Reader {
    const char* name;
    QByteArray valid;
    std::function<void(const QByteArray&)> read;
};

QByteArray SavedFrame() {
    WAVE_DATA frame;
    frame.recordLength = 64;
    frame.samplesPerChannel = 64;
    frame.channelsPerUnit = 4;
    frame.chScale = {{128, -0.1, 0.004, 0, 10}};
    frame.chDataType = {52};
    frame.sampleBuffers = {SampleBuffer::Allocate(256)};
    frame.sampleBytes = {256};
    QByteArray bytes;
    CompressedDataStream stream(&bytes, QIODevice::WriteOnly);
    WriteWaveData(frame, stream);
    return bytes;
}

std::vector<Reader> Readers(const TrigParamSet& triggers) {
    CtrlPanelParam edited = MakePanel();
    edited.AdoptTrigParams(triggers.Codes(), triggers.Objects());
    edited.decodeList.append(_BUS_DECODE_CFG());
    edited.measSettings.items.append(_OneMeasureSettings());
    edited.measSettings.itemState.append(MeasItemState::Added);
    edited.laChannelList[0].SetName("clock");

    std::vector<Reader> readers = {
        {"panel", edited.Save(),
         [&triggers](const QByteArray& bytes) {
             CtrlPanelParam panel = MakePanel();
             panel.AdoptTrigParams(triggers.Codes(), triggers.Objects());
             panel.Load(bytes);
             EXPECT_LE(uint(panel.channelCount), uint(kMaxChannels));
         }},
        {"validation settings", EV_SETTINGS().Save(),
         [](const QByteArray& bytes) {
             EV_SETTINGS settings;
             if (!settings.Load(bytes)) {
                 EXPECT_TRUE(settings == EV_SETTINGS());
             }
         }},
        {"power sequence", WriteVariantRecordList({PS_SECTION(), PS_SECTION()}),
         [](const QByteArray& bytes) {
             PsSectionList sections;
             if (!ReadVariantRecordList(sections, bytes)) {
                 EXPECT_TRUE(sections.isEmpty());
             }
         }},
        {"frame", SavedFrame(),
         [](const QByteArray& bytes) {
             WAVE_DATA frame;
             CompressedDataStream stream(bytes);
             if (!ReadWaveData(frame, stream)) {
                 EXPECT_FALSE(frame.complete);
             }
             for (int unit = 0; unit < frame.sampleBuffers.size(); ++unit) {
                 EXPECT_LE(frame.UnitBytes(unit).size(), size_t(bytes.size()));
             }
         }},
        {"feature table", TrigFeatureTableBytes(), [](const QByteArray& bytes) { ParseTrigFeatureTable(bytes); }},
        {"measurement", SaveMeasureItem(_OneMeasureSettings()),
         [](const QByteArray& bytes) { LoadMeasureItem(bytes, kMeasureItemForm); }},
        {"math", SaveMathItem(_OneMathSettings()), [](const QByteArray& bytes) { LoadMathItem(bytes); }},
        {"spectrum", SaveFftItem(_OneFFTSettings()), [](const QByteArray& bytes) { LoadFftItem(bytes); }},
        {"logic lane", QByteArray(sizeof(LA_CH_SETTING), '\0'), [](const QByteArray& bytes) { LoadLaLane(bytes); }},
    };
    for (int i = 0; i < triggers.Codes().size(); ++i) {
        TrigParam* trigger = triggers.Objects()[i];
        readers.push_back({"trigger", trigger->Save(), [code = triggers.Codes()[i]](const QByteArray& bytes) {
                               CreateTrigParam(code)->Load(bytes);
                           }});
    }
    return readers;
}

TEST(RecordReaders, SurviveCutDamagedAndRandomBytes) {
    const TrigParamSet triggers;
    std::mt19937 random(3);
    const auto randomBytes = [&](int size) {
        QByteArray bytes(size, '\0');
        std::ranges::generate(bytes, [&] { return char(random()); });
        return bytes;
    };
    for (const Reader& reader : Readers(triggers)) {
        SCOPED_TRACE(reader.name);
        ASSERT_FALSE(reader.valid.isEmpty());
        // Cuts at every length for small forms, at a spread of lengths for large ones.
        const int step = std::max<int>(1, reader.valid.size() / 300);
        for (int length = 0; length < reader.valid.size(); length += step) {
            reader.read(reader.valid.left(length));
        }
        for (int round = 0; round < 200; ++round) {
            QByteArray damaged = reader.valid;
            for (int hit = 0; hit < 4; ++hit) {
                damaged[int(random() % damaged.size())] = char(random() % 2 ? 0xFF : random());
            }
            reader.read(damaged);
            reader.read(randomBytes(int(random() % 64)));
        }
        reader.read(reader.valid + randomBytes(1000));
        reader.read(QByteArray(reader.valid.size(), '\xFF'));
    }
}

}  // namespace
