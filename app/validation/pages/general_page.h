#pragma once

#include <optional>

#include "app/validation/pages/field_page.h"

class QComboBox;
class QGridLayout;
class QLabel;

/// The capture values that a General page stores, over those of the protocol list.
struct GeneralCapture {
    int64_t sampleRate = 500'000'000;
    int32_t vScaleMinDivs = 3;
    int32_t vScaleMaxDivs = 7;
    int64_t auxValueB = 1'000'000;
    double verticalPosition = -3.5;  ///< divisions
    int32_t triggerPosition = -40;   ///< percent of the capture time
};

/// Shows what a probe of that `EvProbeType` needs. Any other value leaves the label as it is.
void ShowProbeHint(QLabel* label, int probeType);

/// The first step: the inputs and probes of the bus's lines and its working voltage, then what a bus adds.
class VirtualGeneralSettings_EV : public FieldPage {
    Q_OBJECT

public:
    void saveToModel(VirtualEVStruct* model) override;

    /// False when the instrument lacks that input, which then is appended as a red entry that cannot be chosen.
    bool ValidateChannelIndex(int index, QComboBox* combo) const;

protected:
    struct Line {
        const char* name;  ///< in the object names: "cbSCL", "cbProbe_SCL"
        QString label;
    };

    /// `lines` are in the model's order; `workingVoltageUv` also gives their thresholds. A bus without a working
    /// voltage adds its own levels and gives the thresholds by `LineVoltageUv`.
    VirtualGeneralSettings_EV(VirtualEVStruct* model, int channelCount, const QList<Line>& lines,
                              std::optional<ModelNumber> workingVoltageUv, QWidget* parent);

    virtual GeneralCapture Capture() const { return {}; }
    /// Twice the threshold of the lines.
    virtual int64_t LineVoltageUv(const VirtualEVStruct& model) const {
        return m_workingVoltageUv ? m_workingVoltageUv->get(model) : 0;
    }

private:
    void AddLine(QGridLayout* grid, int index, const Line& line);
    void AddWorkingVoltage();

    const int m_channelCount;
    const std::optional<ModelNumber> m_workingVoltageUv;
};
