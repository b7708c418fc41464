#include "app/mainwindow/program_language.h"

#include <algorithm>

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

const ProgramLanguage::Info ProgramLanguage::kLanguages[3] = {{"en", "en"}, {"zh_tw", "zh_TW"}, {"zh_cn", "zh_CN"}};

ProgramLanguage::ProgramLanguage(const QString& code) {
    Install(code);
}

ProgramLanguage::~ProgramLanguage() {
    QCoreApplication::removeTranslator(&m_translator);
    QCoreApplication::removeTranslator(&m_qtTranslator);
}

bool ProgramLanguage::Install(const QString& code) {
    const auto known = std::ranges::find_if(kLanguages, [&](const Info& info) { return code == info.code; });
    const Info* language = known == std::end(kLanguages) ? &kLanguages[0] : known;
    if (std::exchange(m_current, language) == language) {
        return false;
    }
    QLocale::setDefault(QLocale(language->localeName));
    QCoreApplication::removeTranslator(&m_translator);
    if (m_translator.load(
            QStringLiteral("%1/lang/osq_lang_%2.qm").arg(QCoreApplication::applicationDirPath(), language->code))) {
        QCoreApplication::installTranslator(&m_translator);
    }
    // Qt's own texts: the standard buttons of its dialog boxes, its file dialog.
    QCoreApplication::removeTranslator(&m_qtTranslator);
    if (m_qtTranslator.load(QLocale(language->localeName), "qtbase", "_",
                            QLibraryInfo::location(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(&m_qtTranslator);
    }
    return true;
}
