#include "tests/e2e/support/running_program.h"

#include <unistd.h>

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QStandardPaths>
#include <QUuid>

#include "platform/system.h"

namespace {

constexpr int kAnswerLimitMs = 60'000;
constexpr int kLeftButton = 1;
constexpr int kWheelUp = 4;
constexpr int kWheelDown = 5;

QRect RectOf(const QJsonObject& answer) {
    const QJsonArray rect = answer["rect"].toArray();
    return {rect[0].toInt(), rect[1].toInt(), rect[2].toInt(), rect[3].toInt()};
}

QString WindowOf(const QJsonObject& answer) {
    return QString::number(answer["window"].toVariant().toLongLong());
}

QStringList MoveTo(QPoint point) {
    return {"mousemove", QString::number(point.x()), QString::number(point.y())};
}

}  // namespace

QString RunningProgram::Fate() {
    // A program that has closed the probe's connection is on its way out.
    const int endingMs = m_probe.state() == QLocalSocket::ConnectedState ? 0 : kAnswerLimitMs;
    if (m_process.state() != QProcess::NotRunning && !m_process.waitForFinished(endingMs)) {
        return "hangs";
    }
    if (m_process.error() == QProcess::FailedToStart) {
        return "could not start (" + m_process.errorString() + ")";
    }
    return m_process.exitStatus() == QProcess::CrashExit
               ? "crashed"
               : QStringLiteral("ended with code %1").arg(m_process.exitCode());
}

QString RunningProgram::Stacks() {
    const QString debugger = QStandardPaths::findExecutable("gdb");
    if (debugger.isEmpty()) {
        return {};
    }
    QProcess tool;
    tool.setProcessChannelMode(QProcess::MergedChannels);
    tool.start(debugger, {"--batch", "-p", QString::number(m_process.processId()), "-ex", "thread apply all bt 30"});
    if (!tool.waitForFinished(kAnswerLimitMs)) {
        tool.kill();
        tool.waitForFinished();
    }
    return "\nIts threads stand at:\n" + QString::fromUtf8(tool.readAll());
}

QString RunningProgram::Path() {
    return platform::ProgramFolder() + "OSQ64";
}

RunningProgram::RunningProgram(const VirtualScreen& screen, const QStringList& arguments,
                               const QMap<QString, QString>& environment, const QString& program)
    : m_screen(screen) {
    const QString socketPath = QDir::temp().filePath("probe-" + QUuid::createUuid().toString(QUuid::Id128).left(8));
    QProcessEnvironment variables = screen.Environment();
    variables.insert("QT_PLUGIN_PATH", platform::ProgramFolder() + "test-plugins");
    variables.insert("QT_QPA_GENERIC_PLUGINS", "osqprobe");
    variables.insert("OSQ_PROBE_SOCKET", socketPath);
    for (auto variable = environment.begin(); variable != environment.end(); ++variable) {
        variables.insert(variable.key(), variable.value());
    }
    m_process.setProcessEnvironment(variables);
    m_process.setProcessChannelMode(QProcess::MergedChannels);
    m_process.setWorkingDirectory(ScratchPath());
    m_process.start(program, arguments);

    EXPECT_TRUE(WaitUntil([&] {
        m_probe.connectToServer(socketPath);
        return m_probe.waitForConnected() || m_process.state() == QProcess::NotRunning;
    }));
    EXPECT_NE(m_process.state(), QProcess::NotRunning) << "The program " << Fate().toStdString() << " at once";
}

RunningProgram::~RunningProgram() {
    m_process.kill();
    m_process.waitForFinished();
    if (testing::Test::HasFailure()) {
        std::cerr << "The program wrote:\n" << Output().toStdString();
    }
}

