#include "app/controls/horizontal_panel.h"

#include "app/context/menu_tools.h"
#include "app/context/wheel_steps.h"
#include "common/text/value_format.h"
#include "common/widgets/ov_input_dialog.h"

namespace {

constexpr int kDecimals = 3;
constexpr int kMaxTimeDivEntries = 25;
constexpr int kMaxRateEntries = 20;
constexpr int kPositionStepsPerDivision = 10;

QString TimeText(qint64 ps) {
    return FormatTime(double(ps), kDecimals, false);
}

QString RateText(qint64 rate) {
    return FormatSampleRate(double(rate), kDecimals);
}

qint64 Nearest(const QList<qint64>& table, qint64 value) {
    return *std::ranges::min_element(table, {}, [value](qint64 entry) { return std::abs(entry - value); });
}

/// Also leads back into the table from a time/div that a change of rate or length has left between two entries.
ChangeMask StepTimeDiv(CtrlPanelParam& panel, int direction) {
    if (panel.timeDivTable.contains(panel.timeDiv)) {
        return panel.StepTimeDiv(direction);
    }
    const auto above = std::ranges::upper_bound(std::as_const(panel.timeDivTable), panel.timeDiv);
    return panel.SetTimeDivIndex(int(above - panel.timeDivTable.cbegin()) - (direction > 0 ? 0 : 1));
}

}  // namespace

HorizontalPanel::HorizontalPanel(ScopeContext& context, HorizontalForm& form) : m_context(context), m_form(form) {
    OnEntryChosen(form.bnTimeDiv->menu(), this, [this](qint64 index) { on_TimeDivMenuTriggered(index); });
    OnEntryChosen(form.bnTimeOfs->menu(), this, [this](qint64 ps) { on_TimeOfsMenuTriggered(ps); });
    OnEntryChosen(form.bnSampleRate->menu(), this, [this](qint64 index) { on_SampleRateMenuTriggered(index); });
    EditOnEntry(form.bnRecordLength->menu(), context, [](CtrlPanelParam& p, qint64 index) {
        return p.SetRecordLength(p.RecordLengthTable().value(int(index)));
    });

    const auto onWheel = [this](QWidget* button, ChangeMask (*step)(CtrlPanelParam&, int)) {
        OnWheelStep(button, this, [this, step](int direction) {
            m_context.Edit([=](CtrlPanelParam& p) { return step(p, direction); });
        });
    };
    onWheel(form.bnTimeDiv, StepTimeDiv);
    onWheel(form.bnSampleRate, [](CtrlPanelParam& p, int direction) { return p.StepSampleRate(-direction); });
    onWheel(form.bnTimeOfs, [](CtrlPanelParam& p, int direction) {
        return p.SetHorzPosition(p.horzPosition + direction * p.timeDiv / kPositionStepsPerDivision, true);
    });

    connect(&context, &ScopeContext::sig_SubWindowAdded, this, [this](WfmSubWnd* tab) {
        const auto popUp = [this](QRect box) { m_form.bnTimeDiv->menu()->popup(box.bottomLeft()); };
        connect(tab, &WfmSubWnd::sigHorzInfoClicked, this, popUp, Qt::QueuedConnection);
    });
}

void HorizontalPanel::UpdateTimeDivMenu(const CtrlPanelParam& panel, int scope) {
    QMenu* menu = m_form.bnTimeDiv->menu();
    if (scope & Refresh::kDeviceMenus) {
        menu->clear();
        for (int i = 0; i < std::min(panel.timeDivTable.size(), kMaxTimeDivEntries); ++i) {
            AddEntry(menu, TimeText(panel.timeDivTable[i]), i);
        }
        if (panel.timeDivTable.size() >= kMaxTimeDivEntries) {
            AddCustomizeEntry(menu);
        }
    }
    if (scope & Refresh::kValues) {
        m_form.bnTimeDiv->setText(TimeText(panel.timeDiv));
        CheckMenuActionsByData(menu, panel.timeDivTable.indexOf(panel.timeDiv));
    }
}

void HorizontalPanel::UpdateTimeOfsMenu(const CtrlPanelParam& panel, int scope) {
    QMenu* menu = m_form.bnTimeOfs->menu();
    menu->clear();
    for (int divisions = -kHorzDivisions / 2; divisions <= kHorzDivisions / 2; ++divisions) {
        const qint64 position = panel.timeDiv * divisions;
        const QString text =
            QStringLiteral("%1%2 %3 (%1%4)")
                .arg(divisions > 0 ? "+" : "", QString::number(divisions), tr("Div"), TimeText(position));
        AddEntry(menu, divisions == 0 ? tr("To Center") : text, position);
    }
    CheckMenuActionsByData(menu, panel.horzPosition);
    AddCustomizeEntry(menu);
    if (scope & Refresh::kValues) {
        const QString sign = panel.horzPosition >= 0 ? "+" : "";
        m_form.bnTimeOfs->setText(sign + FormatTime(double(panel.horzPosition), kDecimals, true));
    }
}

