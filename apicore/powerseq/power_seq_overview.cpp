#include "apicore/powerseq/power_seq_overview.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QStandardItemModel>

namespace {

struct Texts {
    Q_DECLARE_TR_FUNCTIONS(PowerSeqProc)
};

QStandardItem* Cell(const QString& text, Qt::GlobalColor background) {
    auto* item = new QStandardItem(text);
    item->setData(QColor(background), Qt::BackgroundRole);
    return item;
}

QStandardItem* VerdictCell(PsVerdict verdict) {
    switch (verdict) {
    case PsVerdict::Pass: return Cell(Texts::tr("Pass"), Qt::green);
    case PsVerdict::Fail: return Cell(Texts::tr("Fail"), Qt::red);
    }
    return Cell(Texts::tr("---"), Qt::lightGray);
}

}  // namespace

std::unique_ptr<QAbstractItemModel> BuildAcquisitionList(const QList<PS_ACQ_RESULT>& acquisitions) {
    auto model = std::make_unique<QStandardItemModel>();
    model->setHorizontalHeaderLabels({Texts::tr("Time"), Texts::tr("Result"), Texts::tr("Error Spec.")});
    for (const PS_ACQ_RESULT& acquisition : acquisitions) {
        const QString format =
            model->rowCount() == 0 ? Texts::tr("hh:mm:ss.zzz (yyyy-MM-dd)") : Texts::tr("hh:mm:ss.zzz");
        auto* time = new QStandardItem(QDateTime::fromMSecsSinceEpoch(acquisition.timeMs).toString(format));
        time->setData(acquisition.timeMs, Qt::UserRole);
        model->appendRow({time, VerdictCell(acquisition.result), new QStandardItem(acquisition.errorText)});
    }
    return model;
}

std::unique_ptr<QAbstractItemModel> BuildSpecSummary(const QList<PS_SPEC_SUMMARY>& summary) {
    auto model = std::make_unique<QStandardItemModel>();
    model->setHorizontalHeaderLabels({Texts::tr("Spec."), Texts::tr("Pass Count"), Texts::tr("Fail Count")});
    for (const PS_SPEC_SUMMARY& spec : summary) {
        model->appendRow({new QStandardItem(spec.specName), Cell(QString::number(spec.passCount), Qt::green),
                          Cell(QString::number(spec.failCount), Qt::red)});
    }
    return model;
}
