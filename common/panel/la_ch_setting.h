#pragma once

#include <array>

#include <QString>

enum class LaLaneKind : quint8 { Channel, Bus };
enum class LaBusFormat : quint8 { Hex, Bin, Oct, Dec, Ascii, Analog, AnalogSigned, ValueSigned };

/// One lane of the logic display: a single input or a bus. Files store its 69-byte memory image.
struct LA_CH_SETTING {
    static constexpr int kMaxBits = 32;
    static constexpr qint8 kDefaultColor = -1;
    static constexpr quint8 kCustomBits = 0x1;    ///< Bit of `flags`: inputs assigned one by one.
    static constexpr quint8 kSwappedOrder = 0x2;  ///< Bit of `flags`: MSB and LSB exchanged.

    std::array<char, 32> name{};  ///< Latin-1, NUL-terminated.
    LaLaneKind kind = LaLaneKind::Channel;
    qint8 colorIndex = 0;  ///< Into the channel colours, or kDefaultColor.
    LaBusFormat format = LaBusFormat::Hex;
    quint8 flags = 0;
    quint8 bitCount = 1;
    std::array<qint8, kMaxBits> bits{};  ///< The input that supplies each bit, least significant first.

    /// The default lane of one input, named "D0", "D1", ...
    static LA_CH_SETTING ForInput(int input);

    QString Name() const;
    /// Cuts a name that does not fit.
    void SetName(const QString& text);

    bool operator==(const LA_CH_SETTING&) const = default;
};
static_assert(sizeof(LA_CH_SETTING) == 69);
