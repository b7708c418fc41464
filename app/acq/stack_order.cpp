#include "app/acq/stack_order.h"

#include <algorithm>

namespace {

CableState Judge(quint32 received, quint32 expected) {
    if (received == 0) {
        return CableState::NotConnected;
    }
    return received == expected ? CableState::Ok : CableState::Incorrect;
}

}  // namespace

bool IsStackCapable(int modelCode) {
    constexpr int kStackableModels[] = {500, 504, 550, 553, 554};
    return std::ranges::find(kStackableModels, modelCode) != std::end(kStackableModels);
}

CableCheck CheckCables(const QList<StackCheckStatus>& status, const QList<int>& stackValues) {
    CableCheck check;
    const qsizetype count = std::min(status.size(), stackValues.size());
    if (count < 2) {
        return check;
    }
    check.reference = check.trigger = CableState::Ok;
    for (qsizetype position = 1; position < count; ++position) {
        const StackCheckStatus& unit = status[position];
        const auto previous = static_cast<quint32>(stackValues[position - 1]);
        if (unit.running == 0) {
            check.reference = check.trigger = CableState::NotConnected;
            check.failingPosition = static_cast<int>(position);
            check.detecting = true;
            return check;
        }
        check.reference = Judge(unit.referenceIn, previous + StackCheckStatus::kReferencePattern);
        check.trigger = Judge(unit.triggerIn, previous + StackCheckStatus::kTriggerPattern);
        if (check.reference != CableState::Ok || check.trigger != CableState::Ok) {
            check.failingPosition = static_cast<int>(position);
            return check;
        }
    }
    return check;
}

std::variant<QList<int>, AutoDetectError> DetectStackOrder(const QList<std::pair<int, StackCheckStatus>>& units) {
    constexpr int kHead = -1;
    QList<std::pair<int, int>> links;  // a unit and the one that feeds it
    for (const auto& [value, status] : units) {
        if (status.running == 0) {
            return AutoDetectError::Initialising;
        }
        if ((status.referenceIn == 0) != (status.triggerIn == 0)) {
            return AutoDetectError::MissingCable;
        }
        int upstream = kHead;
        if (status.referenceIn != 0) {
            upstream = static_cast<int>(status.referenceIn - StackCheckStatus::kReferencePattern);
            if (status.triggerIn - StackCheckStatus::kTriggerPattern != static_cast<quint32>(upstream)) {
                return AutoDetectError::MixedSources;
            }
        }
        if (std::ranges::any_of(links, [&](const auto& link) { return link.second == upstream; })) {
            return AutoDetectError::SharedSource;
        }
        links.append({value, upstream});
    }
    QList<int> order;
    for (int current = kHead; order.size() < links.size();) {
        const auto next = std::ranges::find_if(links, [&](const auto& link) { return link.second == current; });
        if (next == links.end()) {
            return AutoDetectError::NoChain;
        }
        current = next->first;
        order.append(current);
    }
    return order;
}
