#include "common/analysis/fft_settings.h"

QStringList FftWindowNames() {
    return {"Rectangular", "Blackman", "Hann", "Hamming", "Harris", "Triangular", "Cosine", "Lanczos", "Gaussian"};
}

QStringList FftScaleNames() {
    return {"Linear RMS", "dbV RMS", "dBm RMS", "Degree Phase"};
}

QStringList FftLevelUnits(FftScale scale) {
    switch (scale) {
    case FftScale::LinearRms: return {"uV", "mV", "V", "KV", "MV"};
    case FftScale::DbvRms: return {"dBuV", "dBmV", "dBV", "dBKV", "dBMV"};
    case FftScale::DbmRms: return {"udBm", "mdBm", "dBm", "KdBm", "MdBm"};
    case FftScale::DegreePhase: return {"°", "°", "°", "°", "°"};
    }
    return {};
}
