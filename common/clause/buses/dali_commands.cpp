// The tables of DALI command names, by code.

#include "common/clause/buses/dali_commands.h"

#include <array>
#include <utility>

namespace {

using Named = std::pair<int, const char*>;

template <size_t N>
QString Find(const std::array<Named, N>& table, int code) {
    for (const auto& [at, name] : table) {
        if (at == code) {
            return QString::fromUtf8(name);
        }
    }
    return {};
}

/// Runs of codes that share a name and number their members from the first.
struct NumberedRun {
    int first;
    int last;
    const char* format;  ///< %1 is the member's number; none for one name for all
};

constexpr std::array kGearRuns{
    NumberedRun{16, 31, "GO TO SCENE %1"},
    NumberedRun{64, 79, "STORE THE DTR AS SCENE %1"},
    NumberedRun{80, 95, "REMOVE FROM SCENE %1"},
    NumberedRun{96, 111, "ADD TO GROUP %1"},
    NumberedRun{112, 127, "REMOVE FROM GROUP %1"},
    NumberedRun{176, 191, "QUERY SCENE %1 LEVEL"},
    NumberedRun{224, 255, "APPLICATION EXTENDED COMMANDS"},
};

constexpr std::array kGear{
    Named{0, "OFF"},
    Named{1, "UP"},
    Named{2, "DOWN"},
    Named{3, "STEP UP"},
    Named{4, "STEP DOWN"},
    Named{5, "RECALL MAX LEVEL"},
    Named{6, "RECALL MIN LEVEL"},
    Named{7, "STEP DOWN AND OFF"},
    Named{8, "ON AND STEP UP"},
    Named{10, "GO TO LAST ACTIVE LEVEL"},
    Named{32, "RESET"},
    Named{33, "STORE ACTUAL LEVEL IN THE DTR"},
    Named{34, "SAVE PERSISTENT VARIABLES"},
    Named{35, "SET OPERATION MODE(DTR0)"},
    Named{36, "RESET MEMORY BANK(DTR0)"},
    Named{37, "IDENTIFY DEVICE"},
    Named{42, "STORE THE DTR AS MAX LEVEL"},
    Named{43, "STORE THE DTR AS MIN LEVEL"},
    Named{44, "STORE THE DTR AS SYSTEM FAILURE LEVEL"},
    Named{45, "STORE THE DTR AS POWER ON LEVEL"},
    Named{46, "STORE THE DTR AS FADE TIME"},
    Named{47, "STORE THE DTR AS FADE RATE"},
    Named{48, "SET EXTENDED FADE TIME(DTR0)"},
    Named{128, "STORE DTR AS SHORT ADDRESS"},
    Named{144, "QUERY STATUS"},
    Named{145, "QUERY BALLAST"},
    Named{146, "QUERY LAMP FAILURE"},
    Named{147, "QUERY LAMP POWER ON"},
    Named{148, "QUERY LIMIT ERROR"},
    Named{149, "QUERY RESET STATE"},
    Named{150, "QUERY MISSING SHORT ADDRESS"},
    Named{151, "QUERY VERSION NUMBER"},
    Named{152, "QUERY CONTENT DTR"},
    Named{153, "QUERY DEVICE TYPE"},
    Named{154, "QUERY PHYSICAL MINIMUM LEVEL"},
    Named{155, "QUERY POWER FAILURE"},
    Named{157, "QUERY OPERATION MODE"},
    Named{158, "QUERY LIGHT SOURCE TYPE"},
    Named{160, "QUERY ACTUAL LEVEL"},
    Named{161, "QUERY MAX LEVEL"},
    Named{162, "QUERY MIN LEVEL"},
    Named{163, "QUERY POWER ON LEVEL"},
    Named{164, "QUERY SYSTEM FAILURE LEVEL"},
    Named{165, "QUERY FADE TIME / FADE RATE"},
    Named{166, "QUERY MANUFACTURER SPECIFIC MODE"},
    Named{167, "QUERY NEXT DEVICE TYPE"},
    Named{168, "QUERY EXTENDED FADE TIME"},
    Named{170, "QUERY CONTROL GEAR FAILURE"},
    Named{173, "PING"},
    Named{192, "QUERY GROUPS 0-7"},
    Named{193, "QUERY GROUPS 8-15"},
    Named{194, "QUERY RANDOM ADDRESS (H)"},
    Named{195, "QUERY RANDOM ADDRESS (M)"},
    Named{196, "QUERY RANDOM ADDRESS (L)"},
    Named{201, "WRITE MEMORY LOCATION - NO REPLY"},
};

/// Records 16 onwards of the special commands, codes 256 onwards.
constexpr std::array<const char*, 17> kGearSpecial{
    "TERMINATE",
    "DATA TRANSFER REGISTER (DTR)",
    "INITIALISE",
    "RANDOMISE",
    "COMPARE",
    "WITHDRAW",
    "RESERVED",
    "RESERVED",
    "SEARCHADDRH",
    "SEARCHADDRM",
    "SEARCHADDRL",
    "PROGRAM SHORT ADDRESS",
    "VERIFY SHORT ADDRESS",
    "QUERY SHORT ADDRESS",
    "PHYSICAL SELECTION",
    "RESERVED",
    "ENABLE DEVICE TYPE",
};
constexpr int kFirstNamedGearSpecial = 16;
constexpr int kFirstGearSpecialCode = 256;

constexpr std::array kDevice{
    Named{0x00, "IDENTIFY DEVICE"},
    Named{0x01, "RESET POWER CYCLE SEEN"},
    Named{0x10, "RESET"},
    Named{0x11, "RESET MEMORY BANK (DTR0)"},
    Named{0x14, "SET SHORT ADDRESS (DTR0)"},
    Named{0x15, "ENABLE WRITE MEMORY"},
    Named{0x16, "ENABLE APPLICATION CONTROLLER"},
    Named{0x17, "DISABLE APPLICATION CONTROLLER"},
    Named{0x18, "SET OPERATING MODE (DTR0)"},
    Named{0x19, "ADD TO DEVICE GROUPS 0-15 (DTR2:DTR1)"},
    Named{0x1A, "ADD TO DEVICE GROUPS 16-31 ( DTR2:DTR1 )"},
    Named{0x1B, "REMOVE FROM DEVICE GROUPS 0-15 (DTR2:DTR1)"},
    Named{0x1C, "REMOVE FROM DEVICE GROUPS 16-31 (DTR2:DTR1)"},
    Named{0x1D, "START QUIESCENT MODE"},
    Named{0x1E, "STOP QUIESCENT MODE"},
    Named{0x1F, "ENABLE POWER CYCLE NOTIFICATION"},
    Named{0x20, "DISABLE POWER CYCLE NOTIFICATION"},
    Named{0x21, "SAVE PERSISTENT VARIABLES"},
    Named{0x30, "QUERY DEVICE STATUS"},
    Named{0x31, "QUERY APPLICATION CONTROLLER ERROR"},
    Named{0x32, "QUERY INPUT DEVICE ERROR"},
    Named{0x33, "QUERY MISSING SHORT ADDRESS"},
    Named{0x34, "QUERY VERSION NUMBER"},
    Named{0x35, "QUERY NUMBER OF INSTANCES"},
    Named{0x36, "QUERY CONTENT DTR0"},
    Named{0x37, "QUERY CONTENT DTR1"},
    Named{0x38, "QUERY CONTENT DTR2"},
    Named{0x39, "QUERY RANDOM ADDRESS (H)"},
    Named{0x3A, "QUERY RANDOM ADDRESS (M)"},
    Named{0x3B, "QUERY RANDOM ADDRESS (L)"},
    Named{0x3C, "READ MEMORY LOCATION (DTR1, DTR0)"},
    Named{0x3D, "QUERY APPLICATION CONTROL ENABLED"},
    Named{0x3E, "QUERY OPERATING MODE"},
    Named{0x3F, "QUERY MANUFACTURER SPECIFIC MODE"},
    Named{0x40, "QUERY QUIESCENT MODE"},
    Named{0x41, "QUERY DEVICE GROUPS 0-7"},
    Named{0x42, "QUERY DEVICE GROUPS 8-15"},
    Named{0x43, "QUERY DEVICE GROUPS 16-23"},
    Named{0x44, "QUERY DEVICE GROUPS 24-31"},
    Named{0x45, "QUERY POWER CYCLE NOTIFICATION"},
    Named{0x46, "QUERY DEVICE CAPABILITIES"},
    Named{0x47, "QUERY EXTENDED VERSION NUMBER(DTR0)"},
    Named{0x48, "QUERY RESET STATE"},
};

constexpr std::array kInstance{
    Named{0x61, "SET EVENT PRIORITY (DTR0)"},
    Named{0x62, "ENABLE INSTANCE"},
    Named{0x63, "DISABLE INSTANCE"},
    Named{0x64, "SET PRIMARY INSTANCE GROUP (DTR0)"},
    Named{0x65, "SET INSTANCE GROUP 1 (DTR0)"},
    Named{0x66, "SET INSTANCE GROUP 2 (DTR0)"},
    Named{0x67, "SET EVENT SCHEME (DTR0)"},
    Named{0x68, "SET EVENT FILTER (DTR2, DTR1, DTR0)"},
    Named{0x80, "QUERY INSTANCE TYPE"},
    Named{0x81, "QUERY RESOLUTION"},
    Named{0x82, "QUERY INSTANCE ERROR"},
    Named{0x83, "QUERY INSTANCE STATUS"},
    Named{0x84, "QUERY EVENT PRIORITY"},
    Named{0x86, "QUERY INSTANCE ENABLED"},
    Named{0x88, "QUERY PRIMARY INSTANCE GROUP"},
    Named{0x89, "QUERY INSTANCE GROUP 1"},
    Named{0x8A, "QUERY INSTANCE GROUP 2"},
    Named{0x8B, "QUERY EVENT SCHEME"},
    Named{0x8C, "QUERY INPUT VALUE"},
    Named{0x8D, "QUERY INPUT VALUE LATCH"},
    Named{0x8E, "QUERY FEATURE TYPE"},
    Named{0x8F, "QUERY NEXT FEATURE TYPE"},
    Named{0x90, "QUERY EVENT FILTER 0-7"},
    Named{0x91, "QUERY EVENT FILTER 8-15"},
    Named{0x92, "QUERY EVENT FILTER 16-23"},
};

constexpr std::array kDeviceSpecial{
    Named{0x00, "TERMINATE"},
    Named{0x01, "INITIALISE (device)"},
    Named{0x02, "RANDOMISE"},
    Named{0x03, "COMPARE"},
    Named{0x04, "WITHDRAW"},
    Named{0x05, "SEARCHADDRH (data)"},
    Named{0x06, "SEARCHADDRM (data)"},
    Named{0x07, "SEARCHADDRL (data)"},
    Named{0x08, "PROGRAM SHORT ADDRESS (data)"},
    Named{0x09, "VERIFY SHORT ADDRESS (data)"},
    Named{0x0A, "QUERY SHORT ADDRESS"},
    Named{0x20, "WRITE MEMORY LOCATION (DTR1, DTR0, data)"},
    Named{0x21, "WRITE MEMORY LOCATION \u2013 NO REPLY (DTR1, DTR0, data)"},
    Named{0x30, "DTR0 (data)"},
    Named{0x31, "DTR1 (data)"},
    Named{0x32, "DTR2 (data)"},
    Named{0x33, "SEND TESTFRAME (data)"},
};

}  // namespace

namespace DaliCommands {

QString Gear(int code) {
    for (const NumberedRun& run : kGearRuns) {
        if (code >= run.first && code <= run.last) {
            const QString name = QString::fromLatin1(run.format);
            return name.contains("%1") ? name.arg(code - run.first) : name;
        }
    }
    const QString named = Find(kGear, code);
    return !named.isEmpty() || code < 0 || code > 255 ? named : QStringLiteral("RESERVED");
}

int GearSpecialCode(int record) {
    return record >= kFirstNamedGearSpecial ? kFirstGearSpecialCode + record - kFirstNamedGearSpecial : 0;
}

QString GearSpecial(int record) {
    if (record < kFirstNamedGearSpecial || record >= kGearSpecialRecords) {
        return {};
    }
    const int named = record - kFirstNamedGearSpecial;
    return named < static_cast<int>(kGearSpecial.size()) ? QString::fromLatin1(kGearSpecial[named])
                                                         : QStringLiteral("RESERVED");
}

QString Device(int opcode) {
    return Find(kDevice, opcode);
}

QString Instance(int opcode) {
    return Find(kInstance, opcode);
}

QString DeviceSpecial(int code) {
    return Find(kDeviceSpecial, code);
}

}  // namespace DaliCommands
