#pragma once

#include <mutex>

#include <QFile>

namespace sim {

/// Appends a line for each call to a file, at once, so that another process can follow it. Any thread may write.
class CallLog {
public:
    /// Logs nothing when `path` is empty.
    explicit CallLog(const QString& path) : m_file(path) {
        if (!path.isEmpty()) {
            m_file.open(QIODevice::Append | QIODevice::Unbuffered);
        }
    }

    void Write(const QString& serial, const QString& call) {
        const std::scoped_lock lock(m_mutex);
        if (m_file.isOpen()) {
            m_file.write((serial + ' ' + call + '\n').toLatin1());
        }
    }

private:
    std::mutex m_mutex;
    QFile m_file;
};

}  // namespace sim