QJsonObject RunningProgram::Ask(const QString& kind, const QString& target, const QString& property) {
    if (m_probe.state() != QLocalSocket::ConnectedState) {
        return {};
    }
    const QJsonObject query{{"kind", kind}, {"target", target}, {"property", property}};
    m_probe.write(QJsonDocument(query).toJson(QJsonDocument::Compact) + '\n');
    while (!m_probe.canReadLine()) {
        if (!m_probe.waitForReadyRead(kAnswerLimitMs)) {
            const QString fate = Fate();
            ADD_FAILURE() << "The program " << fate.toStdString() << "; it was asked for " << kind.toStdString() << ' '
                          << target.toStdString() << (fate == "hangs" ? Stacks() : QString()).toStdString();
            m_probe.abort();
            return {};
        }
    }
    return QJsonDocument::fromJson(m_probe.readLine()).object();
}

QJsonObject RunningProgram::AwaitReachable(const QString& target) {
    QJsonObject answer;
    const auto ready = [&] { return answer["reachable"].toBool() && answer["enabled"].toBool(); };
    // After a failure the test is off its road, and further waits would only delay its end.
    (void)WaitUntil([&] {
        answer = Ask("find", target);
        return ready() || testing::Test::HasFailure();
    });
    EXPECT_TRUE(ready()) << target.toStdString() << " cannot be reached. " << DialogText().toStdString();
    return answer;
}

void RunningProgram::EnterDemoMode() {
    Answer("Instrument not found", "OK");
    AwaitMainWindow();
}

void RunningProgram::AwaitMainWindow() {
    const QString window = WindowOf(AwaitReachable("MainWindow"));
    const QSize size = m_screen.Size();
    m_screen.Xdotool({"windowmove", window, "0", "0", "windowsize", window, QString::number(size.width()),
                      QString::number(size.height())});
    EXPECT_TRUE(WaitUntil([&] { return Rect("centralWidget") == QRect({0, 0}, size) || testing::Test::HasFailure(); }));
}

int RunningProgram::Quit() {
    CloseWindow("MainWindow");
    Answer("Are you sure you want to exit", "Exit");
    return AwaitExit();
}

int RunningProgram::AwaitExit() {
    const bool ended = WaitUntil([this] { return m_process.state() == QProcess::NotRunning; });
    return ended && m_process.exitStatus() == QProcess::NormalExit ? m_process.exitCode() : -1;
}

void RunningProgram::UseButton(QPoint point, int button, int times) {
    m_screen.Xdotool(MoveTo(point) << "click"
                                   << "--repeat" << QString::number(times) << "--delay"
                                   << "10" << QString::number(button));
}

void RunningProgram::ClickAt(QPoint point) {
    UseButton(point, kLeftButton, 1);
}

void RunningProgram::Click(const QString& target) {
    ClickAt(RectOf(AwaitReachable(target)).center());
}

void RunningProgram::DoubleClick(const QString& target) {
    UseButton(RectOf(AwaitReachable(target)).center(), kLeftButton, 2);
}

void RunningProgram::Choose(const QString& button, const QStringList& entries) {
    Click(button);
    // Until the menu is open, an entry's text could be taken for that of another control.
    EXPECT_TRUE(WaitUntil([&] { return !Ask("find", button)["reachable"].toBool(); })) << button.toStdString();
    for (const QString& entry : entries) {
        // A menu ignores a click that comes without the pointer having moved over it.
        const QPoint point = RectOf(AwaitReachable(entry)).center();
        m_screen.Xdotool(MoveTo(point - QPoint(12, 0)) + MoveTo(point - QPoint(1, 0)));
        ClickAt(point);
    }
}

void RunningProgram::Wheel(const QString& target, int notches) {
    UseButton(RectOf(AwaitReachable(target)).center(), notches > 0 ? kWheelUp : kWheelDown, std::abs(notches));
}

void RunningProgram::Drag(QPoint from, QPoint to) {
    m_screen.Xdotool(MoveTo(from) + QStringList{"mousedown", "1"} + MoveTo((from + to) / 2) + MoveTo(to) +
                     QStringList{"mouseup", "1"});
}

void RunningProgram::Press(const QString& key, const QString& target) {
    m_screen.Xdotool({"windowfocus", "--sync", WindowOf(AwaitReachable(target)), "key", key});
}

void RunningProgram::PressOnTop(const QString& key) {
    EXPECT_TRUE(WaitUntil([&] { return IsSettled() || testing::Test::HasFailure(); })) << key.toStdString();
    m_screen.Xdotool({"key", key});
}

