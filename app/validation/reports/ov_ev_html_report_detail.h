#pragma once

#include "app/validation/reports/report_form.h"

class QButtonGroup;
class QGridLayout;

struct EV_DETAIL_ITEM_SELECTION {
    enum Filter : int { kFailingRows, kPassingRows, kAllRows };

    bool operator==(const EV_DETAIL_ITEM_SELECTION&) const = default;

    int itemIndex = 0;
    int filter = kAllRows;
};

/// One detail report: the dialog's choices, and the results, which the dialog leaves alone.
struct EV_DETAIL_REPORT_OPTIONS : HtmlPageOptions {
    QList<EV_DETAIL_ITEM_SELECTION> selectedItems;
    ConfigFields configuration;
    HtmlTable summary;
    QList<EvDetailSection> sections;
};

[[nodiscard]] bool WriteEvDetailHtmlReport(const EV_DETAIL_REPORT_OPTIONS& job);

/// Asks which items and waveforms a detail report is to hold, and where it goes.
class OvEVHtmlReport_Detail : public ReportDialog {
    Q_OBJECT

public:
    explicit OvEVHtmlReport_Detail(QWidget* parent);

    /// To be called once.
    void SetItems(const QStringList& names, int waveformCount);
    void GetSettings(EV_DETAIL_REPORT_OPTIONS& job) const;
    QList<EV_DETAIL_ITEM_SELECTION> GetSelectedItems() const;
    /// Ascending, from 1.
    QList<int> GetWaveformList() const { return m_waveforms; }
    /// Reads "1,2-5,6"; a reversed range names nothing. An invalid text leaves the list as it is.
    bool ParseWaveformSelection(const QString& text);

private:
    struct DetailItemRow {
        QCheckBox* chosen;
        QButtonGroup* filter;
    };

    QString AskForLogo() override;
    void AddWaveformSelection();
    void AddItemGrid();
    void UpdateOkButton();

    HtmlPageOptions m_paths;
    QGridLayout* m_grid = nullptr;
    QList<DetailItemRow> m_rows;
    int m_waveformCount = 0;
    QList<int> m_waveforms;
    bool m_selectionValid = true;
};
