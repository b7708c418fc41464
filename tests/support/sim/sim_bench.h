#pragma once

#include <span>

#include <QJsonArray>
#include <QJsonObject>
#include <QProcessEnvironment>
#include <QTemporaryDir>

/// Pieces of a scenario. sim/README.md has all keys; add further ones with `With`.
namespace simspec {

QJsonObject Dc(double volts);
QJsonObject Sine(double hz, double peakVolts, double offsetVolts = 0);
/// Rises at time 0 with an edge of 5 ns.
QJsonObject Square(double hz, double lowVolts, double highVolts, double duty = 0.5);
/// Straight lines between pairs of seconds and volts.
QJsonObject Points(double periodSeconds, const QList<std::pair<double, double>>& points);

/// Inputs are analog channels 0 to 3, behind x10 probes.
QJsonObject Unit(const QJsonArray& inputs = {}, const QString& serial = "SIM0001");

QJsonObject With(QJsonObject object, const QString& key, const QJsonValue& value);

}  // namespace simspec

/// Puts simulated units on the bench for as long as it lives, and makes the driver's waits a thousand times shorter.
/// Make it before the `OsqHwCtrl`, or before starting a program, which inherits it through the environment. Changes
/// take effect with the next USB call, in whichever process.
///
///     SimBench bench({simspec::Unit({simspec::Sine(1000, 1.0)})});
///     bench.Unplug();
///     EXPECT_THAT(bench.Calls(), Contains("WriteCmd 4"));
///
/// A `unit` argument is a position in the list of units. Failures to write the files abort the test program.
class SimBench {
public:
    explicit SimBench(const QList<QJsonObject>& units = {simspec::Unit()});
    ~SimBench();

    /// Adds the bench to the environment of a program that does not inherit this process's.
    void AddTo(QProcessEnvironment& environment) const;
    /// A folder that lives as long as the bench, for calibration files for example.
    QString Folder() const { return m_folder.path(); }

    /// Stores samples and returns the input that repeats them; hand it to `SetInput` or `Set`.
    QJsonObject Samples(std::span<const float> volts, double sampleRate);

    /// Sets any key of a unit.
    void Set(const QString& key, const QJsonValue& value, int unit = 0);
    /// A block that is already waiting in the unit still has the old signal.
    void SetInput(int channel, const QJsonObject& input, int unit = 0);
    void SetFaults(const QStringList& faults, int unit = 0) { Set("faults", QJsonArray::fromStringList(faults), unit); }
    void Unplug(int unit = 0) { Set("plugged", false, unit); }
    /// Cables the function generator to a unit's inputs; `-1` takes it away.
    void SetGenerator(int unit);
    /// The unit comes back as after power-up, at another USB index if one is given.
    void Replug(int unit = 0, int usbIndex = -1);

    /// The calls that a unit has had since `ClearCalls`, such as "WriteCmd 4"; with `prefix` only those that start so.
    QStringList Calls(const QString& prefix = {}, int unit = 0) const;
    /// The same for all units, each line led by the serial number and a blank.
    QStringList AllCalls() const;
    void ClearCalls();
    /// The register words, and what follows them in the packet, of the last full write since `ClearCalls`.
    QVector<quint32> LastRegisters(int unit = 0) const;

private:
    void WriteScenario();

    QTemporaryDir m_folder;
    QList<QJsonObject> m_units;
    QString m_generatorTo;
    int m_revision = 0;
    int m_sampleFiles = 0;
    qint64 m_logStart = 0;
};
