#pragma once

#include "app/trigger/framework/bound_form.h"

/// A bit rate picked from a list or typed; refused while the text is no positive rate, which gives the engine no bit
/// time.
FormRow AddRate(BoundForm& form, const char* name, const QStringList& items, QString& text, const QString& suffix);

/// Why a typed rate is no rate from `lowest` to `highest` in `unit`; empty when it is one.
QString RateRefusal(const QString& text, double lowest, double highest, const QString& unit);
