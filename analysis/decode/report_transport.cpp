#include "analysis/decode/report_transport.h"

#include <atomic>

#include <QCoreApplication>
#include <QDir>
#include <QRandomGenerator>

#include "common/decode/plugin_interface.h"
#include "platform/shared_memory.h"

namespace {

/// Once a report has gone to its file, the rest follows in pieces of this size.
constexpr int kPendingLimitBytes = 40960;

QString NewFileName() {
    static std::atomic<uint64_t> counter = 0;
    return QString("Temp%1%2.tmp").arg(QCoreApplication::applicationPid()).arg(counter++);
}

}  // namespace

ReportTransport::ReportTransport(const QString& tempFolder, int inMemoryBytes)
    : m_tempFolder(tempFolder), m_inMemoryBytes(inMemoryBytes) {}

ReportTransport::~ReportTransport() {
    Clear();
}

void ReportTransport::AppendToFile(std::string_view bytes) {
    m_pending.append(bytes.data(), int(bytes.size()));
    if (m_pending.size() > (m_file.isOpen() ? kPendingLimitBytes : m_inMemoryBytes))
        Flush();
}

void ReportTransport::FinishFile() {
    m_pending.append('\0');
    if (m_file.isOpen())
        Flush();
}

void ReportTransport::Flush() {
    if (!m_file.isOpen() && !m_writeFailed) {
        // Names of two processes can coincide (12 and 34, 123 and 4), so an existing file is never taken over.
        const QDir folder(m_tempFolder);
        folder.mkpath(".");
        do {
            m_file.setFileName(folder.absoluteFilePath(NewFileName()));
        } while (!m_file.open(QIODevice::ReadWrite | QIODevice::NewOnly | QIODevice::Unbuffered) && m_file.exists());
    }
    if (!m_file.isOpen() || m_file.write(m_pending) != m_pending.size())
        m_writeFailed = true;
    m_pending.clear();
}

std::string_view ReportTransport::MapFile() {
    // Most reports never reach the file.
    if (!m_file.isOpen() && !m_writeFailed)
        return {m_pending.constData(), size_t(m_pending.size())};
    if (!m_pending.isEmpty())
        Flush();
    if (!m_file.isOpen() || m_writeFailed)
        return {};
    const qint64 size = m_file.size();
    const uchar* text = m_file.map(0, size, QFileDevice::MapPrivateOption);
    return text ? std::string_view(reinterpret_cast<const char*>(text), size_t(size)) : std::string_view();
}

QString ReportTransport::NewMappingName(const QString& pluginFileName, bool published) {
    // The name is machine-wide, hence the random part.
    const QString name = QString::asprintf("TMP%08X_", QRandomGenerator::global()->generate()) + pluginFileName;
    m_mappingName = name.left(sizeof(_PLUGINCFG::mappingName) - 1).toLatin1();
    m_published = published;
    return QString::fromLatin1(m_mappingName);
}

std::string_view ReportTransport::TakeSharedMemory() {
    if (std::optional<QByteArray> text = platform::TakeSharedMemory(m_mappingName))
        m_sharedText = *text;
    return {m_sharedText.constData(), size_t(m_sharedText.size())};
}

void ReportTransport::Clear() {
    if (m_file.isOpen())
        m_file.remove();
    m_pending.clear();
    m_writeFailed = false;
    // Removing a name that nothing was published under would only cost every decode a call into the system.
    if (!m_mappingName.isEmpty() && m_published)
        platform::RemoveSharedMemory(m_mappingName);
    m_mappingName.clear();
    m_sharedText.clear();
}
