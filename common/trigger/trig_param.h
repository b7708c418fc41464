#pragma once

#include <QByteArray>

#include "common/trigger/trig_types.h"

constexpr qint64 kDefaultTrigLevelUv = 1'600'000;

/// The settings of one trigger type. One object of every type exists side by side (TrigParamSet),
/// so that a type keeps its settings while another is selected.
///
/// Sources are channel indexes or kTrigSourceExternal; levels are in µV, or in µA behind a current
/// probe. The objects are shared by all copies of a CtrlPanelParam; only a protocol trigger's lists are locked.
class TrigParam {
public:
    virtual ~TrigParam() = default;

    /// Number of source/level inputs that the type uses.
    virtual qint32 SourceCount() const = 0;
    virtual qint32 GetSource(qint32 index) const = 0;
    virtual void SetSource(qint32 index, qint32 channel) = 0;
    virtual qint64 GetLevel(qint32 index) const = 0;
    virtual void SetLevel(qint32 index, qint64 level) = 0;
    virtual bool HasLevel() const = 0;
    /// A TrigType value.
    virtual qint32 TypeId() const = 0;

    /// The stored form: big-endian, type id first.
    virtual QByteArray Save() const = 0;
    /// False, with the object unchanged, when the bytes are not this kind of trigger's.
    virtual bool Load(const QByteArray& bytes) = 0;

    /// Whether the sources are inputs of the logic pod. Only protocol triggers keep this.
    virtual void SetLaFlag(bool /*fromLaPod*/) {}
    virtual bool GetLaFlag() const { return false; }

    /// A protocol trigger's buffer for the hardware, with its channel numbers written in; these are
    /// raised by `offset` if `applyOffset` is set and they are analog channels. Empty for plain types.
    virtual QByteArray ChannelBytes(bool /*applyOffset*/, qint32 /*offset*/) const { return {}; }

protected:
    TrigParam() = default;
    TrigParam(const TrigParam&) = default;
    TrigParam& operator=(const TrigParam&) = default;
};
