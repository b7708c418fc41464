#include "app/remote/ov_visa_monitor_dlg.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QNetworkInterface>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>

#include "common/widgets/dialog_look.h"
#include "common/widgets/ov_message_box.h"
#include "common/widgets/refusing_spin_box.h"

namespace {

constexpr QSize kDialogSize(800, 600);
constexpr int kFirstPort = 5025;
constexpr int kLastPort = 5050;
constexpr int kLabelWidth = 100;
constexpr int kButtonWidth = 80;
constexpr int kVisibleItems = 30;
constexpr int kKeptCommands = 10;
constexpr int kResultColumnWidths[] = {175, 250, 250};
constexpr int kScrollDelayMs = 50;

QFont Arial(int points) {
    return {QStringLiteral("Arial"), points};
}

template <typename Widget, typename... Arguments>
Widget* Named(const char* name, Arguments&&... arguments) {
    auto* widget = new Widget(std::forward<Arguments>(arguments)...);
    widget->setObjectName(name);
    return widget;
}

QLabel* FieldLabel(const char* name, const QString& text) {
    auto* label = Named<QLabel>(name, text);
    label->setFixedWidth(kLabelWidth);
    return label;
}

QPushButton* Button(const char* name, const QString& text) {
    auto* button = Named<QPushButton>(name, text);
    button->setMinimumWidth(kButtonWidth);
    button->setAutoDefault(false);
    return button;
}

/// The machine's IPv4 addresses. The one that only this machine can reach comes first, and is taken when the stored
/// address is none of them: there is no login, so reaching the instrument from elsewhere is the user's own choice.
QStringList HostAddresses() {
    const QHostAddress loopback(QHostAddress::LocalHost);
    QStringList addresses{loopback.toString()};
    for (const QNetworkInterface& adapter : QNetworkInterface::allInterfaces()) {
        for (const QNetworkAddressEntry& entry : adapter.addressEntries()) {
            if (entry.ip().protocol() == QAbstractSocket::IPv4Protocol && entry.ip() != loopback &&
                !entry.netmask().isNull()) {
                addresses.append(entry.ip().toString());
            }
        }
    }
    return addresses;
}

QTableView* MakeLogView(QAbstractItemModel& model) {
    auto* view = Named<QTableView>("tvResult");
    view->setFont(Arial(9));
    view->setModel(&model);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setAlternatingRowColors(true);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setCornerButtonEnabled(false);
    view->setWordWrap(false);
    view->horizontalHeader()->setHighlightSections(false);
    view->horizontalHeader()->setStretchLastSection(true);
    view->verticalHeader()->hide();
    for (int column = 0; const int width : kResultColumnWidths) {
        view->setColumnWidth(column++, width);
    }

    // Scrolling lays the table out, which a fast client must not pay for with every command.
    auto* scroll = new QTimer(view);
    scroll->setSingleShot(true);
    scroll->callOnTimeout(view, &QTableView::scrollToBottom);
    scroll->start(kScrollDelayMs);
    QObject::connect(&model, &QAbstractItemModel::rowsInserted, scroll, [scroll] {
        if (!scroll->isActive()) {
            scroll->start();
        }
    });
    return view;
}

}  // namespace

OvVISAMonitorDlg::OvVISAMonitorDlg(OvVISA& server, QWidget* parent) : QDialog(parent), m_server(server) {
    setObjectName("OvVISAMonitorDlg");
    setAttribute(Qt::WA_DeleteOnClose);
    PrepareDialog(this, tr("OvVISA Manager"));
    setFont(Arial(10));
    resize(kDialogSize);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(BuildHostGroup());
    layout->addWidget(BuildCommandGroup());
    layout->addWidget(BuildResultTabs(), 1);
    fillTemplates();
    updateHostControls();
    m_command->setFocus();
}

