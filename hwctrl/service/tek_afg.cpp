#include "hwctrl/service/tek_afg.h"

#include <cmath>
#include <memory>

#include "platform/system.h"

namespace {

constexpr char kLibraryName[] = "VISA32";
constexpr char kUsbInstruments[] = "USB?*INSTR";
constexpr quint32 kNoLock = 0;
constexpr quint32 kOpenTimeoutMs = 2000;
constexpr int kAnswerBytes = 4096;

/// The highest level that the generator gives as a plain DC offset; beyond it a stored waveform adds the rest.
constexpr double kMostDcVolts = 2.5;

// Sine, square and ramp differ only in the name of the function; the ramp spells its amplitude coupling "VOlT", which
// the generator reads alike.
constexpr char kPeriodicText[] =
    "FUNC %1\nSOUR2:FUNC %1\nFREQ %f\nVOLT:AMPL %f\nVOLT:OFFSET %f\nPHAS:ADJ 0DEG\nFREQ:CONC:STAT ON\n%2:CONC:STAT "
    "ON\nPHAS:INIT\nSOUR2:PHAS:INIT\nOUTP:STAT ON\nOUTP2:STAT ON\n";
constexpr char kVideoText[] =
    "FUNC USER2\nSOUR2:FUNC USER2\nFREQ 29.970027\nVOLT:AMPLITUDE 1.7\nVOLT:OFFSET 0\nPHAS:ADJ 0DEG\nFREQ:CONC:STAT "
    "ON\nVOLT:CONC:STAT ON\nPHAS:INIT\nSOUR2:PHAS:INIT\nOUTP:STAT ON\nOUTP2:STAT ON\n";
constexpr char kDcText[] =
    "FUNC DC\nVOLTAGE:OFFSET %.3f\nOUTP:STAT ON\nSOUR2:FUNC DC\nSOUR2:VOLTAGE:OFFSET %.3f\nOUTP2:STAT ON\n";
constexpr char kBeyondDcText[] =
    "FUNC %1\nSOUR2:FUNC %1\nVOLT:AMPLITUDE %f\nSOUR2:VOLT:AMPLITUDE %f\nVOLT:OFFSET %2\nSOUR2:VOLT:OFFSET "
    "%2\nOUTP:STAT ON\nOUTP2:STAT ON\n";
constexpr char kOffText[] = "OUTP:STAT OFF\nOUTP2:STAT OFF\n";
constexpr char kPulseText[] =
    "FUNC PULS\nSOUR2:FUNC PULS\nFREQ %f\nVOLT:AMPL %f\nVOLT:OFFSET %f\nPHAS:ADJ 0DEG\nSOUR1:PULS:TRAN:LEAD "
    "%dns\nSOUR1:PULS:TRAN:TRA %dns\nFREQ:CONC:STAT ON\nVOLT:CONC:STAT ON\nPHAS:INIT\nSOUR2:PULS:TRAN:LEAD "
    "%dns\nSOUR2:PULS:TRAN:TRA %dns\nSOUR2:PHAS:INIT\nOUTP:STAT ON\nOUTP2:STAT ON\n";
constexpr char kTwoAmplitudesText[] =
    "FUNC SIN\nSOUR2:FUNC SIN\nFREQ %f\nVOLT:AMPL %f\nVOLT:OFFSET %f\nPHAS:ADJ 0DEG\nFREQ:CONC:STAT ON\nVOlT:CONC:STAT "
    "OFF\nSOUR2:VOLT:AMPL %f\nPHAS:INIT\nSOUR2:PHAS:INIT\nOUTP:STAT ON\nOUTP2:STAT ON\n";

/// printf's forms, which do not depend on the locale in Qt.
template <typename... Values>
QByteArray Printed(const QString& format, Values... values) {
    return QString::asprintf(format.toLatin1().constData(), values...).toLatin1();
}

QByteArray Periodic(const char* function, const char* coupling, double frequencyHz, double amplitude, double offset) {
    return Printed(QString(kPeriodicText).arg(function, coupling), frequencyHz, amplitude, offset);
}

}  // namespace

/// The VISA calls, in their 32-bit forms.
struct TekAFG::EntryPoints {
    Status (*viOpenDefaultRM)(Session*);
    Status (*viFindRsrc)(Session, const char*, quint32*, quint32*, char*);
    Status (*viOpen)(Session, const char*, quint32, quint32, Session*);
    Status (*viClose)(Session);
    Status (*viSetAttribute)(Session, quint32, quint64);
    Status (*viRead)(Session, unsigned char*, quint32, quint32*);
    Status (*viWrite)(Session, const unsigned char*, quint32, quint32*);
    Status (*viPrintf)(Session, const char*, ...);
    Status (*viScanf)(Session, const char*, ...);
    Status (*viQueryf)(Session, const char*, const char*, ...);
    Status (*viFlush)(Session, quint16);
    Status (*viSetBuf)(Session, quint16, quint32);
};

