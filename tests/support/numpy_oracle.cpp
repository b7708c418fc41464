#include "tests/support/numpy_oracle.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QStandardPaths>
#include <QStringList>

std::vector<double> Numpy(const QString& expressions, std::span<const double> values) {
    // The values travel as the shortest texts that read back to the same doubles.
    QByteArray input;
    for (const double value : values) {
        input += QByteArray::number(value, 'g', 17) + '\n';
    }
    const QString script =
        "import sys, numpy as np\n"
        "x = np.array([float(t) for t in sys.stdin.read().split()], dtype=np.float64)\n"
        "print(' '.join(repr(float(v)) for v in (" +
        expressions + ",)))\n";
    // Debian's own, with its numpy, before any other on the path.
    const QString debian = QStandardPaths::findExecutable("python3", {"/usr/bin"});
    QProcess python;
    python.start(debian.isEmpty() ? "python3" : debian, {"-c", script});
    python.write(input);
    python.closeWriteChannel();
    const bool ran =
        python.waitForFinished(-1) && python.exitStatus() == QProcess::NormalExit && python.exitCode() == 0;
    EXPECT_TRUE(ran) << python.readAllStandardError().constData();
    std::vector<double> results;
    for (const QString& text : QString(python.readAllStandardOutput()).split(' ', Qt::SkipEmptyParts)) {
        results.push_back(text.toDouble());
    }
    return results;
}
