#include "app/validation/wizard/ev_settings_ui.h"

#include <QListView>
#include <QPushButton>

#include "app/validation/wizard/bus_session.h"
#include "app/validation/wizard/ev_advanced_settings.h"
#include "app/validation/wizard/ev_settings_files.h"
#include "app/validation/wizard/ev_wizard_form.h"
#include "common/validation/models/ev_models.h"
#include "common/validation/oev_file.h"
#include "common/widgets/ov_message_box.h"

namespace {

auto DefaultSignalOf(EvPage step) {
    switch (step) {
    case EvPage::General: return &EVSettings_UI::sig_Default_General;
    case EvPage::Decode: return &EVSettings_UI::sig_Default_Decode;
    case EvPage::Trigger: return &EVSettings_UI::sig_Default_Trigger;
    default: return &EVSettings_UI::sig_Default_EVParam;
    }
}

}  // namespace

EVSettings_UI::EVSettings_UI(int channelCount, int /*secondCount*/, QWidget* parent)
    : QDialog(parent), m_channelCount(channelCount), m_form(std::make_unique<EvWizardForm>(this)) {
    connect(m_form->btnNext, &QPushButton::clicked, this, &EVSettings_UI::on_btnNext_clicked);
    connect(m_form->btnPrev, &QPushButton::clicked, this, &EVSettings_UI::on_btnPrev_clicked);
    connect(m_form->btnImport, &QPushButton::clicked, this, &EVSettings_UI::on_btnImport_clicked);
    connect(m_form->btnExport, &QPushButton::clicked, this, &EVSettings_UI::on_btnExport_clicked);
    connect(m_form->btnDefault, &QPushButton::clicked, this, &EVSettings_UI::on_btnDefault_clicked);
    connect(m_form->btnAdv, &QPushButton::clicked, this, &EVSettings_UI::on_btnAdv_clicked);
    // A drag moves the highlight too, and is no click.
    connect(m_form->EVList->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &EVSettings_UI::on_EVList_clicked);
}

EVSettings_UI::~EVSettings_UI() = default;

void EVSettings_UI::MakeDefaultSettings(EV_SETTINGS& out) {
    const auto model = FindEvModelType(EvProtocolId::I2c)->create();
    model->SetDefaults();
    model->StoreToSettings(out);
    out.protocolId = model->Protocol().id;
    out.lineCount = model->Protocol().lineCount;
}

void EVSettings_UI::SetSettings(const EV_SETTINGS& settings) {
    m_result = settings;
    createEvProtocolPages(settings.protocolId, settings);
    m_stepsChanged = false;
}

void EVSettings_UI::reject() {
    NoteChanges();
    if (m_stepsChanged) {
        OvMessageBox question(tr("Discard Changes"),
                              tr("Are you sure you want to close the wizard? Its changed settings will be lost."),
                              OvMessageBox::Question, tr("Yes"), tr("No"), this);
        if (question.exec() != QDialog::Accepted) {
            return;
        }
    }
    QDialog::reject();
}

void EVSettings_UI::NoteChanges() {
    // Showing a step may already fill in what it derives, such as the limits of the voltage: only what differs from
    // the step as it was shown is a change.
    m_stepsChanged = m_stepsChanged || (m_session && m_session->Preview(m_result) != m_shown);
}

bool EVSettings_UI::ImportOev(const QString& path, QString* reason) {
    EV_SETTINGS imported = m_result;
    if (!path.isEmpty()) {
        OevFileError error = OevFileError::None;
        const bool loaded = LoadOevFile(path, imported, &error);
        if (!loaded || !EvSettingsFiles::IsEditable(imported)) {
            if (reason != nullptr) {
                *reason =
                    loaded ? tr("The file names a bus or a speed mode that is not known.") : OevFileErrorText(error);
            }
            return false;
        }
    }
    m_result = imported;
    m_result.isDefault = 0;
    return true;
}

