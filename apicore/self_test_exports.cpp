#include <QDir>

#include "apicore/OsqAPICore.h"
#include "apicore/analysers/self_test/smbus_self_test.h"
#include "apicore/analysers/self_test/spmi_self_test.h"

namespace {

using SelfTest = ev::SelfTestResult (*)(const QString& workFolder);

bool RunSelfTest(SelfTest test, const char* workFolder, char* text, int textBytes) {
    if (workFolder == nullptr || text == nullptr || textBytes < 2) {
        return false;
    }
    const QString folder = QDir(QString::fromLocal8Bit(workFolder).replace('\\', '/')).absolutePath() + '/';
    const ev::SelfTestResult result = test(folder);
    if (result.lines.isEmpty()) {
        return false;
    }
    qstrncpy(text, result.lines.join('\n').toLocal8Bit().constData(), textBytes);
    return result.passed;
}

}  // namespace

bool OsqAPI_RunSMBusAnalogSelfTest(const char* workFolder, char* text, int textBytes) {
    return RunSelfTest(ev::RunSmbusSelfTest, workFolder, text, textBytes);
}

bool OsqAPI_RunSPMIAnalogSelfTest(const char* workFolder, char* text, int textBytes) {
    return RunSelfTest(ev::RunSpmiSelfTest, workFolder, text, textBytes);
}
