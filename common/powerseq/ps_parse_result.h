#pragma once

#include <QStringList>

#include "common/validation/ps_section.h"

/// Why a power-sequence definition could not be read or applied.
struct PS_PARSE_RESULT {
    /// The text to show after a failure.
    QString Message() const;

    QString message;                                  ///< written by the reader
    PsSectionId errorCode = PsSectionId::SampleRate;  ///< the section that could not be applied
    QStringList labels;                               ///< every channel label read so far
};

QString PowerSeqErrorText(PsSectionId errorCode);
