#include "analysis/dialogs/ov_fft_settings.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QWheelEvent>

#include "analysis/dialogs/dialog_parts.h"
#include "analysis/dialogs/fft_value_texts.h"
#include "common/panel/ctrl_panel_param.h"
#include "common/widgets/channel_combo.h"
#include "common/widgets/dialog_look.h"

namespace {

constexpr int64_t kMillihertzPerHertz = 1000;
constexpr int kDivisions = 10;
constexpr int kMaxPeaks = 25;
constexpr int kColumnWidth = 240;
constexpr char kLeftArrow[] = "Arrow_Left.png";
constexpr char kRightArrow[] = "Arrow_Right.png";

QComboBox* MakeCombo(const char* objectName, const QStringList& entries) {
    auto* combo = Named(objectName, new QComboBox);
    combo->addItems(entries);
    return combo;
}

/// The names of windows and scales, which the settings give in English.
QStringList Translated(QStringList names) {
    for (QString& name : names) {
        name = OvFFTSettings::tr(name.toUtf8().constData());
    }
    return names;
}

void SelectOrFirst(QComboBox* combo, int index) {
    combo->setCurrentIndex(index >= 0 && index < combo->count() ? index : 0);
}

/// Rows with their labels above them.
QFormLayout* MakeStackedForm() {
    auto* form = new QFormLayout;
    form->setRowWrapPolicy(QFormLayout::WrapAllRows);
    return form;
}

}  // namespace

OvFFTSettings::OvFFTSettings(const QFont& font, const CtrlPanelParam& param,
                             std::function<void(const _FFT_SETTINGS&)> store, std::function<void()> recompute,
                             QWidget* parent)
    : QDialog(parent),
      m_settings(param.fftSettings),
      m_store(std::move(store)),
      m_recompute(std::move(recompute)),
      m_ckOnOff(Named("ckOnOff", new QCheckBox(tr("ON / OFF")))),
      m_edDisplayName(Named("edDisplayName", new QLineEdit)),
      m_cbSource(Named("cbSource_1", new ChannelCombo(param, ChannelCombo::OffChannels::Disabled))),
      m_cbWindow(MakeCombo("cbWindow", Translated(FftWindowNames()))),
      m_spPeak(Named("spPeak", new QSpinBox)),
      m_cbPeakUnit(MakeCombo("cbPeakUnit", FftLevelUnits(FftScale::LinearRms))),
      m_gbPeak(MakePeakGroup()),
      m_cbScaleUnit(MakeCombo("cbScaleUnit", Translated(FftScaleNames()))),
      m_edScale(Named("edScale", new QLineEdit)),
      m_edRefLevel(Named("edRefLevel", new QLineEdit)),
      m_edStart(Named("edStart", new QLineEdit)),
      m_edEnd(Named("edEnd", new QLineEdit)) {
    setObjectName("OvFFTSettings");
    if (m_settings.items.isEmpty()) {
        m_settings.items.append(_OneFFTSettings());
    }
    auto* left = new QVBoxLayout;
    left->addWidget(MakeGroup("gbSource_1", tr("Source 1"), m_cbSource));
    left->addWidget(MakeGroup("gbWindow", tr("Window"), m_cbWindow));
    left->addWidget(m_gbPeak, 1);
    auto* right = new QVBoxLayout;
    right->addWidget(MakeVerticalGroup());
    right->addWidget(MakeHorizontalGroup());
    auto* columns = new QHBoxLayout;
    for (QVBoxLayout* column : {left, right}) {
        column->addStrut(kColumnWidth);
        columns->addLayout(column, 1);
    }

    QVBoxLayout* layout = SetUpAnalysisDialog(this, tr("FFT"), "FFT.png");
    layout->addWidget(m_ckOnOff, 0, Qt::AlignLeft);
    layout->addLayout(MakeRow({Named("lbDisplayName", new QLabel(tr("Display Name:"))), m_edDisplayName}));
    layout->addWidget(MakeGroup("gbSettings", tr("Settings"), columns));
    layout->addLayout(MakeButtonRow({MakeCloseButton(this)}));
    ApplyFont(this, font);
    LoadItem();

    connect(m_ckOnOff, &QCheckBox::clicked, this, &OvFFTSettings::ApplyItem);
    connect(m_gbPeak, &QGroupBox::toggled, this, &OvFFTSettings::EnablePeakUnit);
    connect(m_gbPeak, &QGroupBox::clicked, this, &OvFFTSettings::ApplyItem);
    connect(m_edDisplayName, &QLineEdit::textChanged, this, &OvFFTSettings::ApplyItem);
    connect(m_spPeak, qOverload<int>(&QSpinBox::valueChanged), this, &OvFFTSettings::ApplyItem);
    connect(m_cbScaleUnit, qOverload<int>(&QComboBox::currentIndexChanged), this, &OvFFTSettings::ShowScaleType);
    for (QComboBox* combo : std::initializer_list<QComboBox*>{m_cbSource, m_cbWindow, m_cbPeakUnit, m_cbScaleUnit}) {
        connect(combo, qOverload<int>(&QComboBox::currentIndexChanged), this, &OvFFTSettings::ApplyItem);
    }
}

