#pragma once

#include <array>

#include <QList>

#include "common/decode/bus_decode_cfg.h"
#include "common/panel/la_ch_setting.h"

// The rules by which logic lanes and bus decodes are made and changed.

constexpr int kLogicInputs = 16;
constexpr int kDefaultDecodeThresholdMv = 1600;

/// A single channel or an 8-bit bus that starts at the input behind those of the last lane.
LA_CH_SETTING MakeNextLane(const QList<LA_CH_SETTING>& lanes, LaLaneKind kind);

/// Gives every lane the first one's colour or, with `different`, the colours that follow it.
void AdjustLaneColors(QList<LA_CH_SETTING>& lanes, bool different);

/// "Bus_SPI", or "Bus_SPI(1)" and so on when that is taken. A long protocol name is cut so that the number fits.
QString MakeDecodeName(const QList<_BUS_DECODE_CFG>& decodes, const QString& protocol);

/// "1.6 V"
QString ThresholdText(int millivolts);
/// One threshold, or "(1.6 V,800 mV)" when those in use differ; "---" for a decode of logic channels.
QString ThresholdsText(const _BUS_DECODE_CFG& decode);

/// The inputs of a lane while it is edited. All 16 positions keep an input, so a bus can shrink and grow again;
/// position 0 is the least significant bit, and a single channel's input.
class BusBits {
public:
    static constexpr int kMinWidth = 2;

    explicit BusBits(const LA_CH_SETTING& lane);

    int Width() const { return m_width; }
    int Input(int position) const { return m_inputs[position]; }
    /// In quick setup the inputs are consecutive, and D0 follows D15.
    bool IsQuickSetup() const { return m_quickSetup; }

    void SetWidth(int width);
    /// In quick setup the other positions follow.
    void SetInput(int position, int input);
    void SetQuickSetup(bool on);
    void Swap();

    /// Writes the flags, and as many bits as the lane's kind has.
    void StoreIn(LA_CH_SETTING& lane) const;

private:
    void FillRun(int position, int input);

    int m_width;
    bool m_quickSetup;
    bool m_swapped;
    std::array<int, kLogicInputs> m_inputs{};
};
