#include "analysis/decode/decoder_library.h"

#include <map>
#include <mutex>

#include <QFileInfo>
#include <QLibrary>

#include "common/decode/fixed_text.h"

DecoderLibrary::DecoderLibrary(const QString& file) : m_file(file) {
    const QFileInfo info(file);
    if (!info.isFile())
        return;
    // Qt's store of loaded libraries loses the record of one that two threads load at once.
    static std::mutex loading;
    // Every decode binds new handlers to their files, and a file stays loaded: its entry points are looked up once.
    static std::map<QString, DecoderLibrary> bound;
    const std::scoped_lock lock(loading);
    const QString path = info.absoluteFilePath();
    if (const auto found = bound.find(path); found != bound.end()) {
        *this = found->second;
        m_file = file;
        return;
    }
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
    bound.emplace(path, *this);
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
