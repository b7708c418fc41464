#pragma once

#include <array>

#include <QCoreApplication>

#include "report/html/html_report_content.h"
#include "report/html/picture_sink.h"

/// Builds one report page: add the configuration, the result table and the sections in this order, then write it as one
/// of the three kinds of page. Row N of the result table links to section N.
class HtmlReportWriter {
    Q_DECLARE_TR_FUNCTIONS(HtmlReportWriter)

public:
    /// Creates the report folder and takes the head and the user's information from `options`. With `waveformBlocks` a
    /// power-sequence page shows "Complete.png" and "Overlap.png" of that folder.
    explicit HtmlReportWriter(const HtmlPageOptions& options, bool waveformBlocks = false);

    void AddConfigTable(const ConfigFields& fields);
    /// With `passFailColumn` the last cell of a row is its verdict.
    void BuildResultTables(const HtmlTable& table, int linkColumn, bool passFailColumn = true);

    /// Names, under the totals, the rows that have no verdict and why: the pass and the fail count do not add up to the
    /// total without them.
    void AddUnjudgedRows(const QList<HtmlText>& rowsWithReasons);

    void AddPsSection(int index, const PsSection& section);
    void AddEvTestSection(int index, const REPORT_PICTURE_ITEM& item);
    void AddEvDetailSection(int index, const EvDetailSection& section);

    // False when the page or any of its pictures could not be written; nothing that the writer wrote is then left, nor
    // the report folder when the writer made it.
    [[nodiscard]] bool WritePsPage();
    [[nodiscard]] bool WriteEvPage();
    [[nodiscard]] bool WriteDetailPage();

private:
    /// The choices of a power-sequence page's filter. Every result is in `kAll` and in one other.
    enum ResultClass { kAll, kPass, kFail, kNone, kClassCount };

    struct Selection {
        QString rows;
        int rowCount = 0;
        QStringList divisionIds;
    };

    static ResultClass ClassOf(const HtmlText& result);
    static QString RowOpening(int index);
    static QString Cells(const char* opening, const HtmlRow& row, const char* closing);

    QString Image(const QString& source) const;
    QString Icon(ResultClass result) const;
    QString VerdictCellOpening(ResultClass result) const;
    QString ResultHeading(const HtmlText& name, const QString& result) const;
    QString ExtremeTables(int index, const REPORT_PICTURE_ITEM& item);

    void AddResultRow(const HtmlRow& cells, int index, int linkColumn);
    QString ResultTable(ResultClass selection) const;
    QString PageTop(const QString& waveformBlocks = {}) const;
    QString BuildFilterScript() const;
    bool Write(const QString& page);

    const QString m_pagePath;
    const QString m_folder;
    /// Whether the folder came with this page, and goes with it when the page fails.
    const bool m_madeFolder;
    const bool m_waveformBlocks;
    PictureSink m_pictures;
    QString m_passIcon;
    QString m_failIcon;
    QString m_head;
    QString m_configTable;
    QString m_userInputTable;
    QString m_headerRow;
    bool m_passFailColumn = false;
    std::array<Selection, kClassCount> m_selections;
    QList<HtmlText> m_unjudgedRows;
    QString m_sections;
};
