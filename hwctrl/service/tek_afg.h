#pragma once

#include <QByteArray>
#include <QLibrary>

/// A two-channel function generator on VISA, programmed with SCPI text. The VISA library is loaded by name when the
/// object is made, and the first USB instrument that it finds is opened; the object exists also when that failed.
class TekAFG {
public:
    enum Error { kNone = 0, kNoVisa = 2 };

    TekAFG();
    virtual ~TekAFG();
    TekAFG(const TekAFG&) = delete;
    TekAFG& operator=(const TekAFG&) = delete;

    bool IsOpen() const { return m_instrument != 0; }
    int ErrorWord() const { return m_error; }

    /// Sends the command's text, then "*WAI". Levels, amplitudes and offsets are in volts.
    bool Command(int command, double frequencyHz, double amplitude, double level, double ratio);

    /// The SCPI text of a command; empty for a command that has none.
    static QByteArray CommandText(int command, double frequencyHz, double amplitude, double level, double ratio);

    /// The resource opened when no USB instrument is found.
    static constexpr char kLanResource[] = "TCPIP0::192.168.1.100::inst0::INSTR";

private:
    using Status = qint32;
    using Session = quint32;

    struct EntryPoints;

    bool Bind();
    void Open();
    bool Write(const QByteArray& text);

    QLibrary m_library;
    std::unique_ptr<EntryPoints> m_visa;
    Session m_resourceManager = 0;
    Session m_instrument = 0;
    Status m_status = 0;
    char m_resource[256] = {};
    int m_error = kNone;
};
