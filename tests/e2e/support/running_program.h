#pragma once

#include <gtest/gtest.h>

#include <functional>

#include <QImage>
#include <QJsonObject>
#include <QLocalSocket>
#include <QProcess>

#include "tests/e2e/support/virtual_screen.h"
#include "tests/support/test_files.h"
#include "tests/support/wait_until.h"

/// The real OSQ64 on a VirtualScreen, with the test's HOME. Input goes through the X server, as a user's does; a
/// plug-in inside the program says where the controls are and what they show.
///
/// A `target` is a widget's object name or, failing that, the text of a button, menu entry, tab or item (or an item's
/// tool tip) in the open menu, the modal dialog or else any window. Input waits until its target can take it.
class RunningProgram {
public:
    /// `environment` holds further variables, such as OSQ_SIM_SCENARIO. The program is killed with this object.
    explicit RunningProgram(const VirtualScreen& screen, const QStringList& arguments = {},
                            const QMap<QString, QString>& environment = {}, const QString& program = Path());
    ~RunningProgram();

    static QString Path();

    /// Answers the "Demo Mode" box and waits for the main window.
    void EnterDemoMode();
    /// Waits for the main window and gives it the whole screen.
    void AwaitMainWindow();
    /// Closes the main window, confirms, and returns the exit code.
    int Quit();
    /// -1 when the program crashes or does not end.
    int AwaitExit();

    // ---- Input ----

    void Click(const QString& target);
    void DoubleClick(const QString& target);
    /// Clicks a menu button, then each entry on the way.
    void Choose(const QString& button, const QStringList& entries);
    /// Positive notches turn away from the user.
    void Wheel(const QString& target, int notches);
    void ClickAt(QPoint point);
    void Drag(QPoint from, QPoint to);
    /// Sends a key, as xdotool names it, to the window that holds `target`.
    void Press(const QString& key, const QString& target = "MainWindow");
    /// Sends a key to what has the focus, once every shown window is on the screen, as a user waits to see it.
    void PressOnTop(const QString& key);
    /// Replaces the text of an editor.
    void Type(const QString& target, const QString& text);
    /// Answers a file dialog.
    void ChooseFile(const QString& path);
    /// Waits for a modal dialog whose title or labels contain `text`, and clicks one of its buttons.
    void Answer(const QString& text, const QString& button);

    // ---- What it shows, at this moment ----

    QString Text(const QString& target);
    QVariant Property(const QString& widgetName, const QString& property);
    bool IsVisible(const QString& target);
    /// Visible and not behind an open menu or another modal dialog.
    bool IsReachable(const QString& target);
    bool IsEnabled(const QString& target);
    /// In screen coordinates, as are all rectangles and points here.
    QRect Rect(const QString& target);
    /// No rows when the view is not shown.
    QList<QStringList> Cells(const QString& viewName);
    /// The title and labels of the modal dialog; empty without one.
    QString DialogText();
    /// Where an AreaElement of the waveform lies, in its first row.
    QRect ScreenElement(int element);
    QString CursorReadout();
    /// The notice across the current tab's waveform; empty for none.
    QString StatusText();
    /// One line for each reachable button or label that is blank, clipped or cut off.
    QStringList Flaws();
    /// What the reachable labels, buttons, group titles, tabs, combo boxes (every choice), views (titles and cells) and
    /// menu entries read, and the start-up picture's message while it shows. `whole` takes in too what lies scrolled
    /// out of sight, but not what is folded or hidden.
    QStringList Texts(bool whole = false);
    /// The buttons, tabs and menu entries that can take input, each with its "name", "text", "enabled" and "rect".
    QList<QJsonObject> Controls();
    /// Every shown window, menu and dialog is on the screen, where input reaches it and its texts can be read.
    bool IsSettled();
    /// How many clicks the program has taken so far. The program answers only between events, so by the time a click
    /// is counted here it has been handled, or it has opened a dialog that now waits for the user.
    int ClicksTaken();
    /// The titles of the shown windows other than the main one.
    QStringList Windows();
    /// Closes a window, found by its object name or title, as its close button would.
    void CloseWindow(const QString& window);
    /// All that the program has written so far, on either stream.
    QString Output();
    QImage Screenshot();
    qint64 ResidentBytes() const;

    /// Waits until the target has this text.
    testing::AssertionResult Shows(const QString& target, const QString& text);

private:
    /// Empty once the program has ended.
    QJsonObject Ask(const QString& kind, const QString& target = {}, const QString& property = {});
    QJsonObject AwaitReachable(const QString& target);
    /// What became of the program, for a failure: "hangs" while it still runs, else how it ended.
    QString Fate();
    /// Where each thread of the program stands, when a debugger is at hand to tell.
    QString Stacks();
    void UseButton(QPoint point, int button, int times);

    const VirtualScreen& m_screen;
    QProcess m_process;
    QLocalSocket m_probe;
    QByteArray m_output;
};
