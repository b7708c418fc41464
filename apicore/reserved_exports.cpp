#include "apicore/OsqAPICore.h"

#define OSQ_RESERVED(Result, name) \
    Result name(...) {             \
        return {};                 \
    }

OSQ_RESERVED(bool, EV_GetDetailReport)
OSQ_RESERVED(bool, EV_GetOverviewReport)
OSQ_RESERVED(bool, EV_GetOverviewReportIndex)
OSQ_RESERVED(bool, EV_GetOverviewReportRow)
OSQ_RESERVED(bool, PS_GetDetailReport)
OSQ_RESERVED(bool, PS_GetOverviewReport)
OSQ_RESERVED(bool, PS_GetOverviewReportIndex)
OSQ_RESERVED(bool, PS_GetOverviewReportRow)
OSQ_RESERVED(bool, STD_AddBusDecode)
OSQ_RESERVED(bool, STD_ClearBusDecode)
OSQ_RESERVED(bool, STD_ClearMeasurement)
OSQ_RESERVED(bool, STD_GetBusDecodeReport)
OSQ_RESERVED(bool, STD_GetBusDecodeReportIndex)
OSQ_RESERVED(bool, STD_GetBusDecodeReportRow)
OSQ_RESERVED(bool, STD_GetMeasurementResult)
OSQ_RESERVED(int, STD_AddMeasurement)
OSQ_RESERVED(int, STD_AddMeasurementEx)
OSQ_RESERVED(int, STD_GetMeasurementCount)
OSQ_RESERVED(int, STD_GetMeasurementType)
OSQ_RESERVED(double, STD_GetMeasurementValue)
