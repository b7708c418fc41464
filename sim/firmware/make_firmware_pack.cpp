// Writes the firmware pack that the simulated instrument runs on. Its images are made up: each holds its own name and
// nothing that a real FPGA could use.
//
//     make_firmware_pack PACK_FILE MEMORY_TEST_FOLDER
//
// The second writes the two loose images of the memory test into the folder, which ends in "/".

#include <QStringList>
#include <QtEndian>

#include "common/device/scrambler.h"
#include "common/io/safe_file.h"
#include "sim/fpga_image.h"

namespace {

constexpr int kImageBytes = 256;
constexpr int kNameBytes = 64;
constexpr int kEntryBytes = 88;
constexpr qint64 kCheckSeed = 82;

QStringList ImageNames() {
    // The standard image, then one for each image word of the trigger buses, as the driver asks for them.
    QStringList variants{"Std"};
#define TRIG_BUS(bus, code, name, imageWord, ...) \
    if (!variants.contains(imageWord))            \
        variants << imageWord;
#include "common/trigger/trigger_buses.def"
    QStringList names{"PX7K8I_Std",      "PX7K8_HUR4", "LYR7K8R",      "LYR7K12R",
                      "LYR7K8_LaClkDbg", "PX7K_Dummy", "RV7K_ChkStack"};
    for (const char* family : {"PX7K8_", "PX7K12_", "LYR7K8_", "LYR7K12_"}) {
        for (const QString& variant : variants) {
            names << family + variant;
        }
    }
    return names;
}

qint64 WordSum(const QByteArray& bytes) {
    qint64 sum = 0;
    for (int at = 0; at < bytes.size(); at += sizeof(qint32)) {
        sum += qFromLittleEndian<qint32>(bytes.constData() + at);
    }
    return sum;
}

template <typename Integer>
QByteArray LittleEndian(Integer value) {
    QByteArray bytes(sizeof value, '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}

/// The host skips an image whose words sum to the same as the last one's, so the last word makes that sum `number`.
QByteArray Image(const QString& name, int number) {
    const QByteArray text = (sim::FpgaImage::kPreamble + name.toLatin1() + '\n').leftJustified(kImageBytes - 4, '\0');
    return text + LittleEndian(static_cast<quint32>(number - WordSum(text)));
}

QByteArray Pack() {
    const QStringList names = ImageNames();
    const qint64 indexBytes = (names.size() + 1) * kEntryBytes;
    QByteArray index;
    QByteArray images;
    for (int number = 0; number < names.size(); ++number) {
        const QByteArray image = qCompress(Image(names[number], number));
        const QByteArray name = (names[number] + ".bin").toLatin1().leftJustified(kNameBytes, '\0');
        const QByteArray entry = Scramble(ScrambleScheme::PackName, name) + LittleEndian(indexBytes + images.size()) +
                                 LittleEndian(qint64{image.size()});
        index += entry + LittleEndian(kCheckSeed + WordSum(entry));
        images += image;
    }
    // An entry of zeros fails its check and so ends the index.
    return index + QByteArray(kEntryBytes, '\0') + images;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3 || !WriteFileSafely(QString::fromLocal8Bit(argv[1]), Pack())) {
        return 1;
    }
    const QString folder = QString::fromLocal8Bit(argv[2]);
    int number = 0;
    for (const char* name : {"DdrQc_M_LYR7K_NoOverFreq", "DdrQc_M_LYR7K_OverFreq"}) {
        if (!WriteFileSafely(folder + name + ".bin", Image(name, ++number))) {
            return 1;
        }
    }
    return 0;
}
