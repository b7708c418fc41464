#include "analysis/decode/la_decode_info_loader.h"

#include <algorithm>

#include <QDateTime>
#include <QDir>

#include "analysis/decode/catalogue_cache.h"
#include "analysis/decode/decoder_library.h"
#include "common/decode/fixed_text.h"
#include "common/io/safe_file.h"
#include "platform/system.h"

namespace {

constexpr char kPluginSubfolder[] = "/plugin/x64/";
constexpr char kCacheFileName[] = "DecodeEnv.ovr";
constexpr qint64 kMaxCacheBytes = 16 << 20;

// clang-format off
constexpr const char* kSupportedDecoders[] = {
    "1-Wire", "3-Wire", "10Base_T1S", "AccMeter", "APML", "ARINC429", "AVSBus", "BiSS-C", "BSD", "CAN", "CEC",
    "Closed Caption", "CODEC_SSI", "DALI", "DDC(EDID)", "DMX512", "DP_AuxCh", "FlexRay", "HD Audio", "HDLC", "HDQ",
    "HIDoverI2C", "HTSensor", "I2C", "I2C(EEPROM)", "I2S", "IOLink", "IrDA", "Digital LED", "JVC IR", "LED_CTRL", "LIN",
    "MBus", "MDDI", "MDIO", "MHL-CBUS", "MC_SWI", "MICROWIRE", "MIL-1553", "Min-LED", "MIPI CSI", "MIPI DSI", "I3C",
    "MIPI RFFE", "Soundwire", "MIPI SPMI", "Modbus", "NEC IR", "OATC6", "PCM", "PDM", "PECI", "PMBus", "ProfiBus",
    "PS/2", "PWM", "QEI", "QI", "RC-5", "RC-6", "RT_SWI", "S/PDIF", "SDQ", "SENT", "Serialized IRQ", "SGPIO",
    "Smart Card", "SMBus", "SMI", "SPI", "SSI", "ST7669", "SVI2", "SWIM", "SWP", "UART(RS232)", "UNI/O", "USB PD 2.0",
    "USB1.1", "USB4/TBT3 SB", "Wiegand"};
// clang-format on
static_assert(std::size(kSupportedDecoders) == 81);

struct Decoder {
    QString displayName;
    QString name;
    QString file;
};

QFileInfoList PluginFiles() {
    for (const QString& base : {QDir::currentPath(), platform::ProgramFolder(), platform::ModuleFolder()}) {
        const QDir folder(QDir::cleanPath(base + kPluginSubfolder));
        if (folder.exists())
            return folder.entryInfoList({"*.so"}, QDir::Files | QDir::NoSymLinks | QDir::Readable, QDir::Unsorted);
    }
    return {};
}

/// The cached record if it still fits the file, else one from the plug-in itself. Nothing when the file is no decoder.
std::optional<CatalogueRecord> Identify(const QFileInfo& file, const std::optional<CatalogueRecord>& cached) {
    CatalogueRecord record{.fileSize = file.size(), .modifiedMs = file.lastModified().toMSecsSinceEpoch()};
    if (cached && cached->fileSize == record.fileSize && cached->modifiedMs == record.modifiedMs &&
        cached->decoderName[0] && cached->displayName[0])
        return cached;

    const DecoderLibrary library(file.filePath());
    const QString name = FromFixedText(library.Info().decoderName);
    if (name.isEmpty())
        return std::nullopt;
    const QString displayName = library.DisplayName();
    ToFixedText(name, record.decoderName);
    ToFixedText(displayName.isEmpty() ? name : displayName, record.displayName);
    return record;
}

std::vector<Decoder> Scan(const QString& folder) {
    const QString cachePath = folder + kCacheFileName;
    const std::optional<QByteArray> oldCache = ReadWholeFile(cachePath, kMaxCacheBytes);
    QByteArray newCache;
    std::vector<Decoder> decoders;
    for (const QFileInfo& file : PluginFiles()) {
        const QString key = kPluginSubfolder + file.fileName();
        if (const auto record = Identify(file, ReadCacheSection(oldCache.value_or(""), key))) {
            newCache += CacheSection(key, *record);
            decoders.push_back(
                {FromFixedText(record->displayName), FromFixedText(record->decoderName), file.filePath()});
        }
    }
    // A cache that cannot be written only costs the next scan some time.
    if (oldCache != newCache && QDir().mkpath(QFileInfo(cachePath).path()))
        std::ignore = WriteFileSafely(cachePath, newCache);
    return decoders;
}

}  // namespace

LaDecodeInfoLoader::LaDecodeInfoLoader(const QString& folder) : m_folder(folder) {
    ScanAllDecodeDLL();
}

void LaDecodeInfoLoader::ScanAllDecodeDLL() {
    for (QStringList* list : {&m_displayNames, &m_supportedDisplayNames, &m_decoderNames, &m_files})
        list->clear();
    if (m_folder.isEmpty())
        return;

    std::vector<Decoder> decoders = Scan(m_folder);
    std::ranges::stable_sort(decoders, [](const Decoder& a, const Decoder& b) {
        return a.displayName.compare(b.displayName, Qt::CaseInsensitive) < 0;
    });
    for (const Decoder& decoder : decoders) {
        m_displayNames << decoder.displayName;
        // Stored settings know this decoder by another spelling than the one that it reports.
        m_decoderNames << (decoder.name == "Nand Flash" ? "NAND Flash" : decoder.name);
        m_files << decoder.file;
        if (IsDecodeValidInOSQ(decoder.name))
            m_supportedDisplayNames << decoder.displayName;
    }
}

int LaDecodeInfoLoader::IndexOf(const QString& name, Qt::CaseSensitivity sensitivity) const {
    for (const QStringList* names : {&m_decoderNames, &m_displayNames}) {
        for (int i = 0; i < names->size(); ++i) {
            if (names->at(i).compare(name, sensitivity) == 0)
                return i;
        }
    }
    return -1;
}

LaDecodeInfoLoader LaDecodeInfoLoader::OrScanOf(const QString& folder) const {
    return m_files.isEmpty() ? LaDecodeInfoLoader(folder) : *this;
}

QString LaDecodeInfoLoader::GetDLLNameFromDecodeName(const QString& name) const {
    return m_files.value(IndexOf(name, Qt::CaseSensitive));
}

int LaDecodeInfoLoader::GetDecodeIndexFromDecodeName(const QString& folder, const QString& name) const {
    return OrScanOf(folder).IndexOf(name, Qt::CaseInsensitive);
}

QString LaDecodeInfoLoader::GetDisplayNameFromDecodeName(const QString& folder, const QString& name) const {
    const LaDecodeInfoLoader catalogue = OrScanOf(folder);
    return catalogue.m_displayNames.value(catalogue.IndexOf(name, Qt::CaseInsensitive));
}

bool LaDecodeInfoLoader::IsDecodeValidInOSQ(const QString& name) {
    return std::ranges::any_of(kSupportedDecoders, [&](const char* supported) {
        return name.compare(QLatin1String(supported), Qt::CaseInsensitive) == 0;
    });
}
