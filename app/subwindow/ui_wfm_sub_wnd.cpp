#include "app/subwindow/ui_wfm_sub_wnd.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QListView>
#include <QSplitter>
#include <QStandardItemModel>

#include "app/subwindow/report_tabs.h"
#include "app/subwindow/wave_view.h"
#include "common/analysis/meas_types.h"

namespace {

constexpr QSize kPickIconSize(90, 90);

QString Translate(const char* text) {
    return QCoreApplication::translate("WfmSubWnd", text);
}

template <typename Layout>
Layout* TightLayout(const char* name, QWidget* parent) {
    auto* layout = new Layout(parent);
    layout->setObjectName(name);
    layout->setSpacing(0);
    layout->setContentsMargins({});
    return layout;
}

QWidget* NamedWidget(const char* name, QWidget* parent) {
    auto* widget = new QWidget(parent);
    widget->setObjectName(name);
    return widget;
}

/// Adds a page with a column of pictures, one for each measurement.
QListView* AddPickList(QTabWidget* tabs, const char* pageName, const char* layoutName, const char* listName,
                       std::span<const QuickMeasurement> entries) {
    QWidget* page = NamedWidget(pageName, tabs);
    auto* list = new QListView(page);
    list->setObjectName(listName);
    list->setMaximumWidth(100);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setViewMode(QListView::IconMode);
    list->setMovement(QListView::Snap);
    list->setDragDropMode(QAbstractItemView::DragDrop);
    list->setIconSize(kPickIconSize);
    list->setGridSize(kPickIconSize + QSize(6, 4));
    list->setTextElideMode(Qt::ElideNone);
    list->setFocusPolicy(Qt::NoFocus);
    list->setCursor(Qt::PointingHandCursor);

    auto* model = new QStandardItemModel(list);
    for (const QuickMeasurement& entry : entries) {
        auto* item = new QStandardItem;
        item->setIcon(QIcon(MeasPicturePath(entry.type)));
        item->setToolTip(Translate(entry.displayName));
        item->setData(static_cast<int>(entry.type), Ui_WfmSubWnd::kMeasTypeRole);
        item->setDropEnabled(false);
        model->appendRow(item);
    }
    list->setModel(model);

    TightLayout<QVBoxLayout>(layoutName, page)->addWidget(list);
    tabs->addTab(page, {});
    return list;
}

}  // namespace

void Ui_WfmSubWnd::setupUi(QWidget* window, const ViewContext& context) {
    window->setObjectName("WfmSubWnd");
    window->resize(933, 706);

    splitter = new QSplitter(Qt::Vertical, window);
    splitter->setObjectName("splitter");
    auto* windowLayout = TightLayout<QVBoxLayout>("verticalLayout_4", window);
    windowLayout->setContentsMargins(2, 2, 2, 2);
    windowLayout->addWidget(splitter);

    QWidget* screen = NamedWidget("horizontalLayoutWidget", splitter);
    MeasWidget = NamedWidget("MeasWidget", screen);
    MeasWidget->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    MeasTabWidget = new QTabWidget(MeasWidget);
    MeasTabWidget->setObjectName("MeasTabWidget");
    MeasTabWidget->setMaximumWidth(140);
    MeasTabWidget->setFont(QFont("Arial", 12));
    MeasTabWidget->setTabPosition(QTabWidget::West);
    TightLayout<QVBoxLayout>("verticalLayout_2", MeasWidget)->addWidget(MeasTabWidget);
    TimeMeasList = AddPickList(MeasTabWidget, "tabTimeMeas", "verticalLayout", "TimeMeasList", QuickTimeMeasurements());
    TimeMeasList->setAutoScroll(false);
    VerticalMeasList = AddPickList(MeasTabWidget, "tabVerticalMeas", "verticalLayout_3", "VerticalMeasList",
                                   QuickVoltageMeasurements());

    wdWave = new WaveView(context, screen);
    wdWave->setObjectName("wdWave");
    wdWave->setMinimumSize(600, 400);
    auto* screenLayout = TightLayout<QHBoxLayout>("ScreenLayout", screen);
    screenLayout->addWidget(MeasWidget);
    screenLayout->addWidget(wdWave, 1);

    tabReport = new ReportTabs(splitter);
    tabReport->setObjectName("tabReport");
    tabReport->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    tabReport->setMinimumHeight(105);
    splitter->setCollapsible(0, false);
    splitter->setStretchFactor(0, 1);

    retranslateUi(window);
}

void Ui_WfmSubWnd::retranslateUi(QWidget* window) const {
    window->setWindowTitle(QCoreApplication::translate("WfmSubWnd", "Form"));
    MeasTabWidget->setTabText(0, QCoreApplication::translate("WfmSubWnd", "  Time Meas  "));
    MeasTabWidget->setTabText(1, QCoreApplication::translate("WfmSubWnd", "  Vertical Meas  "));
}
