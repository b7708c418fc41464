#pragma once

#include <QStringList>

namespace ev {

struct SelfTestResult {
    bool passed = true;
    QStringList lines;  ///< for programs to read, so never translated
};

/// Checks the levels of each version of SMBus, then judges `ReferenceCapture` against two sets of limits that it meets
/// and one that it breaks in every item. `workFolder` ends in a separator.
SelfTestResult RunSmbusSelfTest(const QString& workFolder);

}  // namespace ev
