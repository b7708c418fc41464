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

template <typename... Types>
std::unique_ptr<TrigParam> CopyOneOf(const TrigParam& trigger) {
    std::unique_ptr<TrigParam> copy;
    ((Types::kTypeId == trigger.TypeId() ? void(copy = std::make_unique<Types>(static_cast<const Types&>(trigger)))
                                         : void()),
     ...);
    return copy;
}

}  // namespace

std::unique_ptr<TrigParam> CreateTrigParam(qint32 code) {
    if (const ProtocolTrigger* protocol = FindProtocolTrigger(code))
        return std::make_unique<TrigParam_Protocol>(protocol->code);
    return CreateOneOf<TrigParam_Edge, TrigParam_Video, TrigParam_Width, TrigParam_Runt, TrigParam_Pattern,
                       TrigParam_State, TrigParam_Timeout, TrigParam_Transition, TrigParam_SetupHold, TrigParam_B_Trig,
                       TrigParam_B_Event, TrigParam_Window>(TrigTypeOf(code));
}

std::unique_ptr<TrigParam> CopyTrigParam(const TrigParam& trigger) {
    // Other libraries make protocol triggers of their own kinds under the same codes.
    if (const auto* protocol = dynamic_cast<const TrigParam_Protocol*>(&trigger))
        return std::make_unique<TrigParam_Protocol>(*protocol);
    if (IsProtocolTrig(trigger.TypeId()))
        return nullptr;
    return CopyOneOf<TrigParam_Edge, TrigParam_Video, TrigParam_Width, TrigParam_Runt, TrigParam_Pattern,
                     TrigParam_State, TrigParam_Timeout, TrigParam_Transition, TrigParam_SetupHold, TrigParam_B_Trig,
                     TrigParam_B_Event, TrigParam_Window>(trigger);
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
