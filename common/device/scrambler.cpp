#include "common/device/scrambler.h"

namespace {

constexpr char kKey[] = "Orvek.RV7K/scramble#1";
constexpr int kKeyLength = 21;
static_assert(sizeof(kKey) == kKeyLength + 1);

struct Schedule {
    int keyLength;    ///< one more than the text's takes in its terminating zero
    int firstIndex;   ///< key position of the first byte
    int step;         ///< the position returns to 0 when it would reach `keyLength`
    char startByte;   ///< stands in for the stored byte before the first
    int groupLength;  ///< the chain starts afresh after this many bytes; 0 = never
};

constexpr Schedule ScheduleOf(ScrambleScheme scheme) {
    switch (scheme) {
    case ScrambleScheme::FeatureTable: return {kKeyLength, 3, 2, 0x5B, 0};
    case ScrambleScheme::PackName: return {kKeyLength, 7, 1, 0x2D, 0};
    case ScrambleScheme::InfoBlock: break;
    }
    return {kKeyLength + 1, 0, 1, 0x47, 6};
}

QByteArray Chain(const Schedule& schedule, const QByteArray& input, bool inputIsStored) {
    QByteArray output(input.size(), Qt::Uninitialized);
    int position = schedule.firstIndex;
    char previous = schedule.startByte;
    for (int i = 0; i < input.size(); ++i) {
        if (schedule.groupLength != 0 && i % schedule.groupLength == 0)
            previous = schedule.startByte;
        const char result = static_cast<char>(input[i] ^ kKey[position] ^ previous);
        output[i] = result;
        previous = inputIsStored ? input[i] : result;
        position += schedule.step;
        if (position >= schedule.keyLength)
            position = 0;
    }
    return output;
}

}  // namespace

QByteArray Scramble(ScrambleScheme scheme, const QByteArray& plain) {
    return Chain(ScheduleOf(scheme), plain, false);
}

QByteArray Unscramble(ScrambleScheme scheme, const QByteArray& stored) {
    return Chain(ScheduleOf(scheme), stored, true);
}
