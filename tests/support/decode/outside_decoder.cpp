#include "tests/support/decode/outside_decoder.h"

#include <gtest/gtest.h>

#include <QProcess>

#include "tests/support/test_files.h"

QStringList SigrokAnnotations(const BusBuilder& bus, int channels, const QString& decoder, const QString& annotations) {
    // One byte a sample, channel k in bit k.
    const WFM_LIST wave = bus.Build();
    const int64_t psPerSample = 1'000'000'000'000 / BusBuilder::kSampleRate;
    const uint16_t mask = static_cast<uint16_t>((1u << channels) - 1);
    QByteArray samples;
    samples.reserve(static_cast<int>(bus.Position()));
    for (int64_t sample = 0; sample < bus.Position(); ++sample) {
        samples.append(
            static_cast<char>(wave.WordAt(wave.IndexAt(static_cast<uint64_t>(sample * psPerSample))) & mask));
    }
    const QString path = PutFile(ScratchPath("outside.bin"), samples);
    QProcess sigrok;
    sigrok.start("sigrok-cli",
                 {"-I", QString("binary:numchannels=%1:samplerate=%2").arg(channels).arg(BusBuilder::kSampleRate), "-i",
                  path, "-P", decoder, "--protocol-decoder-samplenum", "-A", annotations});
    const bool ran = sigrok.waitForFinished(60'000) && sigrok.exitCode() == 0;
    EXPECT_TRUE(ran) << "sigrok-cli: " << sigrok.readAllStandardError().constData();
    return ran ? QString::fromLatin1(sigrok.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts) : QStringList();
}

QStringList AnnotationTexts(const QStringList& lines) {
    QStringList texts;
    for (const QString& line : lines) {
        texts << line.section(": ", 1);
    }
    return texts;
}
