#include "tests/support/decode/decoder_run.h"

#include <ostream>

std::ostream& operator<<(std::ostream& out, const DecodedItem& item) {
    return out << std::hex << item.code << std::dec << '@' << item.position;
}

DecoderRun::DecoderRun(const QString& decoderName, const QString& workFolder)
    : catalogue(workFolder), handler(workFolder, workFolder + "Temp/", &catalogue) {
    handler.SetDecodeName(decoderName, catalogue.GetDLLNameFromDecodeName(decoderName), decoderName);
    handler.SetMaxCh(WFM_LIST::kChannelBits);
    handler.DefaultSetting();
    context = handler.GetDecodeSetting();
}

bool DecoderRun::Decode(const BusBuilder& bus) {
    const WFM_LIST wave = bus.Build();
    handler.SetDecodeSetting(&context);
    handler.SetWaveData(&wave, false, BusBuilder::kSampleRate, 0);
    const bool decoded = handler.StartDecode(nullptr, true);
    handler.ReleaseWave();
    return decoded;
}

bool DecoderRun::Configure() {
    handler.SetDecodeSetting(&context);
    const bool confirmed = handler.ConfigDialog(nullptr, false);
    context = handler.GetDecodeSetting();
    return confirmed;
}

std::vector<DecodedItem> DecoderRun::Items() const {
    std::vector<DecodedItem> items;
    for (uint32_t i = 0; i < handler.GetEVPSize(); ++i)
        items.push_back({handler.GetEVPData()[i], handler.GetEVPBoundary()[i]});
    return items;
}

std::vector<uint32_t> DecoderRun::Codes() const {
    return {handler.GetEVPData(), handler.GetEVPData() + handler.GetEVPSize()};
}

QStringList DecoderRun::Labels(bool shortTexts) const {
    QStringList labels;
    LA_DECODE_DATA item;
    for (uint32_t i = 0; handler.GetDecodeData(i, item); i += handler.GetDecodeInfo()[i].groupSize) {
        if (!item.idle)
            labels << (shortTexts ? handler.GetDecodeData_Reduced(i) : item.text);
    }
    return labels;
}

QStringList DecoderRun::Rows(int firstColumn) const {
    QStringList rows;
    const LaDecodeReport* report = handler.GetDecodeTable();
    for (int row = 0; report && row < report->rowCount(); ++row) {
        QStringList cells;
        for (int column = firstColumn; column < report->columnCount(); ++column)
            cells << report->index(row, column).data().toString();
        cells.removeAll(" ");
        rows << cells.join('|');
    }
    return rows;
}
