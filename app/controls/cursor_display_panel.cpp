#include "app/controls/cursor_display_panel.h"

#include "app/context/menu_tools.h"
#include "common/text/value_format.h"
#include "common/widgets/ov_message_box.h"

namespace {

constexpr qint64 kHurEntry = -2;
constexpr double kPsPerMs = 1e9;
constexpr char kHurSuffix[] = " (HUR)";

ChangeMask SetCursorField(CtrlPanelParam& panel, qint16 fieldMask, qint64 value) {
    qint16& mode = panel.cursorMode[panel.CurrentCursorGroup()];
    mode = qint16((mode & ~fieldMask) | value);
    return Change::kCursors;
}

/// Time cursors that are switched on where they cannot be seen or told apart come back to the middle of the screen.
ChangeMask SetCursorType(CtrlPanelParam& panel, qint64 type) {
    const int group = panel.CurrentCursorGroup();
    const qint64 halfScreen = panel.timeDiv * (kHorzDivisions / 2);
    // In roll, times count from the newest sample at the right edge.
    const qint64 centre = -panel.horzPosition - (panel.IsRollOrStream() ? halfScreen : 0);
    const auto offScreen = [&](qint64 time) { return time < centre - halfScreen || time > centre + halfScreen; };
    qint64& first = panel.timeCursor1[group];
    qint64& second = panel.timeCursor2[group];
    const bool unusable = offScreen(first) || offScreen(second) || std::abs(second - first) <= panel.timeDiv / 10;
    if ((type & CursorBit::kTime) && !panel.HasTimeCursors(group) && unusable) {
        first = centre - panel.timeDiv / 2;
        second = first + panel.timeDiv;
    }
    return SetCursorField(panel, CursorBit::kTypeMask, type);
}

/// Traces of the rows that a smaller layout lacks move into its last row.
ChangeMask ChooseLayout(CtrlPanelParam& panel, DisplayLayout layout) {
    const ChangeMask mask = panel.SetLayout(layout);
    const int lastRow = panel.RowCount() - 1;
    for (qint32& rows : panel.channelVisible) {
        if (rows != 0 && (rows & ((2 << lastRow) - 1)) == 0) {
            rows = 1 << lastRow;
        }
    }
    panel.laZone = quint8(std::min<int>(panel.laZone, lastRow));
    panel.decodeZone = quint8(std::min<int>(panel.decodeZone, lastRow));
    return mask;
}

}  // namespace

QString DescribeHurChanges(const CtrlPanelParam& before, const CtrlPanelParam& after) {
    QString lines;
    const auto describe = [&](const QString& label, auto CtrlPanelParam::*field, auto text) {
        if (before.*field != after.*field) {
            lines += QStringLiteral("\t%1: %2 -> %3\r\n").arg(label, text(before.*field), text(after.*field));
        }
    };
    describe(CursorDisplayPanel::tr("Sample Rate"), &CtrlPanelParam::sampleRate,
             [](double rate) { return FormatFrequency(rate, 3, 1); });
    describe(CursorDisplayPanel::tr("Horizontal Position"), &CtrlPanelParam::horzPosition,
             [](double ps) { return FormatTime(ps, 3, false); });
    describe(CursorDisplayPanel::tr("Record Length"), &CtrlPanelParam::recordLength,
             [](double n) { return FormatSamples(n); });
    describe(CursorDisplayPanel::tr("Trigger Type"), &CtrlPanelParam::trigType,
             [](qint32 code) { return TrigTypeName(TrigTypeOf(code)); });
    describe(CursorDisplayPanel::tr("ADC Bits"), &CtrlPanelParam::adcBits,
             [](int bits) { return QString::number(bits) + " bits"; });
    describe(CursorDisplayPanel::tr("Digital Channel"), &CtrlPanelParam::laOn,
             [](bool on) { return on ? CursorDisplayPanel::tr("Enabled") : CursorDisplayPanel::tr("Disabled"); });
    return lines;
}

CursorDisplayPanel::CursorDisplayPanel(ScopeContext& context, RibbonForm& form) : m_context(context), m_form(form) {
    ConnectCursorMenus();
    ConnectDisplayMenus();
}

