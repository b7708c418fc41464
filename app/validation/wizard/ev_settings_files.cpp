#include "app/validation/wizard/ev_settings_files.h"

#include <QFileDialog>

#include "app/validation/buses/bus_descriptor.h"
#include "common/settings/folders.h"
#include "common/validation/models/json_ev_settings.h"
#include "common/validation/oev_file.h"
#include "common/widgets/ov_message_box.h"

namespace {

constexpr char kOevEnding[] = ".OEV";
constexpr char kJsonEnding[] = ".json";

bool HasEnding(const QString& path, const char* ending) {
    return path.endsWith(QLatin1String(ending), Qt::CaseInsensitive);
}

}  // namespace

bool EvSettingsFiles::IsEditable(const EV_SETTINGS& settings) {
    const BusDescriptor* bus = FindBusDescriptor(settings.protocolId);
    return bus != nullptr && bus->hasKnownMode(settings);
}

std::optional<EV_SETTINGS> EvSettingsFiles::Import(QWidget* parent, EV_SETTINGS base) {
    const QString path = QFileDialog::getOpenFileName(parent, tr("Import EV Settings"), SettingsFolderPath(),
                                                      OevFilter() + ";;" + JsonFilter());
    if (path.isEmpty()) {
        return std::nullopt;
    }
    EvJsonError error = EvJsonError::None;
    OevFileError fileError = OevFileError::None;
    const bool read = HasEnding(path, kOevEnding)
                          ? LoadOevFile(path, base, &fileError)
                          : HasEnding(path, kJsonEnding) && readEvSettingsJsonFile(path, base, nullptr, &error);
    if (!read || !IsEditable(base)) {
        const QString reason = !read ? EvJsonErrorText(error) + OevFileErrorText(fileError)
                                     : tr("The file names a bus or a speed mode that is not known.");
        ShowMessage(tr("Load File Error"), tr("File format Error!") + (reason.isEmpty() ? QString() : '\n' + reason),
                    OvMessageBox::Critical, parent);
        return std::nullopt;
    }
    base.isDefault = 0;
    return base;
}

bool EvSettingsFiles::Export(QWidget* parent, const EV_SETTINGS& settings, bool reportModified) {
    const QString path = AskExportPath(parent);
    if (path.isEmpty()) {
        return false;
    }
    const bool written = HasEnding(path, kJsonEnding) ? writeEvSettingsJsonFile(path, settings, reportModified)
                                                      : SaveOevFile(path, settings);
    if (!written) {
        ShowMessage(tr("Save File Error"), tr("The settings could not be written to %1.").arg(path),
                    OvMessageBox::Critical, parent);
    }
    return written;
}

QString EvSettingsFiles::OevFilter() {
    return tr("Orvek EV Files") + " (*.OEV *.oev)";
}

QString EvSettingsFiles::JsonFilter() {
    return tr("JSON Files") + " (*.json *.JSON)";
}

QString EvSettingsFiles::AskExportPath(QWidget* parent) {
    const QString caption = tr("Export EV Settings");
    QString filter;
    QString path =
        QFileDialog::getSaveFileName(parent, caption, SettingsFolderPath(), OevFilter() + ";;" + JsonFilter(), &filter);
    if (path.isEmpty() || HasEnding(path, kOevEnding) || HasEnding(path, kJsonEnding)) {
        return path;
    }
    // The file dialog has asked about another name than the one that is written.
    path += filter == JsonFilter() ? kJsonEnding : kOevEnding;
    if (QFileInfo(path).isFile()) {
        OvMessageBox question(caption, tr("%1 already exists.\nDo you want to replace it?").arg(path),
                              OvMessageBox::Question, tr("Yes"), tr("No"), parent);
        return question.exec() == QDialog::Accepted ? path : QString();
    }
    return path;
}
