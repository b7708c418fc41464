#include "app/trigger/buses/hex_byte_edit.h"

#include <QFontDatabase>
#include <QLineEdit>

FormRow AddHexByte(BoundForm& form, const char* name, const QString& label,
                   std::function<QString(const QString&)> filter, std::function<QString()> show,
                   std::function<void(const QString&)> store) {
    auto* edit = new QLineEdit;
    edit->setAlignment(Qt::AlignCenter);
    edit->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    edit->setMaximumWidth(edit->fontMetrics().horizontalAdvance("WWWW"));
    FormBinder& binder = form.Binder();
    binder.Bind(edit, [edit, show] { edit->setText(show()); });
    QObject::connect(edit, &QLineEdit::textChanged, &binder, [&binder, edit, filter, store](const QString& typed) {
        const QString kept = filter(typed);
        if (kept != typed) {
            // Comes back here with the text that is kept.
            edit->setText(kept);
            return;
        }
        store(kept);
        binder.Refresh(edit);
    });
    return form.Add(name, label, edit);
}
