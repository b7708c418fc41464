#pragma once

#include <QAbstractItemModel>

#include "apicore/base/virtual_ev.h"

/// An analyser that judges nothing and counts what it is told to: for what the core does around an analyser, such as
/// logging its frames.
class CountingAnalyser : public VirtualEV {
public:
    explicit CountingAnalyser(const QString& folder) : VirtualEV(EvAnalyserType::Smbus, folder) {}

    int GetTestCount() const override { return count; }
    QByteArray SaveState() override {
        stateTaken = true;
        return "later state";
    }

    bool SetSettings(const EV_SETTINGS&) override { return true; }
    bool ApplyToCtrlPanelParam(CtrlPanelParam&) override { return true; }
    std::unique_ptr<WFM_LIST> PrepareWaves(const WAVE_DATA&, const CtrlPanelParam&) override { return {}; }
    bool DecodeBus(const WFM_LIST&, const CtrlPanelParam&, const StopFlag&) override { return true; }
    bool Evaluate(const WAVE_DATA&, const CtrlPanelParam&, bool) override { return true; }
    int GetTestFailCount() const override { return 0; }
    std::unique_ptr<QAbstractItemModel> GetOverviewReport() override { return {}; }
    std::unique_ptr<QAbstractItemModel> GetDetailReport(int) override { return {}; }
    bool GetItemAcqRecords(int, int, int, QList<EVAcqMark>&) override { return false; }
    std::optional<ValueLocation> GetItemStatistics(Extreme, int) override { return {}; }
    std::optional<ItemHistogram> GetItemHistogram(int, int) override { return {}; }
    QList<LaDecodeHandler*> GetResultList() override { return {}; }
    bool LoadState(const QByteArray&) override { return false; }
    bool ClearResult() override { return false; }
    void SetAcquisitionIdx(int) override {}
    void ResetDerivedAggregates() override {}
    bool TrimAcquisitions(int) override { return false; }

    int count = 0;
    bool stateTaken = false;
};
