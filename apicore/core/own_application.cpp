#include "apicore/core/own_application.h"

#include <clocale>
#include <string>

#include <QApplication>

void EnsureApplication() {
    if (QCoreApplication::instance() != nullptr) {
        return;
    }
    static char name[] = "OsqAPICore64";
    static char option[] = "-platform";
    static char platform[] = "offscreen";
    static char* arguments[] = {name, option, platform, nullptr};
    static int argumentCount = 3;

    // Qt switches the process to the user's locale, which would change how the caller prints its numbers.
    const std::string callersLocale = std::setlocale(LC_ALL, nullptr);
    new QApplication(argumentCount, arguments);
    std::setlocale(LC_ALL, callersLocale.c_str());
}

bool CanDrawPictures() {
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
}
