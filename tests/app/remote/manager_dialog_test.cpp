#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableView>
#include <QTcpServer>

#include "app/remote/ov_visa_monitor_dlg.h"
#include "tests/app/remote/server_fixture.h"

namespace {

class ManagerDialog : public ServerFixture {
protected:
    template <typename Widget>
    Widget* Find(const char* name) {
        if (!dialog) {
            dialog = std::make_unique<OvVISAMonitorDlg>(server, nullptr);
        }
        return dialog->findChild<Widget*>(name);
    }

    /// Any free port, since those that the dialog offers may be in use.
    void ChooseLoopback(quint16 port) {
        Find<QSpinBox>("spPort")->setRange(port, port);
        Find<QComboBox>("cbIP")->setCurrentText("127.0.0.1");
    }

    std::unique_ptr<OvVISAMonitorDlg> dialog;
};

TEST_F(ManagerDialog, SwitchesBetweenTheLocalHostAndTcp) {
    ASSERT_TRUE(server.startLocal());
    auto* addresses = Find<QComboBox>("cbIP");
    // The old default, all interfaces, is in no list: what takes its place must be this machine alone.
    dialog->setHostConfig(4, "0.0.0.0", 6000);
    EXPECT_EQ(addresses->currentText(), "127.0.0.1");
    EXPECT_EQ(Find<QSpinBox>("spPort")->value(), 5050);

    const quint16 port = FreePort();
    ChooseLoopback(port);
    QVariantList saved;
    QObject::connect(dialog.get(), &OvVISAMonitorDlg::saveConfig,
                     [&](uint type, const QString& address, ushort number) {
                         saved = {type, address, number};
                     });
    auto* button = Find<QPushButton>("btnStartStop");
    button->click();
    EXPECT_EQ(saved, (QVariantList{4, "127.0.0.1", port}));
    EXPECT_EQ(button->text(), "Stop");
    EXPECT_FALSE(addresses->isEnabled());
    EXPECT_FALSE(RemoteClient::LocalSocketServes());
    EXPECT_EQ(RemoteClient(port).Ask("*NUMCHS?"), "4");

    button->click();
    EXPECT_FALSE(server.isHostRunning(HostType::Tcp));
    EXPECT_EQ(RemoteClient().Ask("*NUMCHS?"), "4");
}

TEST_F(ManagerDialog, WarnsOfEveryAddressThatOthersCanReach) {
    auto* addresses = Find<QComboBox>("cbIP");
    auto* exposure = Find<QLabel>("lbExposure");
    EXPECT_TRUE(exposure->isHidden());
    // A machine without a network has only its own address to offer.
    for (int i = 1; i < addresses->count(); ++i) {
        addresses->setCurrentIndex(i);
        EXPECT_FALSE(exposure->isHidden()) << addresses->currentText().toStdString();
        EXPECT_TRUE(exposure->text().contains(addresses->currentText()));
        EXPECT_TRUE(exposure->text().contains("no login"));
    }
    addresses->setCurrentIndex(0);
    EXPECT_TRUE(exposure->isHidden());
}

TEST_F(ManagerDialog, AFailedStartWarnsAndLeavesTheLocalHost) {
    ASSERT_TRUE(server.startLocal());
    QTcpServer other;
    ASSERT_TRUE(other.listen(QHostAddress::LocalHost));
    ChooseLoopback(other.serverPort());
    QString warning;
    QTimer user;
    user.callOnTimeout([&] {
        if (QWidget* box = QApplication::activeModalWidget()) {
            for (const QLabel* label : box->findChildren<QLabel*>()) {
                warning += label->text();
            }
            box->close();
        }
    });
    user.start(1);
    for (const char* host : {"raTcpServer", "ragRPCServer"}) {
        Find<QRadioButton>(host)->click();
        Find<QPushButton>("btnStartStop")->click();
        EXPECT_TRUE(std::exchange(warning, {}).contains("Unable to establish OvVISA host server")) << host;
        EXPECT_EQ(RemoteClient().Ask("*NUMCHS?"), "4");
    }
}

TEST_F(ManagerDialog, ASecondaryInstanceCannotStartAHost) {
    server.markSecondary();
    for (const char* control : {"raTcpServer", "ragRPCServer", "cbIP", "spPort", "btnStartStop"}) {
        EXPECT_FALSE(Find<QWidget>(control)->isEnabled()) << control;
    }
}

TEST_F(ManagerDialog, SendsTemplatesAndKeepsTheTenNewestCommands) {
    table.Add(Branch("CH\\d+", nullptr, {{"BWLIMIT", "BWL", 9, Always(RemoteReply::Done())}}));
    server.setCommandTable(table.Nodes());
    auto* command = Find<QComboBox>("cbCommand");
    EXPECT_EQ(command->currentText(), "*NUMCHS?");
    Find<QComboBox>("cbTemplate")->setCurrentText("    BWLIMIT");
    EXPECT_EQ(command->currentText(), "CHx:BWLIMIT");

    dialog->addCommands(QString("a b c d e f g h i j").split(' '));
    QStringList saved;
    QObject::connect(dialog.get(), &OvVISAMonitorDlg::saveCommand, [&](const QStringList& list) { saved = list; });
    for (const char* text : {"BOGUS", "ECHO hi", "ECHO hi"}) {
        command->setEditText(text);
        Find<QPushButton>("btnQuery")->click();
    }
    EXPECT_EQ(saved.join(','), "ECHO hi,ECHO hi,BOGUS,a,b,c,d,e,f,g");

    const RemoteLogModel& log = server.resultModel();
    ASSERT_TRUE(WaitUntil([&] { return log.rowCount() == 3; }));
    EXPECT_EQ(log.index(0, 2).data().toString(), "Error Code: 9997");
    EXPECT_EQ(log.index(0, 0).data(Qt::ForegroundRole), QColor(Qt::red));
    EXPECT_EQ(log.index(1, 2).data().toString(), "hi");
    Find<QTableView>("tvResult")->selectRow(0);
    EXPECT_EQ(command->currentText(), "BOGUS");
    Find<QPushButton>("btnClearResult")->click();
    EXPECT_EQ(log.rowCount(), 0);
}

}  // namespace