TekAFG::TekAFG() : m_visa(std::make_unique<EntryPoints>()) {
    // Where the system has none, one may lie beside this library.
    for (const QString& name : {QString(kLibraryName), platform::ModuleFolder() + kLibraryName}) {
        m_library.setFileName(name);
        if (m_library.load()) {
            break;
        }
    }
    if (!m_library.isLoaded() || !Bind()) {
        m_error = kNoVisa;
        return;
    }
    Open();
}

TekAFG::~TekAFG() {
    if (m_instrument != 0) {
        m_visa->viClose(m_instrument);
    }
    if (m_resourceManager != 0) {
        m_visa->viClose(m_resourceManager);
    }
    m_library.unload();
}

bool TekAFG::Bind() {
    const auto bind = [this](auto& entry, const char* name) {
        entry = reinterpret_cast<std::remove_reference_t<decltype(entry)>>(m_library.resolve(name));
        return entry != nullptr;
    };
    EntryPoints& visa = *m_visa;
    const bool complete =
        bind(visa.viOpenDefaultRM, "viOpenDefaultRM") & bind(visa.viFindRsrc, "viFindRsrc") &
        bind(visa.viOpen, "viOpen") & bind(visa.viClose, "viClose") & bind(visa.viSetAttribute, "viSetAttribute") &
        bind(visa.viRead, "viRead") & bind(visa.viWrite, "viWrite") & bind(visa.viPrintf, "viPrintf") &
        bind(visa.viScanf, "viScanf") & bind(visa.viQueryf, "viQueryf") & bind(visa.viFlush, "viFlush");
    // Nothing here sets the buffers, so a library without that call will do.
    bind(visa.viSetBuf, "viSetBuf");
    return complete;
}

void TekAFG::Open() {
    m_status = m_visa->viOpenDefaultRM(&m_resourceManager);
    if (m_status < 0) {
        m_resourceManager = 0;
        return;
    }
    quint32 list = 0;
    quint32 found = 0;
    if (m_visa->viFindRsrc(m_resourceManager, kUsbInstruments, &list, &found, m_resource) < 0 || found == 0) {
        qstrncpy(m_resource, kLanResource, sizeof m_resource);
    }
    Session instrument = 0;
    m_status = m_visa->viOpen(m_resourceManager, m_resource, kNoLock, kOpenTimeoutMs, &instrument);
    if (m_status >= 0) {
        m_instrument = instrument;
        Write("*idn?");
        unsigned char answer[kAnswerBytes];
        quint32 received = 0;
        m_status = m_visa->viRead(m_instrument, answer, sizeof answer, &received);
        if (m_status >= 0) {
            Write("header off\n");
            Write("*RST\n");
        }
    }
    if (m_status < 0) {
        if (m_instrument != 0) {
            m_visa->viClose(std::exchange(m_instrument, 0));
        }
        m_visa->viClose(std::exchange(m_resourceManager, 0));
    }
}

bool TekAFG::Write(const QByteArray& text) {
    quint32 written = 0;
    m_status =
        m_visa->viWrite(m_instrument, reinterpret_cast<const unsigned char*>(text.constData()), text.size(), &written);
    return m_status >= 0;
}

bool TekAFG::Command(int command, double frequencyHz, double amplitude, double level, double ratio) {
    if (!IsOpen()) {
        return false;
    }
    const QByteArray text = CommandText(command, frequencyHz, amplitude, level, ratio);
    const bool sent = text.isEmpty() || Write(text);
    return Write("*WAI") && sent;
}

QByteArray TekAFG::CommandText(int command, double frequencyHz, double amplitude, double level, double ratio) {
    switch (command) {
    case 0: return Periodic("SIN", "VOLT", frequencyHz, amplitude, level);
    case 1: return Periodic("SQU", "VOLT", frequencyHz, amplitude, level);
    case 2: return Periodic("RAMP", "VOlT", frequencyHz, amplitude, level);
    case 3:
    case 4: return kVideoText;
    case 6:
        if (level < -kMostDcVolts) {
            const double rest = (level + kMostDcVolts) * -2;
            return Printed(QString(kBeyondDcText).arg("USER3", "-2.5"), rest, rest);
        }
        if (level > kMostDcVolts) {
            const double rest = (level - kMostDcVolts) * 2;
            return Printed(QString(kBeyondDcText).arg("USER4", "2.5"), rest, rest);
        }
        return Printed(kDcText, level, level);
    case 7: return kOffText;
    case 8: {
        const int edgeNs = static_cast<int>(std::trunc(1e7 / frequencyHz));
        return Printed(kPulseText, frequencyHz, amplitude, level, edgeNs, edgeNs, edgeNs, edgeNs);
    }
    case 10: return Printed(kTwoAmplitudesText, frequencyHz, amplitude, level, amplitude * ratio);
    case 999: return "*RST\n";
    default: return {};
    }
}
