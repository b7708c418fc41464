#include "analysis/decode/decoder_library.h"

#include <map>
#include <mutex>

#include <QDir>
#include <QFileInfo>
#include <QLibrary>

#include "common/decode/fixed_text.h"

DecoderLibrary::DecoderLibrary(const QString& file) : m_file(file) {
    // Qt's store of loaded libraries loses the record of one that two threads load at once.
    static std::mutex loading;
    // Every decode binds new handlers to their files, and a file stays loaded: the entry points of a file named by
    // its whole path are looked up once, and are not looked for on the disk again.
    static std::map<QString, DecoderLibrary> bound;
    {
        const std::scoped_lock lock(loading);
        if (const auto found = bound.find(file); found != bound.end()) {
            *this = found->second;
            return;
        }
    }
    const QFileInfo info(file);
    if (!info.isFile())
        return;
    const std::scoped_lock lock(loading);
    const QString path = info.absoluteFilePath();
    QLibrary library;
    library.setFileName(path);
    library.setLoadHints(QLibrary::PreventUnloadHint | QLibrary::ResolveAllSymbolsHint);
    m_loaded = library.load();
    if (!m_loaded)
        return;

    const auto bind = [&]<typename Function>(Function& entry, const char* name) {
        entry = reinterpret_cast<Function>(library.resolve(name));
    };
    bind(getPluginInfo, "GetPluginInfo");
    bind(analysis, "Analysis");
    bind(dataConv, "DataConv");
    bind(channelName, "ChannelName");
    bind(getReportColumnStr, "GetReportColumnStr");
    bind(configDialog, "ConfigDialog");
    bind(defaultSettings, "DefaultSettings");
    bind(setMsgInfo, "SetMsgInfo");
    bind(deleteNotify, "DeleteNotify");
    bind(getQuickSetInfo, "GetQuickSetInfo");
    bind(getDisplayName, "GetDisplayName");
    bind(labelsOnAnyThread, "LabelsOnAnyThread");
    bind(writeReport, "WriteReport");
    if (QDir::isAbsolutePath(file))
        bound.emplace(file, *this);
}

_OVPLUGIN DecoderLibrary::Info() const {
    _OVPLUGIN info{.identityOrWidths = OV_HOST_IDENTITY};
    if (!getPluginInfo || !getPluginInfo(&info))
        return {};
    if (info.identityOrWidths == OV_HOST_IDENTITY)
        info.identityOrWidths = 0;  // left untouched, so it is no address
    return info;
}

QString DecoderLibrary::DisplayName() const {
    char name[80] = {};
    return getDisplayName && getDisplayName(name) ? FromFixedText(name) : QString();
}
