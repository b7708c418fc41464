#pragma once

#include <utility>

#include <QByteArray>
#include <QString>
#include <QTranslator>

/// The catalogues of the language that the program speaks, its own and Qt's, installed for the whole application.
/// The window makes one before anything shows a text, so that start-up already speaks the saved language.
class ProgramLanguage {
public:
    struct Info {
        const char* code;        ///< "en", "zh_tw" or "zh_cn", as the settings keep it.
        const char* localeName;  ///< Also names its picture.
    };
    static const Info kLanguages[3];

    /// Installs the language with this code; an unknown code is English. The catalogues are read from `folder`, by
    /// default the "lang" folder beside the program.
    explicit ProgramLanguage(const QString& code, const QString& folder = {});
    ~ProgramLanguage();
    ProgramLanguage(const ProgramLanguage&) = delete;
    ProgramLanguage& operator=(const ProgramLanguage&) = delete;

    /// False when the language was the current one already, and nothing changed. A catalogue that is missing or
    /// damaged is not installed: the program speaks English, and the path is kept for `TakeUnusableCatalogue`.
    bool Install(const QString& code);
    const Info& Current() const { return *m_current; }
    /// The catalogue that the last change of language could not use, once; empty when there was none.
    QString TakeUnusableCatalogue() { return std::exchange(m_unusable, {}); }

private:
    const QString m_folder;
    QString m_unusable;
    /// The translator reads these bytes where they are, for as long as it is installed.
    QByteArray m_catalogue;
    QTranslator m_translator;
    QTranslator m_qtTranslator;
    const Info* m_current = nullptr;
};
