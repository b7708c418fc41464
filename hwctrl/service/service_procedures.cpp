#include "hwctrl/driver/rv7k_hw.h"
#include "hwctrl/service/memory_test.h"
#include "hwctrl/service/rezero_calibration.h"
#include "hwctrl/service/self_calibration.h"
#include "hwctrl/service/threshold_sweep.h"

namespace {

const AbortFlag* AbortOf(const HwValue& value) {
    const AbortFlag* const* abort = std::get_if<const AbortFlag*>(&value);
    return abort ? *abort : nullptr;
}

}  // namespace

std::optional<bool> RV7K_HW::RunProcedure(quint32 id, const HwValue& value) {
    switch (id) {
    case HwParam::kThresholdSweep: ThresholdSweep(*this); return false;
    case HwParam::kMemoryTest: return RunMemoryTest(*this);
    case HwParam::kRezeroCalibration: return RezeroCalibration(*this, AbortOf(value));
    case HwParam::kLaneCalibration: return NoteCalibration(LaneCalibration(*this, AbortOf(value)));
    case HwParam::kFullCalibration: {
        const GeneratorCallback* callback = std::get_if<GeneratorCallback>(&value);
        return NoteCalibration(FullCalibration(*this, callback ? *callback : nullptr) == FullCalResult::Done);
    }
    default: return std::nullopt;
    }
}