QGroupBox* OvVISAMonitorDlg::BuildHostGroup() {
    m_tcp = Named<QRadioButton>("raTcpServer", tr("TCP Server"));
    m_grpc = Named<QRadioButton>("ragRPCServer", tr("gRPC"));
    m_tcp->setChecked(true);
    m_startStop = Button("btnStartStop", {});
    connect(m_startStop, &QPushButton::clicked, this, &OvVISAMonitorDlg::on_btnStartStop_clicked);
    auto* choice = new QHBoxLayout;
    for (QRadioButton* host : {m_tcp, m_grpc}) {
        host->setMinimumWidth(kLabelWidth);
        choice->addWidget(host);
    }
    choice->addStretch();
    choice->addWidget(m_startStop);

    auto* line = Named<QFrame>("line");
    line->setFrameStyle(int(QFrame::HLine) | QFrame::Sunken);

    m_address = Named<QComboBox>("cbIP");
    m_address->addItems(HostAddresses());
    m_port = Named<RefusingSpinBox>("spPort");
    m_port->setRange(kFirstPort, kLastPort);
    m_port->setButtonSymbols(QAbstractSpinBox::NoButtons);
    m_addressRow = new QWidget;
    auto* address = new QHBoxLayout(m_addressRow);
    address->setContentsMargins({});
    address->addWidget(FieldLabel("lbIP", tr("IP:")));
    address->addWidget(m_address, 1);
    address->addSpacing(kLabelWidth / 2);
    address->addWidget(FieldLabel("lbPort", tr("Port:")));
    address->addWidget(m_port, 1);

    m_exposure = Named<QLabel>("lbExposure");
    m_exposure->setWordWrap(true);
    m_exposure->setStyleSheet(QStringLiteral("color: #c0392b;"));
    connect(m_address, &QComboBox::currentTextChanged, this, &OvVISAMonitorDlg::updateExposure);

    auto* group = Named<QGroupBox>("gbHost", tr("Host"));
    auto* layout = new QVBoxLayout(group);
    layout->addLayout(choice);
    layout->addWidget(line);
    layout->addWidget(m_addressRow);
    layout->addWidget(m_exposure);
    updateExposure();
    OnRefusalChange(m_addressRow, this, [this] { updateHostControls(); });
    return group;
}

QGroupBox* OvVISAMonitorDlg::BuildCommandGroup() {
    m_template = Named<QComboBox>("cbTemplate");
    m_command = Named<QComboBox>("cbCommand");
    m_command->setEditable(true);
    m_command->setMaxCount(kKeptCommands);
    m_command->setInsertPolicy(QComboBox::NoInsert);
    // Arguments depend on their case, which completion would change.
    m_command->setCompleter(nullptr);
    for (QComboBox* box : {m_template, m_command}) {
        box->setMaxVisibleItems(kVisibleItems);
        box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        box->setMinimumContentsLength(kVisibleItems);
    }
    QPushButton* query = Button("btnQuery", tr("Query"));
    query->setDefault(true);
    connect(query, &QPushButton::clicked, this, &OvVISAMonitorDlg::on_btnQuery_clicked);

    auto* group = Named<QGroupBox>("gbCommand", tr("Command"));
    auto* layout = new QGridLayout(group);
    layout->addWidget(FieldLabel("lbTemplate", tr("Template")), 0, 0);
    layout->addWidget(m_template, 0, 1);
    layout->addWidget(FieldLabel("lbCommand", tr("Command")), 1, 0);
    layout->addWidget(m_command, 1, 1);
    layout->addWidget(query, 2, 1, Qt::AlignRight);
    return group;
}

QWidget* OvVISAMonitorDlg::BuildResultTabs() {
    QTableView* results = MakeLogView(m_server.resultModel());
    connect(results->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this, results](const QModelIndex& row) {
                // The current row also moves on when the log drops it, which must not replace what is being typed.
                if (row.isValid() && (results->hasFocus() || !m_command->hasFocus())) {
                    m_command->setEditText(row.siblingAtColumn(RemoteLogModel::kRequest).data().toString());
                }
            });
    QPushButton* clear = Button("btnClearResult", tr("Clear"));
    connect(clear, &QPushButton::clicked, this, [this] { m_server.resultModel().Clear(); });

    auto* page = Named<QWidget>("tbResult");
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(clear, 0, Qt::AlignRight);
    layout->addWidget(results);
    auto* tabs = Named<QTabWidget>("tabWidget");
    tabs->setTabPosition(QTabWidget::South);
    tabs->addTab(page, tr("Command / Return Data"));
    return tabs;
}

