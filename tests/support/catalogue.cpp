#include "tests/support/catalogue.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

InstalledCatalogue::InstalledCatalogue(const char* language) {
    EXPECT_TRUE(m_translator.load(
        QStringLiteral("%1/lang/osq_lang_%2.qm").arg(QCoreApplication::applicationDirPath(), language)));
    QCoreApplication::installTranslator(&m_translator);
}

InstalledCatalogue::~InstalledCatalogue() {
    QCoreApplication::removeTranslator(&m_translator);
}
