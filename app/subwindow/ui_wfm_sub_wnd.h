#pragma once

class QListView;
class QSplitter;
class QTabWidget;
class QWidget;
class ReportTabs;
class WaveView;
struct ViewContext;

/// The widgets of a WfmSubWnd: the pick lists and the waveform side by side, above the reports.
struct Ui_WfmSubWnd {
    /// The role under which an entry of a pick list holds its MeasType.
    static constexpr int kMeasTypeRole = 0x100;

    void setupUi(QWidget* window, const ViewContext& context);
    void retranslateUi(QWidget* window) const;

    QSplitter* splitter = nullptr;
    QWidget* MeasWidget = nullptr;
    QTabWidget* MeasTabWidget = nullptr;
    QListView* TimeMeasList = nullptr;
    QListView* VerticalMeasList = nullptr;
    WaveView* wdWave = nullptr;
    ReportTabs* tabReport = nullptr;
};
