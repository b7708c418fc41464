#include "plugins/kit/ui/ov_dialog.h"

#include <QApplication>
#include <QBoxLayout>
#include <QPushButton>

namespace kit {
namespace {

constexpr int kFontPoints = 9;
constexpr QSize kIconSize(12, 12);

struct ButtonLook {
    const char* objectName;
    const char* icon;
};

// In the order of cOvDialog::Button.
constexpr ButtonLook kButtons[] = {
    {"m_bnDefault", ":/icon/res/OV_BTN_DEFAULT.png"},
    {"m_bnOK", ":/icon/res/OV_BTN_OK.png"},
    {"m_bnCancel", ":/icon/res/OV_BTN_CANCEL.png"},
};

}  // namespace

bool cOvDialog::CanShow() {
    return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr;
}

cOvDialog::cOvDialog(QWidget* parent) : QDialog(parent ? parent : QApplication::activeModalWidget()) {
    setFont(QFont("Arial", kFontPoints));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    LoadTranslator();
}

cOvDialog::~cOvDialog() {
    BeginClosing();
}

void cOvDialog::done(int result) {
    BeginClosing();
    QDialog::done(result);
}

QPushButton* cOvDialog::AddButton(QBoxLayout* line, Button kind, const QString& text) {
    const ButtonLook& look = kButtons[int(kind)];
    auto* button = new QPushButton(text, this);
    button->setObjectName(look.objectName);
    if (QFile::exists(look.icon))
        button->setIcon(QIcon(look.icon));
    if (kind != Button::Default)
        button->setIconSize(kIconSize);
    button->setDefault(kind == Button::Ok);
    line->addWidget(button);
    return button;
}

void cOvDialog::LoadTranslator() {
    m_translatorInstalled = m_translator.load(QString(":/language/lang/lang_%1.qm").arg(QLocale().name()));
    if (m_translatorInstalled)
        QCoreApplication::installTranslator(&m_translator);
}

void cOvDialog::BeginClosing() {
    m_closing = true;
    if (std::exchange(m_translatorInstalled, false))
        QCoreApplication::removeTranslator(&m_translator);
}

}  // namespace kit