void OvVISAMonitorDlg::fillTemplates() {
    connect(m_template, qOverload<int>(&QComboBox::currentIndexChanged), this,
            [this] { m_command->setEditText(m_template->currentData().toString()); });
    for (const CommandTemplate& entry : m_server.commandTree().Templates()) {
        m_template->addItem(entry.label, entry.command);
    }
}

void OvVISAMonitorDlg::setHostConfig(int hostType, const QString& address, quint16 port) {
    if (hostType == int(HostType::Tcp) || hostType == int(HostType::Grpc)) {
        (hostType == int(HostType::Tcp) ? m_tcp : m_grpc)->setChecked(true);
    }
    m_address->setCurrentIndex(std::max(m_address->findText(address), 0));
    m_port->setValue(port);
    updateHostControls();
}

void OvVISAMonitorDlg::updateExposure() {
    const QString address = m_address->currentText();
    m_exposure->setVisible(!QHostAddress(address).isLoopback());
    m_exposure->setText(tr("Anyone who can reach %1 can control the instrument and read, write and delete its files: "
                           "remote control has no login. Choose 127.0.0.1 unless another machine must connect.")
                            .arg(address));
}

void OvVISAMonitorDlg::addCommands(const QStringList& commands) {
    m_command->addItems(commands);
}

void OvVISAMonitorDlg::updateHostControls() {
    const bool secondary = m_server.isHostRunning(HostType::Secondary);
    const bool grpc = m_server.isHostRunning(HostType::Grpc);
    const bool running = !secondary && (grpc || m_server.isHostRunning(HostType::Tcp));
    if (running) {
        (grpc ? m_grpc : m_tcp)->setChecked(true);
    }
    for (QWidget* control : std::initializer_list<QWidget*>{m_tcp, m_grpc, m_addressRow}) {
        control->setEnabled(!secondary && !running);
    }
    // A port typed beyond the range is red and says why; Start would listen on the port before.
    m_startStop->setEnabled(!secondary && !HoldsRefusal(m_addressRow));
    m_startStop->setText(running ? tr("Stop") : tr("Start"));
}

void OvVISAMonitorDlg::on_btnStartStop_clicked() {
    const HostType type = m_grpc->isChecked() ? HostType::Grpc : HostType::Tcp;
    if (m_server.isHostRunning(type)) {
        m_server.stopHost(type);
        m_server.startLocal();
        updateHostControls();
        return;
    }

    const QString address = m_address->currentText();
    const auto port = quint16(m_port->value());
    // The local host goes only once the other one serves, so that a failure costs its clients nothing.
    if (type == HostType::Grpc ? m_server.startRpc(port, address) : m_server.startTcp(address, port)) {
        m_server.stopHost(HostType::Local);
        updateHostControls();
        emit saveConfig(uint(type), address, port);
        return;
    }
    QString text = tr("Unable to establish OvVISA host server on the specified port on this PC.");
    if (type == HostType::Grpc) {
        text += ' ' + m_server.hostErrorString(type);
    }
    m_server.stopHost(type);
    m_server.startLocal();
    ShowMessage(tr("OvVISA Error"), text, OvMessageBox::Warning, this);
}

void OvVISAMonitorDlg::on_btnQuery_clicked() {
    const QString command = m_command->currentText();
    m_server.Write(command);
    m_command->insertItem(0, command);
    m_command->setCurrentIndex(0);

    QStringList commands;
    for (int i = 0; i < m_command->count(); ++i) {
        commands.append(m_command->itemText(i));
    }
    emit saveCommand(commands);
}
