// Builds the manuals: osq_manual MARKDOWN PDF. The build runs it for each manual of docs/manual/.
#include <cstdio>

#include <QGuiApplication>

#include "report/manual/manual_writer.h"

int main(int argc, char** argv) {
    QGuiApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() != 3) {
        std::fputs("usage: osq_manual MARKDOWN PDF\n", stderr);
        return 2;
    }
    QString error;
    if (!WriteManualPdf(arguments[1], arguments[2], &error)) {
        std::fprintf(stderr, "osq_manual: %s\n", qPrintable(error));
        return 1;
    }
    return 0;
}
