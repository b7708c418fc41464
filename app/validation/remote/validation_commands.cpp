#include "app/validation/remote/validation_commands.h"

#include "apicore/host_interface.h"
#include "app/remote/commands/file_commands.h"
#include "app/remote/commands/remote_values.h"
#include "app/subwindow/report_tabs.h"
#include "app/validation/remote/table_commands.h"
#include "app/validation/results/result_cells.h"
#include "app/validation/run/validation.h"
#include "app/validation/wizard/ev_settings_ui.h"
#include "common/io/safe_file.h"
#include "common/validation/models/json_ev_settings.h"
#include "common/validation/oev_file.h"

namespace {

using Refusal = std::optional<RemoteError>;

constexpr int kResultFromEnd = 0;
constexpr int kCountFromEnd = 1;
constexpr char kNoVerdict[] = "---";

Refusal Unless(bool condition, RemoteError error) {
    return condition ? std::nullopt : Refusal(error);
}

}  // namespace

QString OverviewVerdict(const QAbstractItemModel& overview) {
    if (overview.rowCount() == 0) {
        return kNoVerdict;
    }
    // A row that failed fails the bus wherever it stands; an unjudged one leaves a bus that failed nowhere unjudged.
    bool unjudged = false;
    for (int row = 0; row < overview.rowCount(); ++row) {
        const QString result = CellText(overview, row, overview.columnCount() - 1);
        if (VerdictOf(result) == Verdict::Fail) {
            return QStringLiteral("Fail");
        }
        unjudged = unjudged || result == kNoVerdict;
    }
    return unjudged ? QString(kNoVerdict) : QStringLiteral("Pass");
}

namespace {

RemoteReply DetailResult(const OvRichTextTable& table, const QStringList& arguments) {
    const std::optional<int> row = arguments.isEmpty() ? std::nullopt : RemoteParseInteger(arguments[0]);
    if (!arguments.isEmpty() && !row) {
        return RemoteError::BadArgument;
    }
    const auto holds = [&](const QList<int>& rows) { return row ? rows.contains(*row) : !rows.isEmpty(); };
    return RemoteReply::Text(holds(table.FailList()) ? "Fail" : holds(table.PassList()) ? "Pass" : kNoVerdict);
}

RemoteReply SetStopCondition(QCheckBox& enabled, QSpinBox& count, const QString& argument) {
    if (IsWord(argument, "ENABLE") || IsWord(argument, "DISABLE")) {
        enabled.setChecked(IsWord(argument, "ENABLE"));
    } else if (const std::optional<int> value = RemoteParseInteger(argument)) {
        count.setValue(*value);
    } else {
        return RemoteError::BadArgument;
    }
    return RemoteReply::Done();
}

/// Builds the family. Its handlers hold copies of it, which are only references to the program.
class Family {
public:
    Family(RemoteHost& host, Validation& validation, ReportWriter writeReport)
        : m_host(host),
          m_validation(validation),
          m_session(validation.Session()),
          m_writeReport(std::move(writeReport)) {}

    RemoteCommand Build() const;

private:
    using Arguments = const QStringList&;

    /// A handler or gate that calls `function` with a copy of this object.
    template <typename Function>
    RemoteHandler Handler(Function function) const {
        return [self = *this, function](const RemoteRequest& request) -> RemoteReply {
            if constexpr (std::is_invocable_v<Function, const Family&, Arguments>) {
                return std::invoke(function, self, request.arguments);
            } else {
                return std::invoke(function, self);
            }
        };
    }
    RemoteGate Gate(Refusal (Family::*check)() const) const { return std::bind_front(check, *this); }
    RemoteHandler Pressing(void (TestRun::*slot)()) const {
        return Handler([slot](const Family& self) {
            (self.m_validation.Run().*slot)();
            return RemoteReply::Done();
        });
    }

