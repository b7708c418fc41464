#include "common/analysis/fft_settings.h"

QStringList FftWindowNames() {
    return {QT_TRANSLATE_NOOP("OvFFTSettings", "Rectangular"), QT_TRANSLATE_NOOP("OvFFTSettings", "Blackman"),
            QT_TRANSLATE_NOOP("OvFFTSettings", "Hann"),        QT_TRANSLATE_NOOP("OvFFTSettings", "Hamming"),
            QT_TRANSLATE_NOOP("OvFFTSettings", "Harris"),      QT_TRANSLATE_NOOP("OvFFTSettings", "Triangular"),
            QT_TRANSLATE_NOOP("OvFFTSettings", "Cosine"),      QT_TRANSLATE_NOOP("OvFFTSettings", "Lanczos"),
            QT_TRANSLATE_NOOP("OvFFTSettings", "Gaussian")};
}

QStringList FftScaleNames() {
    return {QT_TRANSLATE_NOOP("OvFFTSettings", "Linear RMS"), QT_TRANSLATE_NOOP("OvFFTSettings", "dbV RMS"),
            QT_TRANSLATE_NOOP("OvFFTSettings", "dBm RMS"), QT_TRANSLATE_NOOP("OvFFTSettings", "Degree Phase")};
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
