#pragma once

#include "app/trigger/framework/bound_form.h"

/// A bit rate picked from a list or typed; red while the text is no positive rate, which gives the engine no bit
/// time.
FormRow AddRate(BoundForm& form, const char* name, const QStringList& items, QString& text, const QString& suffix);

/// Red text in `edit` while `valid` is false; it never blocks OK.
void MarkRedUnless(FormBinder& binder, QLineEdit* edit, std::function<bool()> valid);
