#include "app/controls/wave_tabs.h"

#include <QScopedValueRollback>

#include "common/text/path_text.h"

namespace {

constexpr int kMaxTitleLength = 32;

}  // namespace

WaveTabs::WaveTabs(ScopeContext& context, Ui_MainWindow& form, ControlPanel& controls)
    : m_context(context), m_form(form), m_controls(controls) {
    connect(form.tbWaveWnd, &QTabWidget::currentChanged, this, [this](int index) {
        if (!m_rearranging && index >= 0) {
            SelectTab(TabAt(index));
        }
    });
    connect(form.tbWaveWnd, &QTabWidget::tabCloseRequested, this, [this](int index) { CloseTab(TabAt(index)); });
    connect(form.ribbon.btnMeasList, &QToolButton::clicked, this,
            [this] { m_context.CurrentWfmSubWnd()->ShowMeasArea(-1); });
}

WfmSubWnd* WaveTabs::TabAt(int index) const {
    return static_cast<WfmSubWnd*>(m_form.tbWaveWnd->widget(index));
}

QList<WfmSubWnd*> WaveTabs::SubWindows() const {
    QList<WfmSubWnd*> tabs;
    for (int i = 0; i < m_form.tbWaveWnd->count(); ++i) {
        tabs.append(TabAt(i));
    }
    return tabs;
}

WfmSubWnd* WaveTabs::AddWfmSubWnd(const QString& path) {
    QTabWidget* tabs = m_form.tbWaveWnd;
    if (tabs->count() >= kMaxTabs) {
        return nullptr;
    }
    OsqHwCtrl& hardware = m_context.Hardware();
    auto* tab = new WfmSubWnd(hardware.ChannelCount(), &hardware, &m_context.Display(), &m_context.Analysis());
    ++m_tabsCreated;
    {
        const QScopedValueRollback rearranging(m_rearranging, true);
        tabs->addTab(tab, {});
    }
    tabs->setTabsClosable(tabs->count() > 1);
    if (path.isEmpty()) {
        m_untitled.insert(tab, m_tabsCreated);
        RetitleUntitled();
    } else {
        SetTabFile(tab, path);
    }
    ConnectTab(tab);
    if (tabs->count() == 1) {
        m_context.SetCurrentWfmSubWnd(tab);
    }
    emit m_context.sig_SubWindowAdded(tab);
    return tab;
}

void WaveTabs::SetTabFile(WfmSubWnd* tab, const QString& path) {
    m_untitled.remove(tab);
    SetTitle(tab, ElidePath(FileBaseName(path, ".LYV"), kMaxTitleLength), NormalizePath(path));
}

void WaveTabs::RetitleUntitled() {
    for (auto untitled = m_untitled.cbegin(); untitled != m_untitled.cend(); ++untitled) {
        auto* tab = const_cast<WfmSubWnd*>(untitled.key());
        const QString title = tr("untitled") + QString::number(untitled.value());
        SetTitle(tab, title, title);
    }
}

void WaveTabs::SetTitle(WfmSubWnd* tab, const QString& title, const QString& fileName) {
    const int index = m_form.tbWaveWnd->indexOf(tab);
    tab->SetFileName(fileName);
    m_form.tbWaveWnd->setTabText(index, QString(title).replace('&', "&&"));
    m_form.tbWaveWnd->setTabToolTip(index, fileName);
}

void WaveTabs::ConnectTab(WfmSubWnd* tab) {
    connect(tab, &WfmSubWnd::sigRepaintRequire, &m_context, &ScopeContext::RequestRedraw);
    connect(tab, &WfmSubWnd::sigUpdateData, this, [this](int mask) { m_context.UpdateCtrlPanel(mask); });
    connect(tab, &WfmSubWnd::sigMeasSettingsChanged, this, [this] { m_context.HeldFrameAnalysis().Request(); });
}

void WaveTabs::SelectTab(WfmSubWnd* tab) {
    if (m_context.HasStateFlag(ScopeState::kClosing)) {
        return;
    }
    const ScopeContext::SuspendGuard suspended(m_context);
    emit m_context.sig_CloseChSetting();
    if (WfmSubWnd* left = m_context.CurrentWfmSubWnd(); left != tab) {
        emit tabLeaving(left);
    }
    {
        const QScopedValueRollback rearranging(m_rearranging, true);
        m_form.tbWaveWnd->setCurrentWidget(tab);
    }
    m_context.SetCurrentWfmSubWnd(tab);
    m_context.Display().ClearPersist();
    m_context.Display().ClearWaveform();
    m_context.SetStateFlag(ScopeState::kFramePresent, tab->GetFrame().complete);

    RestoreMeasurements(*tab);
    m_context.UpdateCtrlPanel(Change::kAll, Refresh::kSettings);
    m_context.HeldFrameAnalysis().Cancel();
    m_controls.ApplyValidationLayout();
    emit tabSelected(tab);
}

void WaveTabs::RestoreMeasurements(WfmSubWnd& tab) {
    // The engine is told to drop the items that it holds and to rebuild the tab's from their saved statistics.
    MEAS_SETTINGS merged = m_context.LastPushedMeasSettings();
    std::ranges::fill(merged.itemState, MeasItemState::Deleted);
    for (const _OneMeasureSettings& item : tab.GetMeasSettings().Committed().items) {
        merged.Append(item, MeasItemState::Restored);
    }
    tab.SetMeasSettings(merged);
    const WAVE_DATA frame = tab.GetFrame();
    m_context.Analysis().Run_Single(tab.GetCtrlParam(), &frame, true, tab.GetMeasSettingsBlob(), true);
}

void WaveTabs::CloseTab(WfmSubWnd* tab) {
    QTabWidget* tabs = m_form.tbWaveWnd;
    const int index = tabs->indexOf(tab);
    if (index < 0 || tabs->count() == 1) {
        return;
    }
    const ScopeContext::SuspendGuard suspended(m_context);
    if (tab == m_context.CurrentWfmSubWnd()) {
        SelectTab(TabAt(index == 0 ? 1 : index - 1));
    }
    const QScopedValueRollback rearranging(m_rearranging, true);
    tabs->removeTab(index);
    m_untitled.remove(tab);
    tabs->setTabsClosable(tabs->count() > 1);
    tab->close();
    tab->deleteLater();
}

void WaveTabs::ApplyPendingLayout() {
    const std::optional<LAYOUT_BACKUP> layout = std::exchange(pendingLayout, std::nullopt);
    if (!layout) {
        return;
    }
    m_context.Window()->resize(layout->windowSize);
    m_form.splitterVert->setSizes(layout->splitterVertSizes);
    m_form.splitterHorz->setSizes(layout->splitterHorzSizes);
    if (WfmSubWnd* tab = m_context.CurrentWfmSubWnd()) {
        tab->ShowMeasArea(layout->measAreaState);
        tab->SetSplitterSizes(layout->subWindowSizes);
    }
}

void WaveTabs::ApplyPendingDisplayState() {
    if (const std::optional<QByteArray> state = std::exchange(pendingDisplayState, std::nullopt)) {
        m_context.Display().Load(*state);
    }
}
