#include "app/remote/server/ov_visa_rpc.h"

#include <QThread>

namespace {

constexpr int kUnloadAttempts = 10;
constexpr int kUnloadPauseMs = 10;

template <typename Function>
void Resolve(QLibrary& library, const char* name, Function*& function) {
    function = reinterpret_cast<Function*>(library.resolve(name));
}

}  // namespace

OvVISARPC::OvVISARPC(const QString& libraryPath, const rpc::Handlers& handlers)
    : m_library(libraryPath), m_handlers(handlers) {}

bool OvVISARPC::start(quint16 port, const QString& address) {
    m_error = loadLibrary();
    if (m_error != Error::None) {
        return false;
    }
    if (m_entries.setAddress) {
        m_entries.setAddress(address.toLatin1().constData());
    }
    m_error = !m_entries.start ? Error::NoStart : m_entries.start(port) ? Error::None : Error::Refused;
    return m_error == Error::None;
}

void OvVISARPC::close() {
    if (!m_entries.close) {
        m_error = Error::NoClose;
        return;
    }
    m_entries.close();
    unloadLibrary();
    m_error = Error::None;
}

OvVISARPC::Error OvVISARPC::loadLibrary() {
    if (!m_library.load()) {
        return Error::Load;
    }
    void (*setHandler)(int32_t index, void* function) = nullptr;
    Resolve(m_library, "SetHandler", setHandler);
    if (!setHandler || !m_library.resolve("get_version_string")) {
        unloadLibrary();
        return Error::Version;
    }
    Resolve(m_library, "Start", m_entries.start);
    Resolve(m_library, "Close", m_entries.close);
    Resolve(m_library, "IsListening", m_entries.isListening);
    Resolve(m_library, "SetAddress", m_entries.setAddress);

    setHandler(rpc::kWrite, reinterpret_cast<void*>(m_handlers.write));
    setHandler(rpc::kRead, reinterpret_cast<void*>(m_handlers.read));
    setHandler(rpc::kWaitStatus, reinterpret_cast<void*>(m_handlers.waitStatus));
    setHandler(rpc::kJsonUpload, reinterpret_cast<void*>(m_handlers.jsonUpload));
    setHandler(rpc::kJsonRequest, reinterpret_cast<void*>(m_handlers.jsonRequest));
    return Error::None;
}

void OvVISARPC::unloadLibrary() {
    for (int attempt = 0; attempt < kUnloadAttempts && m_library.isLoaded() && !m_library.unload(); ++attempt) {
        QThread::msleep(kUnloadPauseMs);
    }
    m_entries = {};
}

QString OvVISARPC::errorString() const {
    if (m_error == Error::None) {
        return tr("No Error");
    }
    const QString kind = m_error == Error::Version   ? tr("Library Version Error")
                         : m_error == Error::Refused ? tr("Internal Server Error")
                                                     : tr("Load Library Error");
    const QString text = QStringLiteral("%1: %2 (%3)").arg(tr("Error"), kind).arg(int(m_error));
    return m_error == Error::Load ? text + ", " + m_library.errorString() : text;
}
