#pragma once

#include <optional>

#include <QList>
#include <QString>

#include "common/powerseq/ps_cells.h"

/// One of the two channels of a timing check.
struct PsItemSide {
    QString label;
    PsRuleCode ruleCode = PsRuleCode::None;
    double ruleValue = 0;
    QString ruleText;  ///< the voltage that the rule came to
    qint32 passCount = 0;
    qint64 marker = 0;  ///< the sample at which the measurement starts (A) or ends (B)
    double markerLevelUv = 0;
    qint32 channelCode = kPsNoChannel;
};

struct PsLimit {
    double value = 0;
    bool present = false;
    QString text;
};

/// One timing check in one acquisition.
struct PS_TIMING_ITEM {
    /// An item that was not measured or has no limit is neither a pass nor a failure.
    bool IsJudged() const { return valid && (minimum.present || maximum.present); }

    QString specName;
    QString description;
    qint32 measurementId = 0;
    PsItemSide a;
    PsItemSide b;
    PsLimit minimum;
    PsLimit maximum;
    qint32 rangeStart = 0;  ///< a cursor's letter; only carried along
    qint32 rangeEnd = 0;
    bool valid = false;  ///< the measurement produced a value
    bool failed = false;
    QString valueText;
    double value = 0;
};

enum class PsVerdict : qint32 { Pass = 1, Fail = 2 };

struct PS_ACQ_RESULT {
    qint64 timeMs = 0;  ///< since the epoch
    PsVerdict result = PsVerdict::Pass;
    QString errorText;  ///< the names of the failed checks
};

/// One timing check over all acquisitions.
struct PS_SPEC_SUMMARY {
    QString specName;
    qint32 passCount = 0;
    qint32 failCount = 0;
};

/// Everything that a power-sequence run has found.
struct PsResults {
    /// Takes the judged items of one more acquisition and returns its verdict.
    PsVerdict Add(const QList<PS_TIMING_ITEM>& acquisitionItems, qint64 timeMs);

    /// The form in which projects hold the results.
    QByteArray Save() const;
    /// Nothing for a foreign or damaged form.
    static std::optional<PsResults> Load(const QByteArray& form);
    /// Where a form that begins with `head` and claims `total` bytes ends: nothing while `head` is too short to tell,
    /// -1 when the whole of it is no form. A foreign form ends at once, at 0.
    static std::optional<int64_t> End(const QByteArray& head, int64_t total);

    QList<PS_ACQ_RESULT> acquisitions;
    QList<PS_SPEC_SUMMARY> summary;
    QList<QList<PS_TIMING_ITEM>> items;  ///< parallel to `acquisitions`
};
