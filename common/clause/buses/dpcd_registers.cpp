// The DPCD map, as ranges of byte addresses and the names of those registers whose name is certain.

#include "common/clause/buses/dpcd_registers.h"

#include <algorithm>
#include <vector>

namespace {

struct Range {
    quint32 first;
    quint32 last;
};

constexpr Range kRanges[] = {
    {0x00000, 0x0001F}, {0x00021, 0x00042}, {0x00054, 0x0005B}, {0x00060, 0x0006D}, {0x0006F, 0x00074},
    {0x00080, 0x00082}, {0x00084, 0x0008E}, {0x00090, 0x00090}, {0x00100, 0x0010E}, {0x00111, 0x00119},
    {0x00120, 0x00120}, {0x00154, 0x00160}, {0x00170, 0x00170}, {0x001A0, 0x001A1}, {0x001C0, 0x001C2},
    {0x00200, 0x0020B}, {0x0020F, 0x00219}, {0x00220, 0x00234}, {0x00240, 0x00246}, {0x00248, 0x00248},
    {0x0024A, 0x0024B}, {0x00250, 0x0025B}, {0x00260, 0x00261}, {0x00270, 0x0027A}, {0x00280, 0x00282},
    {0x002C0, 0x002C1}, {0x00300, 0x0030B}, {0x00400, 0x0040B}, {0x00500, 0x0050B}, {0x00600, 0x00600},
    {0x00700, 0x00704}, {0x00720, 0x00728}, {0x0072A, 0x0072F}, {0x00732, 0x00733}, {0x00740, 0x00741},
    {0x02002, 0x02012}, {0x02200, 0x02213}, {0x03000, 0x03004}, {0x0300E, 0x03034}, {0x03050, 0x03052},
    {0x03054, 0x03059}, {0x60000, 0x6001E}, {0xF0000, 0xF0005}, {0xF0010, 0xF0018}, {0xF0020, 0xF0021},
    {0xF0030, 0xF0068}, {0xF0070, 0xF0071}, {0xF0080, 0xF00B8}, {0xF00C0, 0xF00C1}, {0xF00D0, 0xF0108},
    {0xF0110, 0xF0111}, {0xF0120, 0xF0158}, {0xF0160, 0xF0161}, {0xF0170, 0xF01A8}, {0xF01B0, 0xF01B1},
    {0xF01C0, 0xF01F8}, {0xF0200, 0xF0201}, {0xF0210, 0xF0248}, {0xF0250, 0xF0251}, {0xF0260, 0xF0292},
    {0xF0294, 0xF0294}, {0xF0298, 0xF029A}, {0xF029C, 0xF029C}, {0xF02A0, 0xF02A2}, {0xF02A4, 0xF02A4},
    {0xF02A8, 0xF02AA}, {0xF02AC, 0xF02AC}, {0xF02B0, 0xF02B2}, {0xF02B4, 0xF02B4}, {0xF02B8, 0xF02BA},
    {0xF02BC, 0xF02BC}, {0xF02C0, 0xF02C2}, {0xF02C4, 0xF02C4}, {0xF02C8, 0xF02CA}, {0xF02CC, 0xF02CC},
    {0xFFF01, 0xFFF01},
};

/// A register that spans several bytes names each of them.
struct Name {
    quint32 first;
    quint32 last;
    const char* name;
};

constexpr Name kNames[] = {
    {0x00000, 0x00000, "DPCD_REV"},
    {0x00001, 0x00001, "LINK_BW_SET"},
    {0x00002, 0x00002, "MAX_LANE_COUNT"},
    {0x00003, 0x00003, "MAX_DOWNSPREAD"},
    {0x00005, 0x00005, "DOWN_STREAM_PORT_PRESENT"},
    {0x00006, 0x00006, "MAIN_LINK_CHANNEL_CODING"},
    {0x00007, 0x00007, "DOWN_STREAM_PORT_COUNT"},
    {0x0000E, 0x0000E, "TRAINING_AUX_RD_INTERVAL"},
    {0x00010, 0x00011, "SUPPORTED_LINK_RATES_0"},
    {0x00012, 0x00013, "SUPPORTED_LINK_RATES_1"},
    {0x00014, 0x00015, "SUPPORTED_LINK_RATES_2"},
    {0x00016, 0x00017, "SUPPORTED_LINK_RATES_3"},
    {0x00018, 0x00019, "SUPPORTED_LINK_RATES_4"},
    {0x0001A, 0x0001B, "SUPPORTED_LINK_RATES_5"},
    {0x0001C, 0x0001D, "SUPPORTED_LINK_RATES_6"},
    {0x0001E, 0x0001F, "SUPPORTED_LINK_RATES_7"},
    {0x00021, 0x00021, "MSTM_CAP"},
    {0x00080, 0x00080, "DFPX_CAP"},
    {0x00081, 0x00081, "For Analog VGA DFP"},
    {0x00090, 0x00090, "FEC_CAPABILITY"},
    {0x00100, 0x00100, "LINK_BW_SET"},
    {0x00101, 0x00101, "LANE_COUNT_SET"},
    {0x00102, 0x00102, "TRAINING_PATTERN_SET"},
    {0x00103, 0x00103, "TRAINING_LANE0_SET"},
    {0x00104, 0x00104, "TRAINING_LANE1_SET"},
    {0x00105, 0x00105, "TRAINING_LANE2_SET"},
    {0x00106, 0x00106, "TRAINING_LANE3_SET"},
    {0x00107, 0x00107, "DOWNSPREAD_CTRL"},
    {0x00108, 0x00108, "MAIN_LINK_CHANNEL_CODING_SET"},
    {0x00111, 0x00111, "MSTM_CTRL"},
    {0x00115, 0x00115, "LINK_RATE_SET"},
    {0x00120, 0x00120, "FEC_CONFIGURATION"},
    {0x001C0, 0x001C0, "PAYLOAD_ALLOCATE_SET"},
    {0x001C1, 0x001C1, "PAYLOAD_ALLOCATE_START_TIME_SLOT"},
    {0x001C2, 0x001C2, "PAYLOAD_ALLOCATE_TIME_SLOT_COUNT"},
    {0x00200, 0x00200, "SINK_COUNT"},
    {0x00201, 0x00201, "DEVICE_SERVICE_IRQ_VECTOR"},
    {0x00202, 0x00202, "LANE0_1_STATUS"},
    {0x00203, 0x00203, "LANE2_3_STATUS"},
    {0x00204, 0x00204, "LANE_ALIGN_STATUS_UPDATED"},
    {0x00205, 0x00205, "SINK_STATUS"},
    {0x00206, 0x00206, "ADJUST_REQUEST_LANE0_1"},
    {0x00207, 0x00207, "ADJUST_REQUEST_LANE2_3"},
    {0x00210, 0x00211, "SYMBOL_ERROR_COUNT_LANE0"},
    {0x00212, 0x00213, "SYMBOL_ERROR_COUNT_LANE1"},
    {0x00214, 0x00215, "SYMBOL_ERROR_COUNT_LANE2"},
    {0x00216, 0x00217, "SYMBOL_ERROR_COUNT_LANE3"},
    {0x00218, 0x00218, "TEST_REQUEST"},
    {0x00219, 0x00219, "TEST_LINK_RATE"},
    {0x00220, 0x00220, "TEST_LANE_COUNT"},
    {0x00260, 0x00260, "TEST_RESPONSE"},
    {0x00261, 0x00261, "TEST_EDID_CHECKSUM"},
    {0x00270, 0x00270, "TEST_SINK"},
    {0x00300, 0x00302, "SOURCE_IEEE_OUI"},
    {0x00400, 0x00402, "SINK_IEEE_OUI"},
    {0x00500, 0x00502, "BRANCH_IEEE_OUI"},
    {0x00600, 0x00600, "SET_POWER"},
    {0x00700, 0x00700, "EDP_DPCD_REV"},
    {0x02002, 0x02002, "SINK_COUNT_ESI"},
    {0x02003, 0x02003, "DEVICE_SERVICE_IRQ_VECTOR_ESI0"},
    {0x02004, 0x02004, "DEVICE_SERVICE_IRQ_VECTOR_ESI1"},
    {0x02005, 0x02005, "LINK_SERVICE_IRQ_VECTOR_ESI0"},
    {0x0200C, 0x0200C, "LANE0_1_STATUS_ESI"},
    {0x0200D, 0x0200D, "LANE2_3_STATUS_ESI"},
    {0x0200E, 0x0200E, "LANE_ALIGN_STATUS_UPDATED_ESI"},
    {0x0200F, 0x0200F, "SINK_STATUS_ESI"},
    {0x60000, 0x60000, "VENDOR_ID"},
    {0xF0000, 0xF0000, "LT_TUNABLE_PHY_REPEATER_FIELD_DATA_STRUCTURE_REV"},
    {0xF0001, 0xF0001, "MAX_LINK_RATE_PHY_REPEATER"},
    {0xF0002, 0xF0002, "PHY_REPEATER_CNT"},
    {0xF0003, 0xF0003, "PHY_REPEATER_MODE"},
    {0xF0004, 0xF0004, "MAX_LANE_COUNT_PHY_REPEATER"},
    {0xFFF01, 0xFFF01, "MyDP_POWR_CAP"},
};

/// Never offered in the address list.
constexpr Range kUnoffered{0x00081, 0x0008F};

std::vector<DpcdRegister> MakeRows(bool offeredOnly) {
    std::vector<DpcdRegister> rows;
    for (const Range& range : kRanges) {
        for (quint32 address = range.first; address <= range.last; ++address) {
            if (offeredOnly && address >= kUnoffered.first && address <= kUnoffered.last) {
                continue;
            }
            const auto named = std::ranges::find_if(
                kNames, [address](const Name& name) { return address >= name.first && address <= name.last; });
            rows.push_back({address, named != std::end(kNames) ? QString::fromLatin1(named->name) : QString()});
        }
    }
    return rows;
}

}  // namespace

std::span<const DpcdRegister> DpcdRegisters() {
    static const std::vector<DpcdRegister> rows = MakeRows(false);
    return rows;
}

std::span<const DpcdRegister> OfferedDpcdRegisters() {
    static const std::vector<DpcdRegister> rows = MakeRows(true);
    return rows;
}

const QStringList& OfferedDpcdTexts() {
    static const QStringList texts = [] {
        QStringList made;
        for (const DpcdRegister& row : OfferedDpcdRegisters()) {
            const QString address = QStringLiteral("%1").arg(row.address, 5, 16, QChar('0')).toUpper();
            made.append(QStringLiteral("%1h %2").arg(address, row.name).trimmed());
        }
        return made;
    }();
    return texts;
}

int OfferedDpcdEntry(quint32 address) {
    const auto rows = OfferedDpcdRegisters();
    const auto found = std::ranges::lower_bound(rows, address, {}, &DpcdRegister::address);
    return found != rows.end() && found->address == address ? static_cast<int>(found - rows.begin()) + 1 : 0;
}
