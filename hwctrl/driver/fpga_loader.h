#pragma once

#include "hwctrl/driver/unit_port.h"
#include "hwctrl/driver/unit_settings.h"

/// What an FPGA image must be able to do, beyond what the settings say by themselves.
struct ImageRequest {
    Resolution resolution = Resolution::Bits8;
    bool logic = false;
    qint32 protocolCode = 0;
    bool roll = false;
    bool interleaved = false;  ///< the image that a unit is opened with, if no protocol or roll needs another

    /// The request that `settings` amounts to.
    static ImageRequest For(const UnitSettings& settings);
};

QString FpgaImageName(const ImageRequest& request, const UnitSettings& settings);

/// The FPGA keeps no configuration of its own. This loads one and brings it up.
class FpgaLoader {
public:
    explicit FpgaLoader(UnitPort& port) : m_port(port) {}

    /// Loads the image, gives it `registers` and waits until it is ready, which takes a second at least. Tries three
    /// times.
    bool Load(const ImageRequest& request, const UnitSettings& settings, const RegisterImage& registers);

    /// The last request, whether or not it was met.
    const ImageRequest& Current() const { return m_current; }
    bool IsLoaded() const { return m_loaded; }
    bool IsInterleavedImage() const { return m_interleavedImage; }

private:
    bool Initialise(const RegisterImage& registers);
    bool PollReady(const RegisterImage& registers);
    bool SettleAttenuators(const RegisterImage& registers);

    UnitPort& m_port;
    ImageRequest m_current;
    bool m_loaded = false;
    bool m_interleavedImage = false;
};
