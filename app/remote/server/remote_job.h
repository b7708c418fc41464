#pragma once

#include <functional>

#include "app/remote/server/remote_reply.h"

/// One request on its way from a client to the executor.
struct RemoteJob {
    enum class Kind { Command, JsonUpload, JsonRequest };
    using Receiver = std::function<void(const RemoteReply&)>;

    Kind kind = Kind::Command;
    QString command;
    QByteArray json;      ///< Of an upload.
    int configType = 0;   ///< Of a request: the schema's id ...
    qint64 capacity = 0;  ///< ... and the most bytes that the client takes.
    Receiver deliver;     ///< Called once, on the GUI thread; may be empty.
    uint id = 0;
    qint64 arrivalMs = 0;  ///< Since the epoch.
};

/// Where a host leaves its clients' requests. It returns before the job runs.
using JobSink = std::function<void(RemoteJob)>;
