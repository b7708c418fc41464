#include "apicore/powerseq/la_meas_thread.h"

#include "analysis/decode/wave_list_builders.h"
#include "apicore/powerseq/logic_meas.h"
#include "apicore/powerseq/ov_analog_meas.h"

namespace {

bool IsAnalog(const LA_RUNTIME_MEAS_VAR& record) {
    const int id = record.measurementId;
    const bool watchesB = EdgeCheckOf(id) || (id >= MeasId::StrapLow && id <= MeasId::StrapChanging);
    return id >= MeasId::FirstEdgeToEdge && (record.a.IsAnalog() || (watchesB && record.b.IsAnalog()));
}

}  // namespace

void LaMeasThread::run() {
    m_stop = false;
    OvAnalogMeas analog(m_frame);
    std::optional<std::unique_ptr<WFM_LIST>> logic;
    for (LA_RUNTIME_MEAS_VAR& record : m_records) {
        if (m_stop) {
            break;
        }
        if (record.a.channel == kPsNoChannel) {
            continue;
        }
        if (IsAnalog(record)) {
            analog.Measure(record);
            continue;
        }
        if (!logic) {
            logic = BuildLogicWaveList(m_frame);
        }
        if (const WFM_LIST* list = logic->get(); list != nullptr && !list->IsEmpty()) {
            MeasureLogic(*list, m_stableTimePs, record);
        }
    }
    emit Done(m_records.data(), m_stop ? 0 : static_cast<int>(m_records.size()));
}
