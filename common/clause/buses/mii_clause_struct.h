#pragma once

#include "common/clause/buses/ethernet_frame.h"
#include "common/clause/clause_program.h"
#include "common/clause/trig_buffer.h"

/// The media-independent interfaces between an Ethernet MAC and its PHY.
struct MII_ClauseStruct {
    static constexpr TrigBufferLayout kLayout{328, 40, 488, 528, true};
    static constexpr int kConditionLimit = 8;
    static constexpr int kLinesPerSide = 8;

    enum Type { kMii, kRmii, kRgmii, kEightLines };
    /// Channel words: the control lines of each side, then its data lines.
    enum Word { kTxClock, kTxEnable, kTxError, kCollision, kTxData, kRxClock = 12, kRxValid, kRxError, kRxData };

    /// What an interface type uses: its data lines a side and the events that it knows.
    struct TypeRow {
        int dataLines;
        bool errorAndCollisionLines;  ///< TX error, collision and RX error
        bool errorLineEvent;
        bool collisionEvent;
        bool carrierEvents;
        bool rgmiiNames;  ///< "C" and "CTL" for the clock and control lines
    };
    static const TypeRow& Row(int type);

    struct Settings {
        /// The data line that a list entry sets: TX lines 0-7, then RX lines 0-7.
        int& DataLine(int line) { return channels[line < kLinesPerSide ? kTxData + line : kRxData + line - 8]; }
        /// A new type starts with no events and the rising edge.
        void TakeType();

        std::array<int, 40> channels{0, 5, 6, 7, 1, 2, 3, 4, 8, 9, 10, 11, 12, 17, 18, 13, 14, 15, 16, 19, 20, 21, 22};
        int type = kMii;
        int fallingEdge = 0;
        bool startOfFrame = false;
        bool endOfFrame = false;
        bool formatError = false;
        bool frameError = false;
        bool crcError = false;
        bool errorLine = false;
        bool collision = false;
        bool carrierExtendError = false;
        bool carrierExtend = false;
        bool falseIndication = false;
    };

    struct Condition {
        EthernetFrame frame;
        bool rx = false;  ///< the direction: RX lines, else TX
    };

    static void TransferBusSettings(BlockCodec& io, Settings& settings);
    static void TransferCondition(BlockCodec& io, const Settings& settings, Condition& condition, int index);
};
