#include <QBuffer>

#include "apicore/base/ev_capture_log.h"
#include "common/frame/wave_data_stream.h"
#include "common/io/compressed_data_stream.h"
#include "common/validation/ev_settings.h"
#include "tests/fuzz/fuzz_input.h"
#include "tests/support/panel_builder.h"

// Reads a log as a replay does: the header, then every record with its settings and frame.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    QByteArray bytes = InputBytes(data, size);
    QBuffer device(&bytes);
    device.open(QIODevice::ReadOnly);
    QByteArray settings;
    if (!EVCaptureLog::ReadFileHeader(&device, nullptr, nullptr, nullptr, nullptr, nullptr, &settings)) {
        return 0;
    }
    EV_SETTINGS validation;
    (void)validation.Load(settings);
    EVCaptureLog::LoadedRecord record;
    while (!device.atEnd() && EVCaptureLog::ReadNextRecord(&device, &record, false)) {
        MakePanel().Load(record.settings);
        WAVE_DATA frame;
        CompressedDataStream stream(record.frame);
        ReadWaveData(frame, stream);
    }
    return 0;
}