void HorizontalPanel::UpdateSampleRateMenu(const CtrlPanelParam& panel, int scope) {
    QMenu* menu = m_form.bnSampleRate->menu();
    menu->clear();
    const QList<qint64>& rates = panel.sampleRateTable;
    for (int i = rates.size() - 1; i >= std::max(rates.size() - kMaxRateEntries, 0); --i) {
        AddEntry(menu, RateText(rates[i]), i)->setChecked(rates[i] == panel.sampleRate);
    }
    if (rates.size() >= kMaxRateEntries) {
        AddCustomizeEntry(menu);
    }
    if (scope & Refresh::kValues) {
        m_form.bnSampleRate->setText(RateText(panel.sampleRate));
    }
}

void HorizontalPanel::UpdateHorzInfo(const CtrlPanelParam& panel) {
    m_form.lbHorzInfo->setText(tr("(%1 bits @ %2 Ch, Max %3)")
                                   .arg(panel.adcBits)
                                   .arg(panel.MaxChannelsPerAdc())
                                   .arg(RateText(panel.sampleRateTable.value(panel.sampleRateTable.size() - 1))));
}

void HorizontalPanel::UpdateRecLenMenu(const CtrlPanelParam& panel, int scope) {
    QMenu* menu = m_form.bnRecordLength->menu();
    menu->clear();
    const QList<qint64> lengths = panel.RecordLengthTable();
    for (int i = 0; i < lengths.size(); ++i) {
        AddEntry(menu, FormatSamples(double(lengths[i])), i)->setChecked(lengths[i] == panel.recordLength);
    }
    if (scope & Refresh::kValues) {
        m_form.bnRecordLength->setText(FormatSamples(double(panel.recordLength)));
    }
}

std::optional<qint64> HorizontalPanel::AskTime(const QString& title, qint64 current, qint64 minimum, qint64 maximum,
                                               const QList<qint64>* steps) {
    bool ok = false;
    const QString label = tr("Please input a time (range from %1 to %2)").arg(TimeText(minimum), TimeText(maximum));
    std::function<qint64(qint64)> snap;
    if (steps != nullptr) {
        snap = [steps](qint64 time) { return Nearest(*steps, time); };
    }
    const qint64 time =
        OvInputDialog::GetTime(m_context.Window(), title, label, {}, current, minimum, maximum, &ok, snap);
    return ok ? std::optional(time) : std::nullopt;
}

void HorizontalPanel::on_TimeDivMenuTriggered(qint64 index) {
    const CtrlPanelParam panel = m_context.CurrentCtrlPanelParam();
    const QList<qint64>& steps = panel.timeDivTable;
    const std::optional<qint64> time =
        index == kCustomizeEntry ? AskTime(tr("Time/Div Settings"), panel.timeDiv, steps.first(), steps.last(), &steps)
                                 : steps.value(int(index));
    if (time) {
        m_context.Edit([&](CtrlPanelParam& p) { return p.SetTimeDiv(Nearest(steps, *time)); });
    }
}

void HorizontalPanel::on_TimeOfsMenuTriggered(qint64 positionPs) {
    std::optional<qint64> position = positionPs;
    if (positionPs == kCustomizeEntry) {
        CtrlPanelParam probe = m_context.CurrentCtrlPanelParam();
        const qint64 current = probe.horzPosition;
        const auto limit = [&probe](qint64 beyond) {
            probe.SetHorzPosition(beyond, false);
            return probe.horzPosition;
        };
        using Limits = std::numeric_limits<qint64>;
        position = AskTime(tr("Horizontal Position Settings"), current, limit(Limits::min()), limit(Limits::max()));
    }
    if (position) {
        m_context.Edit([&](CtrlPanelParam& p) { return p.SetHorzPosition(*position, true); });
    }
}

void HorizontalPanel::on_SampleRateMenuTriggered(qint64 index) {
    const CtrlPanelParam panel = m_context.CurrentCtrlPanelParam();
    const QList<qint64>& rates = panel.sampleRateTable;
    qint64 rate = rates.value(int(index));
    bool ok = index != kCustomizeEntry;
    if (!ok) {
        const QString label =
            tr("Please input a sample rate (range from %1 to %2)").arg(RateText(rates.first()), RateText(rates.last()));
        rate = OvInputDialog::GetSampleRate(m_context.Window(), tr("Sample Rate Settings"), label, {}, panel.sampleRate,
                                            rates.first(), rates.last(), &ok,
                                            [&rates](qint64 typed) { return Nearest(rates, typed); });
    }
    if (ok) {
        m_context.Edit([&](CtrlPanelParam& p) { return p.SetSampleRate(Nearest(rates, rate)); });
    }
}
