#include "hwctrl/stack_check.h"

#include "hwctrl/driver/unit_port.h"

namespace {

constexpr char kCheckImageName[] = "RV7K_ChkStack.bin";

enum CheckRegister { kRun, kReferenceOut, kTriggerOut };

}  // namespace

bool StartStackCheck(cUSB3& usb, int usbIndex, qint32 value) {
    const auto write = [&](CheckRegister index, quint32 word) { return usb.WriteRegs(usbIndex, {&word, 1}, index); };
    return usb.LoadFpgaImage(usbIndex, kCheckImageName, false) != ImageLoad::Failed &&
           write(kReferenceOut, StackCheckStatus::kReferencePattern + value) &&
           write(kTriggerOut, StackCheckStatus::kTriggerPattern + value) && write(kRun, 1);
}

bool EndStackCheck(cUSB3& usb, int usbIndex) {
    return usb.LoadFpgaImage(usbIndex, kIdleImageName, false) != ImageLoad::Failed;
}

bool ReadStackCheck(cUSB3& usb, int usbIndex, StackCheckStatus& status) {
    status = {};
    return usb.ReadBlock(usbIndex, ReadKind::Status, std::as_writable_bytes(std::span(&status, 1)));
}
