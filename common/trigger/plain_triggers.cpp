#include "common/trigger/plain_triggers.h"

#include <algorithm>
#include <cstring>

#include <QtEndian>

namespace {

constexpr qint64 kDefaultUpperLevelUv = 2'000'000;
constexpr std::array<double, 4> kNsPerUnit = {1.0, 1e3, 1e6, 1e9};
constexpr int kTypeIdBytes = sizeof(qint32);

/// Copies one value between host order and big-endian; the swap is the same both ways.
void CopySwapped(const void* from, void* to, int size) {
    if (size == sizeof(quint32))
        qToBigEndian<quint32>(from, 1, to);
    else
        qToBigEndian<quint64>(from, 1, to);
}

}  // namespace

double TrigTime::Ns() const {
    const auto index = size_t(unit);
    return index < kNsPerUnit.size() ? value * kNsPerUnit[index] : value;
}

TrigTime TrigTime::FromNs(double ns) {
    size_t index = kNsPerUnit.size() - 1;
    while (index > 0 && ns < kNsPerUnit[index])
        --index;
    return {ns / kNsPerUnit[index], TrigTimeUnit(index)};
}

QByteArray PlainTrigParam::Save() const {
    QByteArray bytes;
    const auto append = [&bytes](const Field& field) {
        bytes.resize(bytes.size() + field.size);
        CopySwapped(field.address, bytes.end() - field.size, field.size);
    };
    qint32 typeId = TypeId();
    append(typeId);
    // One list serves both directions; nothing is written through it here.
    const Fields fields = const_cast<PlainTrigParam*>(this)->StoredFields();
    std::ranges::for_each(fields.main, append);
    std::ranges::for_each(fields.appended, append);
    return bytes;
}

bool PlainTrigParam::Load(const QByteArray& bytes) {
    if (bytes.size() < kTypeIdBytes || qFromBigEndian<qint32>(bytes.constData()) != TypeId())
        return false;

    int position = kTypeIdBytes;
    const auto read = [&](const Field& field) {
        const bool present = position + field.size <= bytes.size();
        if (present)
            CopySwapped(bytes.constData() + position, field.address, field.size);
        position += field.size;
        return present;
    };
    const Fields fields = StoredFields();
    for (const Field& field : fields.main) {
        if (!read(field))
            std::memset(field.address, 0, field.size);
    }
    std::ranges::for_each(fields.appended, read);
    return true;
}

TrigParam_Runt::TrigParam_Runt() {
    level[1] = kDefaultUpperLevelUv;
}

TrigParam_Window::TrigParam_Window() {
    level[1] = kDefaultUpperLevelUv;
}

bool TrigParam_Pattern::HasEdge() const {
    return std::ranges::any_of(state, [](PatternState input) { return input > PatternState::DontCare; });
}

PlainTrigParam::Fields TrigParam_Edge::StoredFields() {
    return {{source[0], slope, m_spare[0].value, m_spare[0].unit, m_spare[1].value, m_spare[1].unit, level[0]}};
}

PlainTrigParam::Fields TrigParam_Video::StoredFields() {
    return {{source[0], triggerOn, line, m_spare[0].value, m_spare[0].unit, m_spare[1].value, m_spare[1].unit}};
}

PlainTrigParam::Fields TrigParam_Width::StoredFields() {
    return {{source[0], polarity, condition, time.value, time.unit, time2.value, time2.unit, m_spare.value,
             m_spare.unit, level[0]}};
}

PlainTrigParam::Fields TrigParam_Timeout::StoredFields() {
    return {{source[0], state, condition, time.value, time.unit, time2.value, time2.unit, m_spare.value, m_spare.unit,
             level[0]}};
}

PlainTrigParam::Fields TrigParam_Runt::StoredFields() {
    return {{source[0], polarity, condition, time.value, time.unit, time2.value, time2.unit, m_spare.value,
             m_spare.unit, level[0], level[1]}};
}

PlainTrigParam::Fields TrigParam_Transition::StoredFields() {
    return {{source[0], slope, condition, time.unit, time2.value, time2.unit, m_spare.value, m_spare.unit, level[0],
             level[1]},
            {time.value}};
}

PlainTrigParam::Fields TrigParam_Window::StoredFields() {
    return {{source[0], type, m_spareWord[0], m_spareWord[1], m_spare[0].value, m_spare[0].unit, m_spare[1].value,
             m_spare[1].unit, level[0], level[1]}};
}

PlainTrigParam::Fields TrigParam_Pattern::StoredFields() {
    return {{source[0],  source[1],     source[2],    source[3], state[0],  state[1],   state[2],  state[3],
             methodA,    methodB,       mode,         condition, trigPoint, time.value, time.unit, time2.value,
             time2.unit, m_spare.value, m_spare.unit, level[0],  level[1],  level[2],   level[3]}};
}

PlainTrigParam::Fields TrigParam_State::StoredFields() {
    return {{source[0], source[1], method, m_spareWord[0], m_spareWord[1], m_spare[0].value, m_spare[0].unit,
             m_spare[1].value, m_spare[1].unit, level[0], level[1]}};
}

PlainTrigParam::Fields TrigParam_SetupHold::StoredFields() {
    return {{source[0], source[1], clockEdge, condition, m_spareValue[0], setupTime.unit, m_spareValue[1],
             holdTime.unit, m_spare.value, m_spare.unit, level[0], level[1]},
            {dataEdge, setupTime.value, holdTime.value}};
}

PlainTrigParam::Fields TrigParam_B_Trig::StoredFields() {
    return {{source[0], source[1], sequence, condition, delay.unit, m_spare[0].value, m_spare[0].unit, m_spare[1].value,
             m_spare[1].unit, level[0], level[1]},
            {delay.value}};
}

PlainTrigParam::Fields TrigParam_B_Event::StoredFields() {
    return {{source[0], source[1], sequence, m_spareWord[0], m_spareWord[1], m_spare[0].value, m_spare[0].unit,
             m_spare[1].value, m_spare[1].unit, level[0], level[1]},
            {eventCount}};
}
