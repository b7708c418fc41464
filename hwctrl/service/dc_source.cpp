#include "hwctrl/service/dc_source.h"

#include <bit>

#include "hwctrl/service/tek_afg.h"

namespace {

enum Command : qint64 { kReportCelsius = 0, kDcLevel = 6, kOutputsOff = 7, kReset = 999 };
enum Target : qint64 { kFirstOutput = 0, kSecondOutput = 1, kProgress = 2 };

qint64 Bits(double value) {
    return std::bit_cast<qint64>(value);
}

}  // namespace

DcSource::DcSource(GeneratorCallback callback)
    : m_callback(callback), m_afg(callback ? nullptr : std::make_unique<TekAFG>()) {}

DcSource::~DcSource() = default;

bool DcSource::IsReady() const {
    return m_callback || m_afg->IsOpen();
}

void DcSource::SetLevel(double volts) {
    ToBothOutputs(kDcLevel, volts);
}

void DcSource::Off() {
    ToBothOutputs(kOutputsOff, 0);
}

void DcSource::ReportCelsius(double celsius) {
    if (m_callback) {
        m_callback(kProgress, kReportCelsius, 0, 0, Bits(celsius));
    }
}

void DcSource::Reset() {
    if (m_afg) {
        m_afg->Command(kReset, 0, 0, 0, 0);
    }
}

/// The library's own generator sets both outputs with one command.
void DcSource::ToBothOutputs(qint64 command, double value) {
    if (m_callback) {
        m_callback(kFirstOutput, command, 0, 0, Bits(value));
        m_callback(kSecondOutput, command, 0, 0, Bits(value));
    } else {
        m_afg->Command(static_cast<int>(command), 0, 0, value, 0);
    }
}
