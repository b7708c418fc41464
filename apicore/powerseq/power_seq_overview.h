#pragma once

#include <memory>

#include <QAbstractItemModel>

#include "apicore/powerseq/ps_results.h"

/// "Time", "Result", "Error Spec."; the first column also holds the time in ms under `Qt::UserRole`.
std::unique_ptr<QAbstractItemModel> BuildAcquisitionList(const QList<PS_ACQ_RESULT>& acquisitions);

/// "Spec.", "Pass Count", "Fail Count"
std::unique_ptr<QAbstractItemModel> BuildSpecSummary(const QList<PS_SPEC_SUMMARY>& summary);
