#pragma once

#include <QList>
#include <QVariant>

/// The sections of a power-sequence definition. The numbers are stored in projects and serve as error codes.
enum class PsSectionId : qint32 {
    SampleRate = 0,
    ChannelNumber = 1,
    RecordLength = 2,
    Threshold = 3,
    Channel = 4,
    Trigger = 5,
    TimingCheck = 6,
    TransitionalMode = 7,
    HwStrap = 8,
    UseSchmittCircuit = 10,
    TriggerPosition = 11,
    RangeStart = 12,
    RangeEnd = 13,
    Hysteresis = 14,
    AnalogSampleRate = 15,
    DigitalSampleRate = 16,
    AnalogChannel = 17,
};

/// One section of a power-sequence definition: a table of values.
struct PS_SECTION {
    int RowCount() const { return columnCount > 0 ? values.size() / columnCount : 0; }
    /// An invalid variant for an empty cell and for one outside the table.
    QVariant Cell(int row, int column) const;

    /// The section's own array in the form of `WriteVariantRecordList`.
    QByteArray Save() const;

    bool operator==(const PS_SECTION&) const = default;

    PsSectionId sectionId = PsSectionId::SampleRate;
    qint32 columnCount = 0;
    QVariantList values;  ///< row after row
};

using PsSectionList = QList<PS_SECTION>;

/// The form in which projects hold a definition.
QByteArray WriteVariantRecordList(const PsSectionList& sections);

/// Appends the form's sections. False, with the list unchanged, for a foreign or damaged form.
[[nodiscard]] bool ReadVariantRecordList(PsSectionList& sections, const QByteArray& form);
