#pragma once

#include "common/clause/buses/ethernet_frame.h"
#include "common/clause/clause_program.h"
#include "common/clause/trig_buffer.h"

/// Single-pair Ethernet at 10 Mbit/s.
struct XBaseT1S_ClauseStruct {
    static constexpr TrigBufferLayout kLayout{328, 1, 333, 564};
    static constexpr int kConditionLimit = 8;
    static constexpr int kMostPreambles = 15;
    /// Where in a bit the line is read, in ns.
    static constexpr int kFirstPositionRange[] = {10, 40};
    static constexpr int kSecondPositionRange[] = {50, 80};
    /// An IPv4 header holds the source and then the destination address from its 12th byte on.
    static constexpr int kIpv4AddressOffset = 12;

    enum DataType { kRawData, kIpv4 };

    struct Settings {
        std::array<int, 1> channels{0};
        bool t1sPort = false;  ///< no control shows it; a block carries it through
        bool startOfFrame = false;
        bool endOfFrame = false;
        bool commitSync = false;
        bool ssd = false;
        bool beacon = false;
        bool esdHb = false;
        bool esdBrs = false;
        bool esdJab = false;
        bool esdOk = false;
        bool esdErr = false;
        bool preambleError = false;
        bool symbolError = false;
        bool frameError = false;
        bool fcsError = false;
        int mostPreambles = 6;
        int fewestPreambles = 1;
        int firstPositionNs = 20;
        int secondPositionNs = 60;
    };

    struct Condition {
        EthernetFrame frame;
        int dataType = kRawData;
        /// Source, then destination; an IPv4 address is compared whole, from 0.0.0.0 on.
        std::array<TypedPattern, EthernetFrame::kDataBytes> ipv4{
            TypedPattern{"0"}, TypedPattern{"0"}, TypedPattern{"0"}, TypedPattern{"0"},
            TypedPattern{"0"}, TypedPattern{"0"}, TypedPattern{"0"}, TypedPattern{"0"}};
    };

    static void TransferBusSettings(BlockCodec& io, Settings& settings);
    static void TransferCondition(BlockCodec& io, const Settings& settings, Condition& condition, int index);
};
