#pragma once

#include <QCoreApplication>
#include <QLibrary>

#include "common/rpc/rpc_interface.h"

/// Binds the gRPC host library, which is loaded only while it is needed. For the GUI thread.
class OvVISARPC {
    Q_DECLARE_TR_FUNCTIONS(OvVISARPC)

public:
    OvVISARPC(const QString& libraryPath, const rpc::Handlers& handlers);
    ~OvVISARPC() { close(); }

    bool start(quint16 port, const QString& address);
    /// Returns when no handler runs any more, so none may be waiting for this thread.
    void close();
    bool isListening() const { return m_entries.isListening && m_entries.isListening(); }
    QString errorString() const;

private:
    /// The numbers appear in the error text.
    enum class Error { None = 0, Version = 1, Load = 2, NoClose = 3, NoStart = 6, Refused = 10 };

    struct EntryPoints {
        bool (*start)(uint16_t port) = nullptr;
        void (*close)() = nullptr;
        bool (*isListening)() = nullptr;
        void (*setAddress)(const char* address) = nullptr;  ///< Optional.
    };

    Error loadLibrary();
    void unloadLibrary();

    QLibrary m_library;
    const rpc::Handlers m_handlers;
    EntryPoints m_entries;
    Error m_error = Error::None;
};
