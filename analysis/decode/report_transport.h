#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include <QByteArray>
#include <QFile>

/// Brings a plug-in's report text to the host, through memory (a temporary file once it grows large) or through
/// shared memory, and holds it while the report table reads from it. A report that goes to its file is written there
/// on a thread of its own, a piece at a time, while the plug-in goes on with its lines.
class ReportTransport {
public:
    static constexpr int kInMemoryBytes = 16 << 20;

    /// A report of more than `inMemoryBytes` goes to a file in the folder.
    explicit ReportTransport(const QString& tempFolder, int inMemoryBytes = kInMemoryBytes);
    ~ReportTransport();

    /// Lines from the line sink. The file is made only when they outgrow the memory that a report may take.
    void AppendToFile(std::string_view bytes);
    void FinishFile();
    /// The text written so far, valid until `Clear`; empty when any of it could not be written.
    std::string_view MapFile();
    /// Once the text of the file has been read through, such as for an index of its rows: the pages of it that the
    /// process holds go back to the system, and what is read of it later comes from the file again. The text stays
    /// valid and unchanged.
    void LetReadPagesGo();
    /// Where each row of a text begins, each line after the first being a row, and how long the text is up to its
    /// first null.
    struct RowStarts {
        std::vector<uint32_t> starts;
        size_t textBytes = 0;
    };
    /// After `MapFile`: the rows of its text, found while the file was written. Nothing when the text never went to a
    /// file, or when it is too long for 32-bit places.
    std::optional<RowStarts> TakeRowStarts();

    /// Chooses the name under which the plug-in is to publish its report. A plug-in that writes to the line sink is
    /// only told by it to write one, and publishes nothing under it.
    QString NewMappingName(const QString& pluginFileName, bool published = true);
    /// The published text, valid until `Clear`; empty when there is none.
    std::string_view TakeSharedMemory();

    /// Drops the text and removes the file and the shared memory.
    void Clear();

private:
    class FileWriter;

    void Flush();

    QString m_tempFolder;
    int m_inMemoryBytes;
    QFile m_file;
    /// Writes the text to the file while the lines come, once the file is made.
    std::unique_ptr<FileWriter> m_writer;
    QByteArray m_pending;
    bool m_writeFailed = false;
    QByteArray m_mappingName;
    bool m_published = false;  ///< under `m_mappingName`
    QByteArray m_sharedText;
    std::string_view m_mapped;  ///< of the file
};