bool EVSettings_UI::ExportOev(const QString& path, const EV_SETTINGS* settings) {
    return settings != nullptr && SaveOevFile(path, *settings);
}

void EVSettings_UI::on_btnNext_clicked() {
    if (m_session->IsAtLastStep()) {
        EV_SETTINGS confirmed = m_result;
        m_session->Confirm(confirmed);
        if (const std::optional<QString> refusal = refusalOf ? refusalOf(confirmed) : std::nullopt) {
            ShowMessage(tr("Error"), *refusal, OvMessageBox::Warning, this);
            return;
        }
        m_result = confirmed;
        accept();
    } else {
        NoteChanges();
        m_session->Advance();
        ShowCurrentStep();
    }
}

void EVSettings_UI::on_btnPrev_clicked() {
    m_session->GoBack();
    ShowCurrentStep();
}

void EVSettings_UI::on_ValidDataEnable(int errorCount) {
    m_form->btnNext->setEnabled(errorCount <= 0);
    m_form->btnNext->setToolTip(errorCount <= 0 ? QString()
                                                : tr("A red value on this page is refused; its tool tip says why."));
    m_form->btnExport->setEnabled(errorCount <= 0 && m_session->IsAtLastStep());
}

void EVSettings_UI::on_btnImport_clicked() {
    if (const auto imported = EvSettingsFiles::Import(this, m_result)) {
        m_stepsChanged = true;
        createEvProtocolPages(imported->protocolId, *imported);
    }
}

void EVSettings_UI::on_btnExport_clicked() {
    if (EvSettingsFiles::Export(this, m_session->Preview(m_result), reportModified)) {
        m_session->Confirm(m_result);
    }
}

void EVSettings_UI::on_EVList_clicked(const QModelIndex& index) {
    if (const EvProtocolId id = EvWizardForm::ProtocolAt(index); id != m_session->Model().Protocol().id) {
        // The steps of the bus before are dropped here, as the record that the wizard was given stays as it was.
        m_stepsChanged = false;
        createEvProtocolPages(id, m_result);
    }
}

void EVSettings_UI::on_btnDefault_clicked() {
    emit(this->*DefaultSignalOf(m_session->Current().kind))();
}

void EVSettings_UI::on_btnAdv_clicked() {
    EvCommonSettings& capture = m_session->Model().common;
    EVAdvancedSettings dialog(capture, this);
    if (dialog.exec() == QDialog::Accepted) {
        capture.autoCaptureLength = dialog.Capture().autoCaptureLength;
        capture.clockCount = dialog.Capture().EffectiveClockCount();
    }
}

void EVSettings_UI::createEvProtocolPages(EvProtocolId id, const EV_SETTINGS& stored) {
    const BusDescriptor* offered = FindBusDescriptor(id);
    const BusDescriptor& bus = offered != nullptr ? *offered : FallbackBusDescriptor();
    m_session = std::make_unique<BusSession>(bus, stored, m_channelCount);
    for (const auto& [kind, page] : m_session->Steps()) {
        m_form->PlacePage(kind, page.get());
        connect(page.get(), &EvWizardPage::sig_Valid, this, &EVSettings_UI::on_ValidDataEnable);
        connect(this, DefaultSignalOf(kind), page.get(), &EvWizardPage::on_DefaultClicked);
    }
    m_form->SelectProtocol(bus.id);
    ShowCurrentStep();
}

void EVSettings_UI::ShowCurrentStep() {
    const auto& [kind, page] = m_session->Current();
    page->loadFromModel(&m_session->Model());
    m_form->ShowStep(kind);
    m_form->btnNext->setText(m_session->IsAtLastStep() ? tr("Apply") : tr("Next"));
    m_form->btnPrev->setEnabled(!m_session->IsAtFirstStep());
    m_form->btnPrev->setVisible(!m_session->IsAtFirstStep());
    m_form->btnAdv->setVisible(m_session->IsAtLastStep());
    on_ValidDataEnable(page->ErrorCount());
    m_shown = m_session->Preview(m_result);
}
