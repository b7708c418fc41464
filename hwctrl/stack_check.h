#pragma once

#include "hwctrl/hw_types.h"
#include "hwctrl/usb/usb3.h"

// The check of the cables between units. It goes by USB index, before the units are opened.

/// Loads the check image and makes it send the patterns for `value` on both outputs.
bool StartStackCheck(cUSB3& usb, int usbIndex, qint32 value);
/// Leaves the unit idle.
bool EndStackCheck(cUSB3& usb, int usbIndex);
/// `status` is all zero when nothing arrived.
bool ReadStackCheck(cUSB3& usb, int usbIndex, StackCheckStatus& status);