    /// A handler of `function` that shows a waveform of the run: it waits for the cycle that ends the run to be taken,
    /// whose frame is then counted and its results whole, and a caller that cannot wait has it taken at once.
    template <typename Function>
    RemoteHandler Browsing(Function function) const {
        return [self = *this, function](const RemoteRequest& request) -> RemoteReply {
            TestRun& run = self.m_validation.Run();
            // A reset of the view shows no waveform.
            if (!run.TakingTheLast() || IsWord(request.arguments.value(0), "RESET")) {
                return std::invoke(function, self, request.arguments);
            }
            if (!request.answerLater) {
                run.TakeNow();
                return std::invoke(function, self, request.arguments);
            }
            run.AfterTaking([self, function, arguments = request.arguments, answer = request.answerLater] {
                answer(std::invoke(function, self, arguments));
            });
            return RemoteReply::Later();
        };
    }
    Refusal Available() const;
    Refusal InEvMode() const;
    Refusal CanRun() const;
    Refusal HasDetailPage() const { return Unless(DetailPage() != nullptr, RemoteError::NoSuchTable); }

    EvResultTables& Tables() const { return m_session.Results().original; }
    OvRichTextTable* DetailPage() const { return Tables().Detail(Tables().CurrentDetail()); }
    /// The indices of the overview, detail, measurement and spectrum tabs.
    QList<int> CountedReportTabs() const;

    RemoteCommand StopConditions() const;
    RemoteCommand OverviewReport() const;
    RemoteCommand DetailReport() const;
    RemoteCommand DecodeReport() const;

    RemoteReply Import(Arguments arguments) const;
    RemoteReply Export(Arguments arguments) const;
    RemoteReply Analyse() const;
    RemoteReply Browse(Arguments arguments) const;
    /// Takes "RESET", or a page, a row and an item.
    RemoteReply View(Arguments arguments) const;
    RemoteReply ResetView() const;

