#pragma once

#include <QString>

#include "common/decode/plugin_interface.h"

/// The entry points of one plug-in file; those that it lacks are null. A file is never unloaded again, because
/// handlers, resources and meta-objects may still point into it.
class DecoderLibrary {
public:
    DecoderLibrary() = default;
    explicit DecoderLibrary(const QString& file);

    bool IsLoaded() const { return m_loaded; }
    const QString& File() const { return m_file; }

    /// Introduces the host to the plug-in, which enables it. All zero when the plug-in refuses or cannot be asked.
    _OVPLUGIN Info() const;
    /// Empty when the plug-in has none, and before `Info`.
    QString DisplayName() const;

    OvGetPluginInfoFn getPluginInfo = nullptr;
    OvAnalysisFn analysis = nullptr;
    OvDataConvFn dataConv = nullptr;
    OvChannelNameFn channelName = nullptr;
    OvGetReportColumnStrFn getReportColumnStr = nullptr;
    OvConfigDialogFn configDialog = nullptr;
    OvDefaultSettingsFn defaultSettings = nullptr;
    OvSetMsgInfoFn setMsgInfo = nullptr;
    OvDeleteNotifyFn deleteNotify = nullptr;
    OvGetQuickSetInfoFn getQuickSetInfo = nullptr;
    OvGetDisplayNameFn getDisplayName = nullptr;
    OvLabelsOnAnyThreadFn labelsOnAnyThread = nullptr;
    OvWriteReportFn writeReport = nullptr;

private:
    QString m_file;
    bool m_loaded = false;
};
