#pragma once

#include <QTranslator>

/// Installs the program's catalogue of a language ("zh_tw", "zh_cn"), as the build made it beside the tests, while it
/// lives.
class InstalledCatalogue {
public:
    explicit InstalledCatalogue(const char* language);
    ~InstalledCatalogue();
    InstalledCatalogue(const InstalledCatalogue&) = delete;
    InstalledCatalogue& operator=(const InstalledCatalogue&) = delete;

private:
    QTranslator m_translator;
};
