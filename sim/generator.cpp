#include "sim/generator.h"

#include <QList>

namespace sim {
namespace {

constexpr char kIdentity[] = "SIMULATED,AFG2CH,SIMAFG01,1.0\n";

}  // namespace

void Generator::Execute(const QByteArray& text) {
    for (const QByteArray& line : text.split('\n')) {
        ExecuteLine(line.trimmed());
    }
}

QByteArray Generator::TakeAnswer() {
    const std::scoped_lock lock(m_mutex);
    return std::exchange(m_answer, {});
}

float Generator::InputVolts(int input) const {
    const std::scoped_lock lock(m_mutex);
    const Output& output = m_outputs[input / 2];
    return output.on ? static_cast<float>(output.offsetVolts) : 0.0F;
}

/// "SOUR2:" addresses the second output, and "SOUR1:" or nothing the first; "OUTP2" is the second's state.
void Generator::ExecuteLine(const QByteArray& line) {
    if (line.isEmpty()) {
        return;
    }
    const std::scoped_lock lock(m_mutex);
    const QByteArray upper = line.toUpper();
    if (upper == "*IDN?") {
        m_answer = kIdentity;
        return;
    }
    if (upper == "*RST") {
        m_outputs = {};
        ++m_revision;
        return;
    }
    const int blank = upper.indexOf(' ');
    QByteArray header = blank < 0 ? upper : upper.left(blank);
    const QByteArray argument = blank < 0 ? QByteArray() : upper.mid(blank + 1).trimmed();
    int output = 0;
    if (header.startsWith("SOUR")) {
        const int colon = header.indexOf(':');
        output = header.mid(4, colon - 4) == "2" ? 1 : 0;
        header = header.mid(colon + 1);
    }
    if (header.startsWith("OUTP")) {
        output = header.startsWith("OUTP2") ? 1 : 0;
        if (header.endsWith(":STAT") || header.endsWith(":STATE")) {
            m_outputs[output].on = argument == "ON" || argument == "1";
            ++m_revision;
        }
        return;
    }
    if (header == "VOLT:OFFSET" || header == "VOLTAGE:OFFSET" || header == "VOLT:OFFS") {
        bool number = false;
        const double volts = argument.toDouble(&number);
        if (number) {
            m_outputs[output].offsetVolts = volts;
            ++m_revision;
        }
    }
    // "FUNC DC" and "*WAI" need nothing here: the generator knows no other function, and its changes take no time.
}

}  // namespace sim
