#include "tests/support/sim/sim_bench.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QSaveFile>
#include <QtEndian>

namespace simspec {

QJsonObject Dc(double volts) {
    return {{"kind", "dc"}, {"volts", volts}};
}

QJsonObject Sine(double hz, double peakVolts, double offsetVolts) {
    return {{"kind", "sine"}, {"hz", hz}, {"volts", peakVolts}, {"offset", offsetVolts}};
}

QJsonObject Square(double hz, double lowVolts, double highVolts, double duty) {
    return {{"kind", "square"},
            {"hz", hz},
            {"volts", (highVolts - lowVolts) / 2},
            {"offset", (highVolts + lowVolts) / 2},
            {"duty", duty}};
}

QJsonObject Points(double periodSeconds, const QList<std::pair<double, double>>& points) {
    QJsonArray pairs;
    for (const auto& [seconds, volts] : points) {
        pairs.append(QJsonArray{seconds, volts});
    }
    return {{"kind", "points"}, {"period", periodSeconds}, {"points", pairs}};
}

QJsonObject Unit(const QJsonArray& inputs, const QString& serial) {
    return {{"serial", serial}, {"model", 504}, {"inputs", inputs}};
}

QJsonObject With(QJsonObject object, const QString& key, const QJsonValue& value) {
    object[key] = value;
    return object;
}

}  // namespace simspec

namespace {

constexpr char kScenarioVariable[] = "OSQ_SIM_SCENARIO";
constexpr char kSpeedVariable[] = "OSQ_HW_CLOCK_SPEED";
constexpr char kClockSpeed[] = "1000";
constexpr char kScenarioFile[] = "scenario.json";
constexpr char kLogFile[] = "calls.log";

/// The simulator tells a changed file by its time, and the file system's own clock is too coarse for quick changes.
void Replace(const QString& path, const char* bytes, qint64 size, int revision) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes, size) != size || !file.flush() ||
        !file.setFileTime(QDateTime::fromSecsSinceEpoch(revision + 1), QFileDevice::FileModificationTime) ||
        !file.commit()) {
        qFatal("Cannot write %s", qPrintable(path));
    }
}

}  // namespace

SimBench::SimBench(const QList<QJsonObject>& units) : m_units(units) {
    WriteScenario();
    qputenv(kScenarioVariable, QFile::encodeName(m_folder.filePath(kScenarioFile)));
    qputenv(kSpeedVariable, kClockSpeed);
}

SimBench::~SimBench() {
    qunsetenv(kScenarioVariable);
    qunsetenv(kSpeedVariable);
}

void SimBench::AddTo(QProcessEnvironment& environment) const {
    environment.insert(kScenarioVariable, m_folder.filePath(kScenarioFile));
    environment.insert(kSpeedVariable, kClockSpeed);
}

QJsonObject SimBench::Samples(std::span<const float> volts, double sampleRate) {
    const QString name = QString("samples%1.f32").arg(++m_sampleFiles);
    Replace(m_folder.filePath(name), reinterpret_cast<const char*>(volts.data()), volts.size_bytes(), m_revision);
    return {{"kind", "samples"}, {"file", name}, {"rate", sampleRate}};
}

void SimBench::Set(const QString& key, const QJsonValue& value, int unit) {
    m_units[unit][key] = value;
    WriteScenario();
}

void SimBench::SetInput(int channel, const QJsonObject& input, int unit) {
    QJsonArray inputs = m_units[unit].value("inputs").toArray();
    while (inputs.size() <= channel) {
        inputs.append(QJsonValue::Null);
    }
    inputs[channel] = input;
    Set("inputs", inputs, unit);
}

void SimBench::SetGenerator(int unit) {
    m_generatorTo = unit < 0 ? QString() : m_units[unit]["serial"].toString();
    WriteScenario();
}

void SimBench::Replug(int unit, int usbIndex) {
    if (usbIndex >= 0) {
        m_units[unit]["index"] = usbIndex;
    }
    m_units[unit]["replugs"] = m_units[unit].value("replugs").toInt() + 1;
    Set("plugged", true, unit);
}

QStringList SimBench::AllCalls() const {
    QFile log(m_folder.filePath(kLogFile));
    if (!log.open(QIODevice::ReadOnly) || !log.seek(m_logStart)) {
        return {};
    }
    // What follows the last line feed is nothing, or a line that is still being written.
    QStringList lines = QString::fromLatin1(log.readAll()).split('\n');
    lines.removeLast();
    return lines;
}

QStringList SimBench::Calls(const QString& prefix, int unit) const {
    const QString lead = m_units[unit]["serial"].toString() + ' ';
    QStringList calls;
    for (const QString& line : AllCalls()) {
        if (line.startsWith(lead + prefix)) {
            calls << line.mid(lead.size());
        }
    }
    return calls;
}

void SimBench::ClearCalls() {
    m_logStart = QFileInfo(m_folder.filePath(kLogFile)).size();
}

QVector<quint32> SimBench::LastRegisters(int unit) const {
    constexpr int kPacketHeadBytes = 8;
    constexpr int kRegisterBytes = 48 * sizeof(quint32);
    QVector<quint32> words;
    for (const QString& call : Calls("WriteData ", unit)) {
        const QByteArray values = QByteArray::fromHex(call.section(' ', 1).toLatin1()).mid(kPacketHeadBytes);
        if (values.size() >= kRegisterBytes) {
            words.resize(values.size() / sizeof(quint32));
            qFromLittleEndian<quint32>(values.constData(), words.size(), words.data());
        }
    }
    return words;
}

void SimBench::WriteScenario() {
    QJsonArray units;
    for (const QJsonObject& unit : qAsConst(m_units)) {
        units.append(unit);
    }
    QJsonObject scenario{{"log", kLogFile}, {"units", units}};
    if (!m_generatorTo.isEmpty()) {
        scenario["generator"] = m_generatorTo;
    }
    const QByteArray json = QJsonDocument(scenario).toJson();
    Replace(m_folder.filePath(kScenarioFile), json.constData(), json.size(), ++m_revision);
}
