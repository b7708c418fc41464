#include "plugins/kit/ui/ov_range_ctrl.h"

#include <QCoreApplication>
#include <QEvent>

#include "plugins/kit/ui/ov_dialog.h"

namespace kit {
namespace {

constexpr const char* kHead = QT_TRANSLATE_NOOP("OvRangeCtrl", "Buffer Head");
constexpr const char* kTail = QT_TRANSLATE_NOOP("OvRangeCtrl", "Buffer Tail");
constexpr const char* kCursors[] = {
    QT_TRANSLATE_NOOP("OvRangeCtrl", "Cursor Trigger(T)"), QT_TRANSLATE_NOOP("OvRangeCtrl", "Cursor A"),
    QT_TRANSLATE_NOOP("OvRangeCtrl", "Cursor B"),          QT_TRANSLATE_NOOP("OvRangeCtrl", "Cursor C"),
    QT_TRANSLATE_NOOP("OvRangeCtrl", "Cursor D"),          QT_TRANSLATE_NOOP("OvRangeCtrl", "Cursor E"),
};

QString Translated(const char* text) {
    return QCoreApplication::translate("OvRangeCtrl", text);
}

}  // namespace

void OvRangeCtrl::FillItems(bool begin) {
    const int chosen = std::max(currentIndex(), 0);
    m_begin = begin;
    clear();
    addItem(Translated(begin ? kHead : kTail));
    for (const char* cursor : kCursors)
        addItem(Translated(cursor));
    setCurrentIndex(chosen);
}

void OvRangeCtrl::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange && count() > 0) {
        // A closing dialog removes its own translations.
        const auto* dialog = qobject_cast<const cOvDialog*>(window());
        if (dialog && dialog->IsClosing())
            return;
        FillItems(m_begin);
    }
    QComboBox::changeEvent(event);
}

}  // namespace kit
