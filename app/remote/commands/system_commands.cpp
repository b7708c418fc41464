#include "app/controls/run_controller.h"
#include "app/remote/commands/command_families.h"
#include "app/remote/commands/panel_handlers.h"

namespace {

/// What "*STB?" answers.
enum StatusByte {
    kWaitingForTrigger = 0,
    kTriggered = 1,
    kArming = 2,
    kAutoTriggered = 3,
    kStopped = 4,
    kReading = 5,
    kRolling = 6,
    kStoppedWithFrame = 132,
};

StatusByte StatusOf(const ScopeContext& context) {
    const quint32 status = context.Engine().GetStatus();
    const quint32 hardware = status & AcqStatus::kHardwareMask;
    switch (status & AcqStatus::kPhaseMask) {
    case AcqStatus::kArmed:
        switch (hardware) {
        case HwStatus::kWaitingForTrigger: return kWaitingForTrigger;
        case HwStatus::kTriggered:
        case HwStatus::kFrameReady: return kTriggered;
        default: return hardware == AcqStatus::kAutoTriggered ? kAutoTriggered : kArming;
        }
    case AcqStatus::kFetching: return kReading;
    case AcqStatus::kDelivered: return hardware == AcqStatus::kAutoTriggered ? kAutoTriggered : kTriggered;
    case AcqStatus::kStreaming: return kRolling;
    default:
        // The engine takes a moment to notice a start, in which a client would take the old frame for the new one.
        if (const CtrlPanelParam panel = context.CurrentCtrlPanelParam(); !panel.IsStopped() && !panel.IsApiMode()) {
            return kArming;
        }
        return context.GetCurrentWaveData().complete ? kStoppedWithFrame : kStopped;
    }
}

RemoteReply Identify(const ScopeContext& context) {
    QStringList units;
    for (const _DEV_INFO& unit : context.opened.units) {
        units.append(
            QStringLiteral("Model: %1, Serial No.: %2").arg(OsqHwCtrl::ModelName(unit.modelCode), unit.serial));
    }
    return RemoteReply::Text(units.join(';'));
}

RemoteReply Reset(const RemoteHost& host) {
    ScopeContext& context = host.context;
    // The defaults know no test mode, and the window must follow them out of it.
    if (context.CurrentCtrlPanelParam().IsApiMode() && host.leaveTestMode) {
        host.leaveTestMode();
    }
    context.Edit(
        [](CtrlPanelParam& panel) {
            panel.LoadDefaults();
            panel.SetChannelCount(panel.unitCount, panel.channelCount);
            return Change::kAll;
        },
        Refresh::kEverything);
    context.Engine().ReleaseFrame();
    return RemoteReply::Done();
}

RemoteReply ShutDown(const RemoteHost& host) {
    if (!host.quit) {
        return RemoteError::NotAvailable;
    }
    host.quit();
    return RemoteReply::Done();
}

RemoteReply ForceTrigger(const ScopeContext& context) {
    context.Engine().RequestForceTrigger();
    return RemoteReply::Done();
}

}  // namespace

void AddSystemCommands(CommandTable& table, RemoteHost& host) {
    ScopeContext& context = host.context;
    const RemoteCommand commands[] = {
        {"*IDN?", nullptr, 1001, [&](auto&) { return Identify(context); }},
        {"*NUMCHS?", nullptr, 1002, [&](auto&) { return RemoteReply::Integer(context.Hardware().ChannelCount()); }},
        {"*RST", nullptr, 1003, [&](auto&) { return Reset(host); }},
        {"*SHUTDOWN?", nullptr, 1004, [&](auto&) { return ShutDown(host); }},
        {"*STB?", nullptr, 1005, [&](auto&) { return RemoteReply::Integer(StatusOf(context)); }},
        {"FORCETRIGGER", nullptr, 1006, [&](auto&) { return ForceTrigger(context); }},
        {"LOCK", nullptr, 1007, Always(RemoteReply::Done())},
        {"UNLOCK", nullptr, 1008, Always(RemoteReply::Done())},
        {"RUNSTOP", nullptr, 1009,
         PanelHandlers(host).Setting([](CtrlPanelParam& panel, auto&) { return ToggleRunState(panel); })},
    };
    for (const RemoteCommand& command : commands) {
        table.Add(command);
    }
}
