#pragma once

#include <optional>

#include <QCoreApplication>

#include "common/validation/ev_settings.h"

class QWidget;

/// The wizard's Import and Export. A file's ending, in either case, says whether it is binary or JSON.
class EvSettingsFiles {
    Q_DECLARE_TR_FUNCTIONS(EVSettings_UI)

public:
    /// Whether the wizard has pages for the record's bus and speed mode.
    static bool IsEditable(const EV_SETTINGS& settings);

    /// Asks for a file and returns `base` overlaid with it, as confirmed settings. Tells the user of a failure.
    static std::optional<EV_SETTINGS> Import(QWidget* parent, EV_SETTINGS base);
    /// Asks for a file and writes it. False when the user cancels, or after telling them of a failure.
    static bool Export(QWidget* parent, const EV_SETTINGS& settings, bool reportModified);

private:
    static QString OevFilter();
    static QString JsonFilter();
    static QString AskExportPath(QWidget* parent);
};
