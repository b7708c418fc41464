#pragma once

#include "apicore/core/osq_api_core.h"

// The checks that open the exported functions. Each returns the core with its error code cleared, or null with the code
// that says why the call is refused.

inline OsqAPICore* AnyCore() {
    OsqAPICore* core = OsqAPICore::Instance();
    if (core != nullptr) {
        core->SetError(OSQ_ERROR_NONE);
    }
    return core;
}

/// The core is in `mode` and has what that mode judges frames with.
inline OsqAPICore* CoreInMode(OsqApiMode mode) {
    OsqAPICore* core = AnyCore();
    if (core != nullptr && (core->Mode() != mode || !core->Judges().Serves(mode))) {
        core->SetError(mode == OSQ_MODE_STANDARD ? OSQ_ERROR_STD_WRONG_MODE : OSQ_ERROR_WRONG_MODE);
        return nullptr;
    }
    return core;
}

/// And its last acquisition has finished.
inline OsqAPICore* FinishedCore(OsqApiMode mode) {
    OsqAPICore* core = CoreInMode(mode);
    if (core != nullptr && core->Worker().Status() != OSQ_STATUS_FINISHED) {
        core->SetError(mode == OSQ_MODE_STANDARD ? OSQ_ERROR_STD_NOT_FINISHED : OSQ_ERROR_NOT_FINISHED);
        return nullptr;
    }
    return core;
}
