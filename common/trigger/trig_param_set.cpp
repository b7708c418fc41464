#include "common/trigger/trig_param_set.h"

#include "common/trigger/plain_triggers.h"
#include "common/trigger/protocol_trigger.h"

namespace {

template <typename... Types>
std::unique_ptr<TrigParam> CreateOneOf(qint32 type) {
    std::unique_ptr<TrigParam> created;
    ((Types::kTypeId == type ? void(created = std::make_unique<Types>()) : void()), ...);
    return created;
}

}  // namespace

std::unique_ptr<TrigParam> CreateTrigParam(qint32 code) {
    if (const ProtocolTrigger* protocol = FindProtocolTrigger(code))
        return std::make_unique<TrigParam_Protocol>(protocol->code);
    return CreateOneOf<TrigParam_Edge, TrigParam_Video, TrigParam_Width, TrigParam_Runt, TrigParam_Pattern,
                       TrigParam_State, TrigParam_Timeout, TrigParam_Transition, TrigParam_SetupHold, TrigParam_B_Trig,
                       TrigParam_B_Event, TrigParam_Window>(TrigTypeOf(code));
}

TrigParamSet::TrigParamSet() {
    for (qint32 code = 0; code < kPlainTrigTypeCount; ++code)
        m_codes.append(code);
    for (const ProtocolTrigger& protocol : kProtocolTriggers)
        m_codes.append(protocol.code);
    for (const qint32 code : qAsConst(m_codes))
        m_objects.append(m_owned.emplace_back(CreateTrigParam(code)).get());
}

TrigParam* TrigParamSet::Find(qint32 code) const {
    return m_objects.value(m_codes.indexOf(TrigTypeOf(code)));
}

void TrigParamSet::LoadDefaults() {
    for (int i = 0; i < m_codes.size(); ++i)
        m_objects.at(i)->Load(CreateTrigParam(m_codes.at(i))->Save());
}
