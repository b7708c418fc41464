#pragma once

#include <memory>

#include "hwctrl/hw_types.h"

class TekAFG;

/// The function generator of a full calibration, whose two outputs reach the inputs: driven through the caller's
/// callback, or through the library's own generator on VISA.
class DcSource {
public:
    /// Opens the library's own generator when there is no callback.
    explicit DcSource(GeneratorCallback callback);
    ~DcSource();

    /// False when the library's own generator could not be opened.
    bool IsReady() const;
    bool IsOwn() const { return m_callback == nullptr; }

    void SetLevel(double volts);
    void Off();
    /// Tells the caller how far the warm-up has come.
    void ReportCelsius(double celsius);
    /// Puts the library's own generator back to its power-on state.
    void Reset();

private:
    void ToBothOutputs(qint64 command, double value);

    GeneratorCallback m_callback;
    std::unique_ptr<TekAFG> m_afg;
};