void CursorDisplayPanel::ConnectCursorMenus() {
    EditOnEntry(m_form.bnCursorGrpIdx->menu(), m_context, [](CtrlPanelParam& p, qint64 group) {
        p.cursorLayout = quint8(group);
        return Change::kCursors;
    });
    EditOnEntry(m_form.bnCursor->menu(), m_context, SetCursorType);
    for (const auto& [button, field] : {std::pair(m_form.bnHCursorInfo, CursorBit::kAmplitudeReadoutMask),
                                        {m_form.bnVCursorInfo, CursorBit::kTimeReadoutMask},
                                        {m_form.bnCursorTrack, CursorBit::kTrack}}) {
        EditOnEntry(button->menu(), m_context,
                    [field = field](CtrlPanelParam& p, qint64 value) { return SetCursorField(p, field, value); });
    }
    EditOnEntry(m_form.bnCursorTargetCh->menu(), m_context, [](CtrlPanelParam& p, qint64 channel) {
        p.cursorSource[p.CurrentCursorGroup()] = qint8(channel);
        return Change::kCursors;
    });
}

void CursorDisplayPanel::ConnectDisplayMenus() {
    EditOnEntry(m_form.bnInterpolation->menu(), m_context, [](CtrlPanelParam& p, qint64 on) { return p.SetSinX(on); });
    EditOnEntry(m_form.bnDrawType->menu(), m_context, [](CtrlPanelParam& p, qint64 on) { return p.SetDots(on); });
    EditOnEntry(m_form.bnZoomView->menu(), m_context,
                [](CtrlPanelParam& p, qint64 mode) { return p.SetZoomView(ZoomView(mode)); });
    OnEntryChosen(m_form.bnPersistence->menu(), this, [this](qint64 value) { on_DisplayPersistMenuTriggered(value); });
    connect(m_form.bnPersistenceClear, &QToolButton::clicked, this, &CursorDisplayPanel::on_bnPersistenceClear_clicked);
    for (int layout = 0; layout < kDisplayLayoutCount; ++layout) {
        connect(m_form.bnScrnType[layout], &QToolButton::clicked, this, [this, layout] {
            m_context.Edit([=](CtrlPanelParam& p) { return ChooseLayout(p, DisplayLayout(layout)); });
        });
    }
}

void CursorDisplayPanel::BuildCursorMenus(const CtrlPanelParam& panel) {
    const auto emptied = [](QPushButton* button) {
        button->menu()->clear();
        return button->menu();
    };
    AddEntries(emptied(m_form.bnCursor), {tr("None"), tr("Vertical"), tr("Horizontal"), tr("All")});

    QMenu* menu = emptied(m_form.bnHCursorInfo);
    AddEntry(menu, tr("None"), CursorBit::kNoAmplitudeReadout);
    AddEntry(menu, tr("Voltage") + " / " + tr("Current"), CursorBit::kReadAmplitude);

    menu = emptied(m_form.bnVCursorInfo);
    AddEntry(menu, tr("None"), CursorBit::kNoTimeReadout);
    AddEntry(menu, tr("Time"), CursorBit::kReadTime);
    AddEntry(menu, tr("Frequency"), CursorBit::kReadFrequency);

    menu = emptied(m_form.bnCursorTrack);
    AddEntry(menu, tr("OFF"), 0);
    AddEntry(menu, tr("ON"), CursorBit::kTrack);

    menu = emptied(m_form.bnCursorTargetCh);
    AddEntry(menu, tr("Default"), kCurrentChannel);
    for (int channel = 0; channel < panel.channelCount; ++channel) {
        AddEntry(menu, QStringLiteral("CH%1").arg(channel + 1), channel);
    }
}

void CursorDisplayPanel::UpdateCursorMenu(const CtrlPanelParam& panel, int scope) {
    if (scope & Refresh::kFixedMenus) {
        BuildCursorMenus(panel);
    }
    if (!(scope & Refresh::kValues)) {
        return;
    }
    const int group = panel.CurrentCursorGroup();
    const QStringList shortTypes = {"OFF", "Vert.", "Horz.", "All"};
    QMenu* groups = m_form.bnCursorGrpIdx->menu();
    groups->clear();
    for (int i = 0; i < kCursorGroups; ++i) {
        const QString type = shortTypes.value(panel.cursorMode[i] & CursorBit::kTypeMask);
        AddEntry(groups, QStringLiteral("#%1 (%2)").arg(i + 1).arg(type), i)->setChecked(i == group);
    }
    m_form.bnCursorGrpIdx->setText(QStringLiteral("#%1").arg(group + 1));

    const qint16 mode = panel.cursorMode[group];
    ShowChoice(m_form.bnCursor, mode & CursorBit::kTypeMask);
    ShowChoice(m_form.bnHCursorInfo, mode & CursorBit::kAmplitudeReadoutMask);
    ShowChoice(m_form.bnVCursorInfo, mode & CursorBit::kTimeReadoutMask);
    ShowChoice(m_form.bnCursorTrack, mode & CursorBit::kTrack);
    ShowChoice(m_form.bnCursorTargetCh, panel.cursorSource[group]);

    const bool amplitude = panel.HasAmplitudeCursors(group);
    const bool time = panel.HasTimeCursors(group);
    SetEnabled({m_form.label_19, m_form.bnHCursorInfo}, amplitude);
    SetEnabled({m_form.label_20, m_form.bnVCursorInfo}, time);
    SetEnabled({m_form.lbCursorTrack, m_form.bnCursorTrack, m_form.lbCursorTargetCh, m_form.bnCursorTargetCh},
               amplitude || time);
}

