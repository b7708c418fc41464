#pragma once

#include <variant>

#include "app/files/tab_saver.h"
#include "app/remote/commands/remote_host.h"

struct RemoteExportRequest {
    static constexpr int kAllChannels = -1;

    bool operator==(const RemoteExportRequest&) const = default;

    FileType format = FileType::Waveform;
    QString path;
    int channel = kAllChannels;  ///< Zero-based; of CSV and MATLAB.
    REMOTE_EXPORT_OPTIONS picture = {};
    bool waveformOnly = false;  ///< Of a picture; else it shows the whole window.
};

/// What to save for a request; `usual` gives the options that the command has no words for.
SAVEAS_SETTING SaveSettingFor(const RemoteExportRequest& request, SAVEAS_SETTING usual);

/// Reads "format path options...".
std::variant<RemoteExportRequest, RemoteError> ParseExportArguments(const QStringList& arguments, int channelCount);

/// The commands "EXPORT" and "IMPORT", for other families that offer them too.
RemoteReply RemoteExport(RemoteHost& host, const QStringList& arguments);
RemoteReply RemoteImport(RemoteHost& host, const QStringList& arguments);
