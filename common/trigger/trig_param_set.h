#pragma once

#include <memory>
#include <vector>

#include <QList>

#include "common/trigger/trig_param.h"

/// A new object with the defaults of a plain type or a protocol; null for any other code.
std::unique_ptr<TrigParam> CreateTrigParam(qint32 code);
/// An object of its own with every field of `trigger`, for a thread that must not read the shared one while it is
/// changed; null for a kind of trigger that this library does not make.
std::unique_ptr<TrigParam> CopyTrigParam(const TrigParam& trigger);

/// Owns one parameter object of every trigger type: the plain types, then the protocols. It must
/// outlive every CtrlPanelParam that has adopted its lists, and their copies.
class TrigParamSet {
public:
    TrigParamSet();

    /// Two parallel lists, for CtrlPanelParam::AdoptTrigParams.
    const QList<qint32>& Codes() const { return m_codes; }
    const QList<TrigParam*>& Objects() const { return m_objects; }

    /// The object of a type code (the logic-pod bit is ignored); null for an unknown code.
    TrigParam* Find(qint32 code) const;

    /// Gives every object its defaults again; the objects stay where they are.
    void LoadDefaults();

private:
    std::vector<std::unique_ptr<TrigParam>> m_owned;
    QList<qint32> m_codes;
    QList<TrigParam*> m_objects;
};
