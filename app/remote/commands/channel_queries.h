#pragma once

#include "app/remote/server/remote_reply.h"

class CtrlPanelParam;

// What can be asked both of a numbered channel and of the waveform source.

using ChannelQuery = RemoteReply (*)(const CtrlPanelParam& panel, int channel);

/// Always "0 uV": a trace is moved by its position alone.
RemoteReply QueryChannelOffset(const CtrlPanelParam& panel, int channel);
RemoteReply QueryChannelOn(const CtrlPanelParam& panel, int channel);
RemoteReply QueryChannelPosition(const CtrlPanelParam& panel, int channel);
RemoteReply QueryChannelProbe(const CtrlPanelParam& panel, int channel);
RemoteReply QueryChannelVolts(const CtrlPanelParam& panel, int channel);
