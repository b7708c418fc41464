#pragma once

#include <QCoreApplication>

#include "common/clause/buses/sd_clause_struct.h"

/// The triggers on CRC errors and time-outs of the SD trigger, as its settings dialog shows them: one time-out at most,
/// chosen by a radio button once the time-outs are on.
struct SdErrorChoices {
    enum Timeout { kData, kCrcStatus, kBusyAfterCrcStatus, kBusyAfterCommand, kTimeouts };

    static SdErrorChoices From(const SD_ClauseStruct::Errors& errors);
    SD_ClauseStruct::Errors ToErrors() const;
    SD_ClauseStruct::Timeout& Time(int timeout);

    SD_ClauseStruct::Errors errors;
    bool timeoutOn = false;
    int timeout = kData;
};

class SD_ErrorSettingDlg {
    Q_DECLARE_TR_FUNCTIONS(SD_ErrorSettingDlg)

public:
    /// Runs the dialog on the trigger's settings; true when OK stored them. Settings that were never confirmed first
    /// take the lists of a first opening, which stay even when the dialog is cancelled.
    static bool Run(SD_ClauseStruct::Settings& settings, QWidget* parent);
};
