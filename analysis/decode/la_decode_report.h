#pragma once

#include <array>
#include <string_view>
#include <vector>

#include <QAbstractTableModel>
#include <QColor>
#include <QStringList>

#include "platform/export.h"

/// The table behind a decode's report tab. It indexes the plug-in's report text once and parses a cell when a view
/// asks for it. Column 0 is the row's time. It must not be loaded while a view shows it.
class OSQ_EXPORT LaDecodeReport : public QAbstractTableModel {
    Q_OBJECT

public:
    /// In column 0 the row's position in samples (qint64); -1 in the others.
    static constexpr int kPositionRole = Qt::UserRole + 1;
    /// In every column the row's time in picoseconds from the first sample (qint64).
    static constexpr int kTimeRole = Qt::UserRole + 2;

    /// `text` ends at its first NUL, is not copied, and must last until the next load or `ClearReport`.
    /// `colourHeader` tells that the titles follow a colour list. Times are shown less `timeOffsetPs`.
    /// `rowStarts`, where given, are those of the rows of `text`, which then holds no null, as
    /// `ReportTransport::TakeRowStarts` finds them: the table takes them rather than look for them in the text.
    void LoadReport(std::string_view text, bool colourHeader, int64_t psPerSample, int64_t timeOffsetPs,
                    std::vector<uint32_t>* rowStarts = nullptr);
    void ClearReport() { LoadReport({}, false, m_psPerSample, m_timeOffsetPs); }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    void Index(bool colourHeader, std::vector<uint32_t>* rowStarts);
    size_t RowStart(size_t row) const { return m_longRowStarts.empty() ? m_rowStarts[row] : m_longRowStarts[row]; }

    std::string_view m_text;
    /// Where each row begins in the text: four bytes a row for a text of less than 4 GiB, as nearly all are, else in
    /// `m_longRowStarts`.
    std::vector<uint32_t> m_rowStarts;
    std::vector<size_t> m_longRowStarts;
    QStringList m_titles;
    int m_columnCount = 0;
    std::array<QColor, 32> m_palette;  ///< outlasts a load
    int64_t m_psPerSample = 1000;
    int64_t m_timeOffsetPs = 0;
};
