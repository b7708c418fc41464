#include "app/controls/acquire_panel.h"

#include "app/context/menu_tools.h"

namespace {

/// An entry's value is the mode's code plus its count or bits.
constexpr qint64 kModeParameterMask = 0xFF;
constexpr int kMaxAverageCount = 64;
constexpr int kMaxExtraBits = 4;

qint64 EntryValue(AcqMode mode, int parameter = 0) {
    return qint64(mode) + parameter;
}

qint64 CurrentEntryValue(const CtrlPanelParam& panel) {
    const int parameter = panel.acqMode == AcqMode::Average          ? panel.averageCount
                          : panel.acqMode == AcqMode::HighResolution ? panel.hiResBits
                                                                     : 0;
    return EntryValue(panel.acqMode, parameter);
}

ChangeMask ChooseMode(CtrlPanelParam& panel, qint64 value) {
    const auto mode = AcqMode(value & ~kModeParameterMask);
    const auto parameter = int(value & kModeParameterMask);
    return panel.SetAcqMode(mode) | (mode == AcqMode::Average ? panel.SetAverageCount(parameter) : Change::kNone) |
           (mode == AcqMode::HighResolution ? panel.SetHiResBits(parameter) : Change::kNone);
}

ChangeMask SwitchRoll(CtrlPanelParam& panel, bool on) {
    // The instrument has no FPGA image for both at once.
    if (on && panel.IsHurMode()) {
        panel.SetHurMode(panel.PersistenceMs(), false);
    }
    panel.runState = RunState::Running;
    const ChangeMask mask = panel.SetStreamMode(on);
    panel.SetHorzPosition(0, false);
    return mask;
}

}  // namespace

AcquirePanel::AcquirePanel(ScopeContext& context, RibbonForm& form) : m_context(context), m_form(form) {
    EditOnEntry(form.bnAcquireMode->menu(), context, ChooseMode);
    EditOnEntry(form.bnADCBit->menu(), context, [](CtrlPanelParam& p, qint64 bits) { return p.SetAdcBits(int(bits)); });
    connect(form.bnRollMode, &QPushButton::clicked, this, [this](bool on) {
        m_context.Display().ClearPersist();
        m_context.Edit([=](CtrlPanelParam& p) { return SwitchRoll(p, on); });
    });
}

void AcquirePanel::BuildAcquireMenu() {
    QMenu* menu = m_form.bnAcquireMode->menu();
    ClearMenu(menu);
    AddEntry(menu, tr("Sample"), EntryValue(AcqMode::Sample));
    QMenu* average = menu->addMenu(tr("Average"));
    for (int count = 2; count <= kMaxAverageCount; count *= 2) {
        AddEntry(average, QString::number(count), EntryValue(AcqMode::Average, count));
    }
    AddEntry(menu, tr("Peak Detect"), EntryValue(AcqMode::PeakDetect));
    QMenu* highResolution = menu->addMenu(tr("High Resolution"));
    for (int bits = 1; bits <= kMaxExtraBits; ++bits) {
        AddEntry(highResolution, QString::number(bits) + ' ' + (bits == 1 ? tr("bit") : tr("bits")),
                 EntryValue(AcqMode::HighResolution, bits));
    }
    SetMenuActionsCheckable(menu);
}

void AcquirePanel::BuildCalibrationMenu() {
    QMenu* menu = m_form.bnCalibration->menu();
    menu->clear();
    menu->addAction(tr("Signal path compensation (SPC)"))->setData(kCalibrateSignalPath);
    menu->addAction(tr("ADC Fine Gain compensation"))->setData(kCalibrateAdcGain);
    menu->addAction(tr("Restore to factory settings"))->setData(kRestoreFactoryCalibration);
}

QString AcquirePanel::ModeText(const CtrlPanelParam& panel) {
    switch (panel.acqMode) {
    case AcqMode::Sample: return tr("Sample");
    case AcqMode::Average: return tr("Average") + QStringLiteral(" (%1) ").arg(panel.averageCount);
    case AcqMode::Envelope: return tr("Envelope");
    case AcqMode::PeakDetect: return tr("Peak Detect");
    case AcqMode::HighResolution: return tr("HiRes") + QStringLiteral(" (%1) ").arg(panel.hiResBits);
    }
    return {};
}

void AcquirePanel::UpdateAcquireMenu(const CtrlPanelParam& panel, int scope) {
    const auto bitsText = [](int bits) { return QString::number(bits) + ' ' + tr("bits"); };
    QMenu* resolutions = m_form.bnADCBit->menu();
    if (scope & Refresh::kFixedMenus) {
        BuildAcquireMenu();
        BuildCalibrationMenu();
    }
    if (scope & Refresh::kDeviceMenus) {
        resolutions->clear();
        QSet<int> listed;
        for (const AdcModeEntry& mode : panel.adcModeTable) {
            if (!listed.contains(mode.adcBits)) {
                listed.insert(mode.adcBits);
                AddEntry(resolutions, bitsText(mode.adcBits), mode.adcBits);
            }
        }
    }
    if (scope & Refresh::kValues) {
        m_form.bnRollMode->setText(panel.IsRollOrStream() ? tr("ON") : tr("OFF"));
        m_form.bnRollMode->setChecked(panel.IsRollOrStream());
        m_form.bnAcquireMode->setText(ModeText(panel));
        CheckMenuActionsByData(m_form.bnAcquireMode->menu(), CurrentEntryValue(panel));
        m_form.bnADCBit->setText(bitsText(panel.adcBits));
        CheckMenuActionsByData(resolutions, panel.adcBits);
    }
}
