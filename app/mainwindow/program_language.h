#pragma once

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

    /// Installs the language with this code; an unknown code is English.
    explicit ProgramLanguage(const QString& code);
    ~ProgramLanguage();
    ProgramLanguage(const ProgramLanguage&) = delete;
    ProgramLanguage& operator=(const ProgramLanguage&) = delete;

    /// False when the language was the current one already, and nothing changed.
    bool Install(const QString& code);
    const Info& Current() const { return *m_current; }

private:
    QTranslator m_translator;
    QTranslator m_qtTranslator;
    const Info* m_current = nullptr;
};
