#include <QDir>

#include "apicore/OsqAPICore.h"
#include "apicore/analysers/self_test/smbus_self_test.h"

bool OsqAPI_RunSMBusAnalogSelfTest(const char* workFolder, char* text, int textBytes) {
    if (workFolder == nullptr || text == nullptr || textBytes < 2) {
        return false;
    }
    const QString folder = QDir(QString::fromLocal8Bit(workFolder).replace('\\', '/')).absolutePath() + '/';
    const ev::SelfTestResult result = ev::RunSmbusSelfTest(folder);
    qstrncpy(text, result.lines.join('\n').toLocal8Bit().constData(), textBytes);
    return result.passed;
}
