#include "app/controls/program_language.h"

#include <algorithm>

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

#include "app/controls/language_catalogue.h"

const ProgramLanguage::Info ProgramLanguage::kLanguages[3] = {{"en", "en"}, {"zh_tw", "zh_TW"}, {"zh_cn", "zh_CN"}};

ProgramLanguage::ProgramLanguage(const QString& code, const QString& folder)
    : m_folder(folder.isEmpty() ? QCoreApplication::applicationDirPath() + "/lang" : folder) {
    Install(code);
}

ProgramLanguage::~ProgramLanguage() {
    QCoreApplication::removeTranslator(&m_translator);
    QCoreApplication::removeTranslator(&m_qtTranslator);
}

bool ProgramLanguage::Install(const QString& code) {
    const auto known = std::ranges::find_if(kLanguages, [&](const Info& info) { return code == info.code; });
    const Info* language = known == std::end(kLanguages) ? &kLanguages[0] : known;
    if (m_current == language) {
        return false;
    }
    QCoreApplication::removeTranslator(&m_translator);
    if (language != &kLanguages[0]) {
        const QString path = QStringLiteral("%1/osq_lang_%2.qm").arg(m_folder, language->code);
        std::optional<QByteArray> catalogue = ReadCatalogue(path);
        if (catalogue && m_translator.load(reinterpret_cast<const uchar*>(catalogue->constData()), catalogue->size())) {
            m_catalogue = std::move(*catalogue);
            QCoreApplication::installTranslator(&m_translator);
        } else {
            m_unusable = path;
            language = &kLanguages[0];
        }
    }
    if (std::exchange(m_current, language) == language) {
        return false;
    }
    QLocale::setDefault(QLocale(language->localeName));
    // Qt's own texts: the standard buttons of its dialog boxes, its file dialog.
    QCoreApplication::removeTranslator(&m_qtTranslator);
    if (m_qtTranslator.load(QLocale(language->localeName), "qtbase", "_",
                            QLibraryInfo::location(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(&m_qtTranslator);
    }
    return true;
}