void RunningProgram::Type(const QString& target, const QString& text) {
    Click(target);
    Press("ctrl+a", target);
    m_screen.Xdotool({"type", "--", text});
}

void RunningProgram::ChooseFile(const QString& path) {
    Type("fileNameEdit", path);
    // The list of completions may cover the dialog by now, and passes the key on.
    m_screen.Xdotool({"key", "Return"});
}

void RunningProgram::Answer(const QString& text, const QString& button) {
    (void)WaitUntil([&] { return DialogText().contains(text) || testing::Test::HasFailure(); });
    EXPECT_TRUE(DialogText().contains(text))
        << "No dialog says " << text.toStdString() << ": " << DialogText().toStdString();
    Click(button);
}

QString RunningProgram::Text(const QString& target) {
    return Ask("find", target)["text"].toString();
}

QVariant RunningProgram::Property(const QString& widgetName, const QString& property) {
    return Ask("find", widgetName, property)["property"].toVariant();
}

bool RunningProgram::IsVisible(const QString& target) {
    return Ask("find", target)["visible"].toBool();
}

bool RunningProgram::IsReachable(const QString& target) {
    return Ask("find", target)["reachable"].toBool();
}

bool RunningProgram::IsEnabled(const QString& target) {
    return Ask("find", target)["enabled"].toBool();
}

QRect RunningProgram::Rect(const QString& target) {
    return RectOf(Ask("find", target));
}

QList<QStringList> RunningProgram::Cells(const QString& viewName) {
    QList<QStringList> rows;
    for (const QVariant& row : Ask("cells", viewName)["rows"].toVariant().toList()) {
        rows.append(row.toStringList());
    }
    return rows;
}

QString RunningProgram::DialogText() {
    return Ask("dialog")["text"].toString();
}

QRect RunningProgram::ScreenElement(int element) {
    return RectOf(Ask("element", QString::number(element)));
}

QString RunningProgram::CursorReadout() {
    return Ask("cursors")["text"].toString();
}

QString RunningProgram::StatusText() {
    return Ask("status")["text"].toString();
}

QStringList RunningProgram::Texts(bool whole) {
    return Ask("texts", whole ? "whole" : "")["texts"].toVariant().toStringList();
}

QStringList RunningProgram::Flaws() {
    return Ask("flaws")["flaws"].toVariant().toStringList();
}

QList<QJsonObject> RunningProgram::Controls() {
    QList<QJsonObject> controls;
    for (const QJsonValue& control : Ask("controls")["controls"].toArray()) {
        controls.append(control.toObject());
    }
    return controls;
}

bool RunningProgram::IsSettled() {
    return Ask("settled")["settled"].toBool();
}

int RunningProgram::ClicksTaken() {
    return Ask("clicks")["clicks"].toInt();
}

QStringList RunningProgram::Windows() {
    QStringList titles;
    for (const QJsonValue& window : Ask("windows")["windows"].toArray()) {
        titles.append(window["title"].toString());
    }
    return titles;
}

void RunningProgram::CloseWindow(const QString& window) {
    Ask("close", window);
}

QString RunningProgram::Output() {
    m_output += m_process.readAll();
    return QString::fromUtf8(m_output);
}

QImage RunningProgram::Screenshot() {
    const QString path = ScratchPath("screen.bmp");
    Ask("screenshot", path);
    return QImage(path);
}

qint64 RunningProgram::ResidentBytes() const {
    const QByteArray pages = FileBytes(QStringLiteral("/proc/%1/statm").arg(m_process.processId()));
    return pages.split(' ').value(1).toLongLong() * sysconf(_SC_PAGESIZE);
}

testing::AssertionResult RunningProgram::Shows(const QString& target, const QString& text) {
    (void)WaitUntil([&] { return Text(target) == text || testing::Test::HasFailure(); });
    const QString shown = Text(target);
    return shown == text
               ? testing::AssertionSuccess()
               : testing::AssertionFailure() << target.toStdString() << " shows \"" << shown.toStdString() << '"';
}
