#pragma once

#include <variant>

#include <QList>

#include "app/remote/commands/remote_host.h"

/// The numbers are those of the Save As dialog.
enum class RemoteFormat {
    Waveform = 0,
    Text = 1,
    Csv = 2,
    Matlab = 4,
    Document = 5,
    Pdf = 7,
    Bmp = 8,
    Png = 9,
    Jpg = 10
};

/// How a picture is to differ from the screen.
struct RemotePicture {
    bool operator==(const RemotePicture&) const = default;

    int width = 0;  ///< Pixels; 0 for the usual size.
    int height = 0;
    QList<int> channels;    ///< Zero-based; empty for those on the screen.
    QList<double> offsets;  ///< Divisions, for the first of `channels`.
    QList<qint64> scales;   ///< µV a division, likewise.
    bool waveformOnly = false;
};

struct RemoteExportRequest {
    static constexpr int kAllChannels = -1;

    bool operator==(const RemoteExportRequest&) const = default;

    RemoteFormat format = RemoteFormat::Waveform;
    QString path;
    int channel = kAllChannels;  ///< Zero-based; of CSV and MATLAB.
    RemotePicture picture;
};

/// Reads "format path options...".
std::variant<RemoteExportRequest, RemoteError> ParseExportArguments(const QStringList& arguments, int channelCount);

/// The commands "EXPORT" and "IMPORT", for other families that offer them too.
RemoteReply RemoteExport(RemoteHost& host, const QStringList& arguments);
RemoteReply RemoteImport(RemoteHost& host, const QStringList& arguments);
