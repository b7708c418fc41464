#pragma once

#include "app/trigger/framework/bound_form.h"
#include "common/clause/buses/ethernet_frame.h"

/// The heading of a section of a frame condition, on the colour of its field.
void AddSection(BoundForm& form, const char* name, const QString& text, const char* colour);
/// The destination and source addresses, with the separator between their bytes when one is given, and the
/// Ethertype or length.
void AddAddressRows(BoundForm& form, EthernetFrame& frame, const QString& separator = {});
/// The "Offset" box with its spin box; the data labels count from the offset.
void AddOffsetRow(BoundForm& form, EthernetFrame& frame);
/// The eight data bytes, numbered from the offset when it is in force.
void AddDataRows(BoundForm& form, EthernetFrame& frame, std::array<TypedPattern, EthernetFrame::kDataBytes>& data);