    RemoteHost& m_host;
    Validation& m_validation;
    TestSession& m_session;
    ReportWriter m_writeReport;
};

Refusal Family::Available() const {
    return m_validation.Replay().IsBusy() ? RemoteError::CannotExecute
                                          : Unless(m_host.context.opened.validationAllowed, RemoteError::NotAvailable);
}

Refusal Family::InEvMode() const {
    return Unless(m_host.context.CurrentCtrlPanelParam().IsValidationMode(), RemoteError::NotInValidationMode);
}

Refusal Family::CanRun() const {
    return InEvMode() ? InEvMode() : Unless(m_session.IsRealDevice(), RemoteError::NotAvailable);
}

RemoteCommand Family::Build() const {
    const RemoteGate inEvMode = Gate(&Family::InEvMode);
    const RemoteGate canRun = Gate(&Family::CanRun);
    const auto tests = [](const Family& self) {
        return RemoteReply::Integer(self.m_host.context.Engine().GetTestCount());
    };
    const auto fails = [](const Family& self) {
        return RemoteReply::Integer(self.m_host.context.Engine().GetFailCount());
    };
    // What can be browsed: a frame counts once its cycle's results are in the tables, as on the panel.
    const auto frames = [](const Family& self) { return RemoteReply::Integer(self.m_validation.Browser().Count()); };
    // The question is asked while other clients are answered; a caller that cannot wait for the reply gets it after.
    const auto exit = [self = *this](const RemoteRequest& request) {
        if (!request.answerLater) {
            self.m_validation.Run().on_bnExitEV_clicked();
            return RemoteReply::Done();
        }
        self.m_validation.Run().AskToExit([answer = request.answerLater] { answer(RemoteReply::Done()); });
        return RemoteReply::Later();
    };
    return Branch("EV", nullptr,
                  {
                      {"IMPORT", nullptr, 4501, Handler(&Family::Import), RemoteArity::Texts(2, 2)},
                      {"EXPORT", nullptr, 4502, Handler(&Family::Export), RemoteArity::Texts(2, 2), inEvMode},
                      {"EXIT", nullptr, 4503, exit, 0, inEvMode},
                      {"ACQUISITIONCOUNT?", nullptr, 4504, Handler(tests), 0, inEvMode},
                      {"FAILCOUNT?", nullptr, 4505, Handler(fails), 0, inEvMode},
                      StopConditions(),
                      {"ANALYSIS", nullptr, 4510, Handler(&Family::Analyse), 0, canRun},
                      {"FREERUN", nullptr, 4511, Pressing(&TestRun::on_bnFreeRunEV_clicked), 0, canRun},
                      {"STOP", nullptr, 4512, Pressing(&TestRun::StopAndWait), 0, inEvMode},
                      {"CLEAR", nullptr, 4513, Pressing(&TestRun::on_bnEVClear_clicked), 0, inEvMode},
                      {"BROWSECOUNT?", nullptr, 4514, Handler(frames), 0, inEvMode},
                      {"BROWSE", nullptr, 4515, Browsing(&Family::Browse), 1, inEvMode},
                      {"VIEW", nullptr, 4516, Browsing(&Family::View), RemoteArity::Between(1, 3), inEvMode},
                      OverviewReport(),
                      DetailReport(),
                      DecodeReport(),
                  },
                  Gate(&Family::Available));
}

RemoteCommand Family::StopConditions() const {
    const auto set = [](QCheckBox* enabled, QSpinBox* count) {
        return [=](const RemoteRequest& request) { return SetStopCondition(*enabled, *count, request.arguments[0]); };
    };
    const auto query = [](QSpinBox* count) {
        return [=](const RemoteRequest&) { return RemoteReply::Integer(count->value()); };
    };
    const ValidationPanelForm& form = m_session.form;
    return Branch("STOPCONDITION", nullptr,
                  {
                      {"ACQUIRECOUNT", nullptr, 4506, set(form.ckEVAcqStop, form.spEVAcqStop), 1},
                      {"ACQUIRECOUNT?", nullptr, 4507, query(form.spEVAcqStop)},
                      {"FAILCOUNT", nullptr, 4508, set(form.ckEVFailStop, form.spEVFailStopCount), 1},
                      {"FAILCOUNT?", nullptr, 4509, query(form.spEVFailStopCount)},
                  },
                  Gate(&Family::InEvMode));
}

RemoteCommand Family::OverviewReport() const {
    const auto overview = [self = *this] { return &self.Tables().Overview().Cells(); };
    const TableCommands table(overview, RemoteError::IndexOutOfRange);
    const auto result = [overview, ofRow = table.CellFromEnd(kResultFromEnd)](const RemoteRequest& request) {
        return request.arguments.isEmpty() ? RemoteReply::Text(OverviewVerdict(*overview())) : ofRow(request);
    };
    std::vector<RemoteCommand> commands = table.Queries(4517);
    commands.push_back({"PASSFAIL?", nullptr, 4521, result, RemoteArity::Between(0, 1)});
    commands.push_back({"TESTCOUNT?", nullptr, 4522, table.CellFromEnd(kCountFromEnd), 1});
    // Before the first judged acquisition the tab's table is empty; the analyser's own has the columns.
    const auto header = [] {
        const std::unique_ptr<QAbstractItemModel> model = osq_api::GetReportModel(osq_api::Report::Overview, 0);
        return model ? HeaderTexts(*model) : QStringList();
    };
    commands.push_back({"EXPORT", nullptr, 4523, table.Export(header), RemoteArity::Texts(1, 1)});
    return Branch("OVERVIEWREPORT", nullptr, commands, Gate(&Family::InEvMode));
}

RemoteCommand Family::DetailReport() const {
    const auto pages = [](const Family& self) { return RemoteReply::Integer(self.Tables().DetailCount()); };
    const auto show = [](const Family& self, Arguments arguments) -> RemoteReply {
        const std::optional<int> page = RemoteParseInteger(arguments[0]);
        if (!page) {
            return RemoteError::BadArgument;
        }
        self.Tables().ShowDetail(*page);
        return self.Tables().Detail(*page) ? RemoteReply::Done() : RemoteError::NumberOutOfRange;
    };
    const auto result = [](const Family& self, Arguments arguments) {
        return DetailResult(*self.DetailPage(), arguments);
    };
    const auto view = [](const Family& self, Arguments arguments) {
        const QStringList page{QString::number(self.Tables().CurrentDetail())};
        return self.View(IsWord(arguments[0], "RESET") ? arguments : page + arguments);
    };
    const RemoteGate hasPage = Gate(&Family::HasDetailPage);
    const RemoteGate hasPageToCount = [hasPage] { return Unless(!hasPage(), RemoteError::NotInValidationMode); };
    const TableCommands table([self = *this] { return &self.DetailPage()->Cells(); }, RemoteError::NumberOutOfRange);

    std::vector<RemoteCommand> commands{
        {"PAGECOUNT?", nullptr, 4524, Handler(pages)},
        {"PAGE", nullptr, 4525, Handler(show), 1},
    };
    std::ranges::copy(table.Queries(4526, hasPage), std::back_inserter(commands));
    commands.push_back({"PASSFAIL?", nullptr, 4530, Handler(result), RemoteArity::Between(0, 1), hasPage});
    commands.push_back({"TESTCOUNT?", nullptr, 4531, table.CellFromEnd(kCountFromEnd), 1, hasPageToCount});
    commands.push_back({"VIEW", nullptr, 4532, Browsing(view), RemoteArity::Between(1, 2)});
    commands.push_back({"EXPORT", nullptr, 4533, table.Export(), RemoteArity::Texts(1, 1), hasPage});
    return Branch("DETAILREPORT", nullptr, commands, Gate(&Family::InEvMode));
}

QList<int> Family::CountedReportTabs() const {
    static const QStringList kPages{"EVOverview", "EVDetail", "wdMeasurement", "wdSpectrumPage"};
    const ReportTabs& reports = m_session.Tab().Reports();
    QList<int> indices;
    for (int index = 0; index < reports.count(); ++index) {
        if (kPages.contains(reports.widget(index)->objectName())) {
            indices.append(index);
        }
    }
    return indices;
}

RemoteCommand Family::DecodeReport() const {
    const auto pages = [](const Family& self) { return RemoteReply::Integer(self.CountedReportTabs().size()); };
    const auto show = [](const Family& self, Arguments arguments) -> RemoteReply {
        const std::optional<int> page = RemoteParseInteger(arguments[0]);
        if (!page) {
            return RemoteError::BadArgument;
        }
        const int index = self.CountedReportTabs().value(*page, -1);
        if (index < 0) {
            return RemoteError::NumberOutOfRange;
        }
        self.m_session.Tab().Reports().setCurrentIndex(index);
        return RemoteReply::Done();
    };
    const auto current = [self = *this] {
        const ReportTabs& reports = self.m_session.Tab().Reports();
        return reports.GetReportTabModel(reports.currentIndex());
    };
    const TableCommands table(current, RemoteError::IndexOutOfRange);
    const RemoteGate inEvMode = Gate(&Family::InEvMode);
    // This one command looks at its argument before the mode.
    const auto exportTable = [inEvMode, write = table.Export()](const RemoteRequest& request) {
        return inEvMode() ? *inEvMode() : write(request);
    };

    std::vector<RemoteCommand> commands{
        {"PAGECOUNT?", nullptr, 4534, Handler(pages), 0, inEvMode},
        {"PAGE", nullptr, 4535, Handler(show), 1, inEvMode},
    };
    std::ranges::copy(table.Queries(4536, inEvMode), std::back_inserter(commands));
    commands.push_back({"EXPORT", nullptr, 4540, exportTable, RemoteArity::Texts(1, 1)});
    return Branch("DECODEREPORT", nullptr, commands);
}

RemoteReply Family::Import(Arguments arguments) const {
    const QString& format = arguments[0];
    const QString& path = arguments[1];
    // A project opens in a tab of its own, and replaces no settings.
    if (IsWord(format, "LYV")) {
        return RemoteImport(m_host, arguments);
    }
    const CtrlPanelParam panel = m_host.context.CurrentCtrlPanelParam();
    if (panel.IsValidationMode() && !panel.IsApiFreeRun()) {
        return RemoteError::ValidationRunning;
    }
    if (!m_session.IsRealDevice()) {
        return RemoteError::NotAvailable;
    }
    EV_SETTINGS settings = m_session.Tab().GetEVConfig();
    bool loaded = false;
    if (IsWord(format, "OEV")) {
        EVSettings_UI reader(panel.channelCount, 0);
        QString reason = OevFileErrorText(OevFileError::Unreadable);
        loaded = !path.isEmpty() && reader.ImportOev(path, &reason);
        settings = reader.Settings();
        if (!loaded) {
            m_validation.TellRemoteRefusal(reason);
        }
    } else if (IsWord(format, "JSON")) {
        EvJsonError error = EvJsonError::None;
        loaded = readEvSettingsJsonFile(path, settings, nullptr, &error);
        if (!loaded) {
            m_validation.TellRemoteRefusal(EvJsonErrorText(error));
        }
    } else {
        return RemoteError::NotSupported;
    }
    return loaded && m_validation.AdoptRemoteSettings(settings) ? RemoteReply::Done()
                                                                : RemoteError::BadValidationSettings;
}

RemoteReply Family::Export(Arguments arguments) const {
    const QString& format = arguments[0];
    const QString& path = arguments[1];
    if (IsWord(format, "LYV")) {
        return RemoteExport(m_host, arguments);
    }
    // Opening a pipe or a device could wait for ever; an unknown format is no file that can be written either.
    if (path.isEmpty() || !IsRegularOrAbsent(path) || !(IsWord(format, "HTML") || IsWord(format, "OEV"))) {
        return RemoteError::FileFailed;
    }
    if (IsWord(format, "HTML")) {
        return m_writeReport(path) ? RemoteReply::Done() : RemoteError::FileFailed;
    }
    const EV_SETTINGS settings = m_session.Tab().GetEVConfig();
    return EVSettings_UI::ExportOev(path, &settings) ? RemoteReply::Done() : RemoteError::FileFailed;
}

RemoteReply Family::Analyse() const {
    return m_validation.RunOrReanalyzeEV(false, false) ? RemoteReply::Done() : RemoteError::BadValidationSettings;
}

RemoteReply Family::Browse(Arguments arguments) const {
    const bool first = IsWord(arguments[0], "FIRST");
    const bool last = IsWord(arguments[0], "LAST");
    const std::optional<int> number = first || last ? std::nullopt : RemoteParseInteger(arguments[0]);
    if (!first && !last && !number) {
        return RemoteError::BadArgument;
    }
    ResultBrowser& browser = m_validation.Browser();
    // While a test runs nothing is browsed, and the client is told so.
    if (!browser.CanBrowse()) {
        return RemoteError::CannotExecute;
    }
    const int frames = browser.Count();
    const int waveform = first ? 1 : last ? frames : *number;
    // A waveform that the working directory could not keep, as when it filled up during the run, cannot be shown; the
    // one on the screen stays, and the status line says so.
    return browser.Browse(qBound(1, waveform, frames)) ? RemoteReply::Done() : RemoteError::NoWaveform;
}

RemoteReply Family::View(Arguments arguments) const {
    if (IsWord(arguments[0], "RESET")) {
        return arguments.size() == 1 ? ResetView() : RemoteError::BadArgument;
    }
    if (arguments.size() != 3) {
        return RemoteError::BadArgument;
    }
    const std::optional<int> pageNumber = RemoteParseInteger(arguments[0]);
    const std::optional<int> rowNumber = RemoteParseInteger(arguments[1]);
    const std::optional<int> itemNumber = RemoteParseInteger(arguments[2]);
    if (!pageNumber || !rowNumber || !itemNumber) {
        return RemoteError::BadArgument;
    }
    const int page = *pageNumber;
    const int row = *rowNumber;
    const int item = *itemNumber;
    const OvRichTextTable* table = Tables().Detail(page);
    if (!table) {
        return RemoteError::NumberOutOfRange;
    }
    if (!table->Cells().hasIndex(row, 0)) {
        return RemoteError::IndexOutOfRange;
    }
    const EVRowValue value = table->RowValue(row);
    QList<EVAcqMark> records;
    if (!osq_api::GetItemAcqRecords(value.waveform, page, value.occurrence, records)) {
        return RemoteError::BadArgument;
    }
    if (item < 0 || item >= records.size()) {
        return RemoteError::IndexOutOfRange;
    }
    return m_validation.Browser().ShowRecords(value.waveform, records, item) ? RemoteReply::Done()
                                                                             : RemoteError::CannotExecute;
}

RemoteReply Family::ResetView() const {
    const CtrlPanelParam taken = osq_api::GetCtrlPanelParam();
    m_host.context.Edit([&](CtrlPanelParam& panel) {
        panel.voltDiv = taken.voltDiv;
        panel.vertOffset = taken.vertOffset;
        panel.channelWord = taken.channelWord;
        panel.timeDiv = taken.timeDiv;
        panel.sampleRate = taken.sampleRate;
        panel.horzPosition = taken.horzPosition;
        return Change::kAll;
    });
    return RemoteReply::Done();
}

}  // namespace

RemoteCommand ValidationCommands(RemoteHost& host, Validation& validation, const ReportWriter& writeReport) {
    return Family(host, validation, writeReport).Build();
}
