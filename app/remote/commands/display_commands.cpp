#include <algorithm>
#include <limits>

#include <QMenu>
#include <QPointer>
#include <QSystemTrayIcon>

#include "app/remote/commands/command_families.h"
#include "app/remote/commands/panel_handlers.h"
#include "common/text/unit_scale.h"

namespace {

constexpr double kPsPerMs = 1e9;

constexpr RemoteWord<DisplayLayout> kLayouts[] = {
    {"1x1", DisplayLayout::Grid1x1}, {"2x1", DisplayLayout::Grid2x1}, {"1x2", DisplayLayout::Grid1x2},
    {"2x2", DisplayLayout::Grid2x2}, {"3x1", DisplayLayout::Grid3x1}, {"1x3", DisplayLayout::Grid1x3},
    {"4x1", DisplayLayout::Grid4x1}, {"1x4", DisplayLayout::Grid1x4},
};
constexpr RemoteWord<qint32> kPersistenceWords[] = {{"OFF", kPersistenceOff}, {"Infinite", kPersistenceInfinite}};

RemoteReply Resize(QWidget& window, const QStringList& arguments) {
    const QSize size(arguments[0].toInt(), arguments[1].toInt());
    const QSize smallest = window.minimumSize().expandedTo({1, 1});
    if (size.expandedTo(smallest).boundedTo({kMaxRemotePixels, kMaxRemotePixels}) != size) {
        return RemoteError::BadArgument;
    }
    window.resize(size);
    return RemoteReply::Done();
}

EditOutcome SetPersistence(CtrlPanelParam& panel, const RemoteRequest& request) {
    if (const std::optional<qint32> value = RemoteCodeOfName(request.arguments[0], kPersistenceWords)) {
        return panel.SetHurMode(*value, false);
    }
    const std::optional<double> ps = RemoteParseTime(request.arguments[0]);
    if (!ps || *ps < 0 || *ps / kPsPerMs > std::numeric_limits<qint32>::max()) {
        return RemoteError::BadArgument;
    }
    return panel.SetHurMode(qint32(*ps / kPsPerMs), false);
}

RemoteReply QueryPersistence(const CtrlPanelParam& panel) {
    const qint32 ms = panel.PersistenceMs();
    return RemoteReply::Text(ms > 0 ? FormatTimeValue(ms * kPsPerMs) : RemoteNameOfCode(ms, kPersistenceWords));
}

/// Hides the window behind an icon in the notification area, from which the user can fetch it back.
class WindowHider {
    Q_DECLARE_TR_FUNCTIONS(MainWindow)

public:
    explicit WindowHider(QWidget* window) : m_window(window) {}
    ~WindowHider() { delete m_trayIcon; }

    RemoteReply Hide() {
        if (!m_trayIcon) {
            m_trayIcon = new QSystemTrayIcon(QPixmap(QStringLiteral(":/Pic/res/PX7K_APP.ico")), m_window);
            auto* menu = new QMenu(m_window);
            menu->addAction(tr("Show"), m_trayIcon.data(), [this] { Show(); });
            m_trayIcon->setContextMenu(menu);
            QObject::connect(m_trayIcon, &QObject::destroyed, menu, &QObject::deleteLater);
        }
        m_trayIcon->show();
        m_window->hide();
        return RemoteReply::Done();
    }

    RemoteReply Show() {
        if (QSystemTrayIcon* icon = std::exchange(m_trayIcon, nullptr)) {
            icon->hide();
            icon->deleteLater();
        }
        m_window->show();
        return RemoteReply::Done();
    }

private:
    QWidget* m_window;
    QPointer<QSystemTrayIcon> m_trayIcon;
};

}  // namespace

void AddDisplayCommands(CommandTable& table, RemoteHost& host) {
    ScopeContext& context = host.context;
    const PanelHandlers panel(host);
    const auto persistence = [&context, set = panel.Setting(SetPersistence)](const RemoteRequest& request) {
        if (!IsWord(request.arguments[0], "RESET")) {
            return set(request);
        }
        context.Display().ClearPersist();
        context.RequestRedraw();
        return RemoteReply::Done();
    };
    table.Add(Branch("DISPLAY", "DIS",
                     {
                         {"PANELSIZE", nullptr, 4001,
                          [&](auto& request) { return Resize(*context.Window(), request.arguments); }, 2},
                         {"PANELTYPE", nullptr, 4002,
                          panel.WordSetting(kLayouts, RemoteError::UnknownValue,
                                            std::mem_fn(&CtrlPanelParam::SetLayout), Refresh::kEverything),
                          1},
                         {"PANELTYPE?", nullptr, 4003, panel.Query([](auto& p) {
                              return RemoteReply::Text(RemoteNameOfCode(p.Layout(), kLayouts));
                          })},
                         {"PERSISTENCE", "PERS", 4004, persistence, 1},
                         {"PERSISTENCE?", "PERS?", 4005, panel.Query(QueryPersistence)},
                         {"ZOOMWINDOW", nullptr, 4006, Always(RemoteError::NotSupported), RemoteArity::Any()},
                     }));

    const auto hider = std::make_shared<WindowHider>(context.Window());
    table.Add(Branch("WINDOWS", "WINDOW",
                     {
                         {"HIDE", nullptr, 8501, [hider](auto&) { return hider->Hide(); }},
                         {"SHOW", nullptr, 8502, [hider](auto&) { return hider->Show(); }},
                     }));
}
