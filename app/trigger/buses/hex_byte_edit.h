#pragma once

#include "app/trigger/framework/bound_form.h"

/// A box for a byte typed in hexadecimal, which keeps only what `filter` leaves of the typed text. `show` gives the
/// text of the bound value and `store` takes what was typed.
FormRow AddHexByte(BoundForm& form, const char* name, const QString& label,
                   std::function<QString(const QString&)> filter, std::function<QString()> show,
                   std::function<void(const QString&)> store);