QGroupBox* OvFFTSettings::MakePeakGroup() {
    m_spPeak->setRange(1, kMaxPeaks);
    QFormLayout* form = MakeStackedForm();
    form->addRow(tr("Max Peak Count:"), m_spPeak);
    form->addRow(tr("Vertical Unit For Peak:"), m_cbPeakUnit);
    QGroupBox* group = MakeGroup("gbPeak", tr("Enable Peak Annotation"), form);
    group->setCheckable(true);
    return group;
}

QGroupBox* OvFFTSettings::MakeVerticalGroup() {
    QHBoxLayout* scaleRow = MakeStepRow(
        m_edScale, {"bnScaleUp", "SineL.png"}, {"bnScaleDown", "SineS.png"},
        [this](int direction) { SetLevel(m_edScale, StepScalePerDiv(Item(), Read(m_edScale).typed, direction)); });
    QHBoxLayout* levelRow = MakeStepRow(
        m_edRefLevel, {"btnRefLevel_L", kLeftArrow}, {"btnRefLevel_R", kRightArrow},
        [this](int direction) { SetLevel(m_edRefLevel, StepRefLevel(Item(), Read(m_edRefLevel).typed, direction)); });
    QToolButton* zero = MakeStepButton("btnRefLevel_Zero", "Zero.png");
    connect(zero, &QToolButton::clicked, this, [this] { SetLevel(m_edRefLevel, 0); });
    levelRow->insertWidget(levelRow->count() - 1, zero);

    QFormLayout* form = MakeStackedForm();
    form->addRow(tr("Scale"), scaleRow);
    form->addRow(tr("Reference Level"), levelRow);
    form->addRow(tr("Scale Unit"), m_cbScaleUnit);
    return MakeGroup("gbVertical", tr("Vertical"), form);
}

QGroupBox* OvFFTSettings::MakeHorizontalGroup() {
    QFormLayout* form = MakeStackedForm();
    form->addRow(tr("Start"), MakeStepRow(m_edStart, {"btnStart_L", kLeftArrow}, {"btnStart_R", kRightArrow},
                                          [this](int direction) { StepFrequency(m_edStart, direction); }));
    form->addRow(tr("End"), MakeStepRow(m_edEnd, {"btnEnd_L", kLeftArrow}, {"btnEnd_R", kRightArrow},
                                        [this](int direction) { StepFrequency(m_edEnd, direction); }));
    return MakeGroup("gbHorizontal", tr("Horizontal"), form);
}

QHBoxLayout* OvFFTSettings::MakeStepRow(QLineEdit* edit, StepButton up, StepButton down, const Step& step) {
    QToolButton* upButton = MakeStepButton(up.objectName, up.icon);
    QToolButton* downButton = MakeStepButton(down.objectName, down.icon);
    connect(upButton, &QToolButton::clicked, this, [step] { step(1); });
    connect(downButton, &QToolButton::clicked, this, [step] { step(-1); });
    connect(edit, &QLineEdit::textEdited, this, [this, edit] {
        if (ReadEdits(edit)) {
            ApplyItem();
        }
    });
    m_wheelSteps[edit] = step;
    edit->installEventFilter(this);
    return MakeRow({edit, upButton, downButton});
}

void OvFFTSettings::LoadItem() {
    const _OneFFTSettings& item = Item();
    m_ckOnOff->setChecked(item.enabled);
    m_edDisplayName->setText(item.name);
    m_cbSource->SelectChannel(item.source);
    SelectOrFirst(m_cbWindow, static_cast<int>(item.window));
    m_gbPeak->setChecked(item.peakOn);
    m_spPeak->setValue(item.peakCount);
    SelectOrFirst(m_cbPeakUnit, item.peakUnit);
    Show(m_edStart, FormatFreq(item.startFreq / kMillihertzPerHertz));
    Show(m_edEnd, FormatFreq(item.endFreq / kMillihertzPerHertz));
    m_cbScaleUnit->setCurrentIndex(item.ScaleIndex());
    ShowScaleType();
}

void OvFFTSettings::ShowScaleType() {
    _OneFFTSettings& item = Item();
    item.scale = static_cast<FftScale>(m_cbScaleUnit->currentIndex());
    Show(m_edScale, FormatLevel(item.scalePerDiv[item.ScaleIndex()], item.scale));
    Show(m_edRefLevel, FormatLevel(item.refLevel[item.ScaleIndex()], item.scale));

    const QStringList units = FftLevelUnits(item.scale);
    for (int i = 0; i < units.size(); ++i) {
        m_cbPeakUnit->setItemText(i, units[i]);
    }
    EnablePeakUnit();
}