QString CursorDisplayPanel::PersistenceText(qint64 milliseconds) {
    return milliseconds == kPersistenceOff        ? tr("OFF")
           : milliseconds == kPersistenceInfinite ? tr("Infinite")
                                                  : FormatTime(double(milliseconds) * kPsPerMs, 3, true);
}

void CursorDisplayPanel::BuildDisplayMenus() {
    for (QPushButton* button : {m_form.bnInterpolation, m_form.bnDrawType, m_form.bnPersistence, m_form.bnZoomView}) {
        button->menu()->clear();
    }
    AddEntries(m_form.bnInterpolation->menu(), {tr("Linear"), "Sin(x)/x"});
    AddEntries(m_form.bnDrawType->menu(), {tr("Line"), tr("Dot")});
    AddEntries(m_form.bnZoomView->menu(),
               {tr("OFF"), tr("ON") + " (" + tr("Top") + ")", tr("ON") + "( " + tr("Bottom") + ")"});

    QMenu* persistence = m_form.bnPersistence->menu();
    AddEntry(persistence, tr("High Update Rate Mode") + kHurSuffix, kHurEntry);
    persistence->addSeparator();
    constexpr qint64 kSecondMs = 1000;
    for (qint64 ms = 0; ms <= 10 * kSecondMs; ms += ms < kSecondMs ? kSecondMs / 10 : kSecondMs) {
        AddEntry(persistence, PersistenceText(ms), ms);
    }
    AddEntry(persistence, PersistenceText(kPersistenceInfinite), kPersistenceInfinite);
}

void CursorDisplayPanel::UpdateDisplayMenu(const CtrlPanelParam& panel, int scope) {
    if (scope & Refresh::kFixedMenus) {
        BuildDisplayMenus();
    }
    if (!(scope & Refresh::kValues)) {
        return;
    }
    ShowChoice(m_form.bnInterpolation, panel.UsesSinX());
    ShowChoice(m_form.bnDrawType, panel.DrawsDots());

    QMenu* persistence = m_form.bnPersistence->menu();
    CheckMenuActionsByData(persistence, panel.PersistenceMs());
    if (QAction* hurEntry = persistence->actions().value(0)) {
        hurEntry->setChecked(panel.IsHurMode());
    }
    m_form.bnPersistence->setText(PersistenceText(panel.PersistenceMs()) + (panel.IsHurMode() ? kHurSuffix : ""));

    const ZoomView zoom = panel.zoomViewMode;
    CheckMenuActionsByData(m_form.bnZoomView->menu(), qint64(zoom));
    m_form.bnZoomView->setText(zoom == ZoomView::Top      ? tr("ON") + " (" + tr("Top") + ")"
                               : zoom == ZoomView::Bottom ? tr("ON") + " (" + tr("Bottom") + ")"
                                                          : tr("OFF"));
    const auto layout = size_t(panel.Layout());
    m_form.bnScrnType[layout < m_form.bnScrnType.size() ? layout : 0]->setChecked(true);
}

void CursorDisplayPanel::on_bnPersistenceClear_clicked() {
    m_context.Display().ClearPersist();
    m_context.RequestRedraw();
}

void CursorDisplayPanel::on_DisplayPersistMenuTriggered(qint64 value) {
    const CtrlPanelParam before = m_context.CurrentCtrlPanelParam();
    const bool switchHur = value == kHurEntry;
    const bool hurOn = before.IsHurMode() != switchHur;
    m_context.Display().ClearPersist();
    m_context.Edit(
        [&](CtrlPanelParam& p) { return p.SetHurMode(switchHur ? p.PersistenceMs() : qint32(value), hurOn); });

    const QString changes = DescribeHurChanges(before, m_context.CurrentCtrlPanelParam());
    if (!changes.isEmpty()) {
        const QString heading = hurOn ? tr("The following settings are changed by enabling the High Update Rate mode:")
                                      : tr("The following settings are restored to previous settings:");
        ShowMessage(tr("Settings changed"), heading + "\r\n" + changes, OvMessageBox::Information, m_context.Window());
    }
}