void OvFFTSettings::EnablePeakUnit() {
    m_cbPeakUnit->setEnabled(m_gbPeak->isChecked() && Item().scale != FftScale::DegreePhase);
}

bool OvFFTSettings::ReadEdits(const QLineEdit* edit) {
    _OneFFTSettings& item = Item();
    bool editIsValid = false;
    // A refused text keeps the value in force and says why in its tool tip.
    // A text that is taken sets the unit in which the edit reads a bare number next.
    const auto judge = [&](QLineEdit* judged, const FftTyped& read, const QString& refusal) {
        const QString reason = read.typed ? refusal : read.refusal;
        ShowValueRefusal(judged, reason);
        const bool taken = reason.isEmpty();
        if (taken) {
            m_shownUnit[judged] = read.typed->unitSize;
        }
        editIsValid |= taken && judged == edit;
        return taken;
    };
    const auto value = [](const FftTyped& read) { return read.typed ? read.typed->value : 0; };

    const FftTyped perDiv = Read(m_edScale);
    if (judge(m_edScale, perDiv, ScalePerDivRefusal(value(perDiv), item.scale))) {
        item.scalePerDiv[item.ScaleIndex()] = value(perDiv);
    }
    const FftTyped refLevel = Read(m_edRefLevel);
    if (judge(m_edRefLevel, refLevel, RefLevelRefusal(value(refLevel), item.scale))) {
        item.refLevel[item.ScaleIndex()] = value(refLevel);
    }

    const FftTyped start = Read(m_edStart);
    const FftTyped end = Read(m_edEnd);
    // Both may be taken together, as when a start and an end typed in turn pass each other's old value.
    const bool bothFit = start.typed && end.typed && IsValidFrequencyRange(value(start), value(end));
    if (judge(m_edEnd, end, bothFit ? QString() : EndRefusal(item.startFreq / kMillihertzPerHertz, value(end)))) {
        item.endFreq = value(end) * kMillihertzPerHertz;
    }
    if (judge(m_edStart, start, StartRefusal(value(start), item.endFreq / kMillihertzPerHertz))) {
        item.startFreq = value(start) * kMillihertzPerHertz;
    }
    return editIsValid;
}

void OvFFTSettings::ApplyItem() {
    if (m_cbSource->count() == 0) {
        return;
    }
    ReadEdits();
    _OneFFTSettings& item = Item();
    item.enabled = m_ckOnOff->isChecked();
    item.name = m_edDisplayName->text();
    item.source = m_cbSource->currentIndex();
    item.window = static_cast<FftWindow>(m_cbWindow->currentIndex());
    item.peakOn = m_gbPeak->isChecked();
    item.peakCount = m_spPeak->value();
    item.peakUnit = m_cbPeakUnit->currentIndex();
    item.centerFreq = 0;
    const int64_t spanHertz = item.endFreq / kMillihertzPerHertz - item.startFreq / kMillihertzPerHertz;
    item.freqPerDiv = spanHertz / kDivisions * kMillihertzPerHertz;
    m_store(m_settings);
    m_recompute();
}

void OvFFTSettings::StepFrequency(QLineEdit* edit, int direction) {
    const std::optional<TypedLevel> typed = Read(edit).typed;
    if (!typed) {
        return;
    }
    const int64_t next = direction > 0 ? 2 * std::clamp<int64_t>(typed->value, 1, INT64_MAX / 2) : typed->value / 2;
    if (edit == m_edStart ? IsValidFrequencyRange(next, Item().endFreq / kMillihertzPerHertz)
                          : IsValidFrequencyRange(Item().startFreq / kMillihertzPerHertz, next)) {
        Show(edit, FormatFreqStep(next));
        ApplyItem();
    }
}

void OvFFTSettings::SetLevel(QLineEdit* edit, std::optional<int64_t> level) {
    if (level) {
        Show(edit, FormatLevelStep(*level, Item().scale));
        ApplyItem();
    }
}

FftTyped OvFFTSettings::Read(const QLineEdit* edit) const {
    const auto shown = m_shownUnit.find(edit);
    const int64_t unit = shown == m_shownUnit.end() ? 1 : shown->second;
    const _OneFFTSettings& item = m_settings.items.first();
    return edit == m_edStart || edit == m_edEnd ? ParseFreq(edit->text(), unit)
                                                : ParseLevel(edit->text(), item.scale, unit);
}

void OvFFTSettings::Show(QLineEdit* edit, const QString& text) {
    edit->setText(text);
    if (const std::optional<TypedLevel> read = Read(edit).typed) {
        m_shownUnit[edit] = read->unitSize;
    }
}

bool OvFFTSettings::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Wheel && m_wheelSteps.contains(watched)) {
        if (const int delta = static_cast<QWheelEvent*>(event)->angleDelta().y()) {
            m_wheelSteps.at(watched)(delta > 0 ? 1 : -1);
        }
    }
    return QDialog::eventFilter(watched, event);
}
