#pragma once

#include <QByteArray>
#include <QString>

namespace sim {

/// What a made-up FPGA image can do. An image holds nothing but its name, which says it.
struct FpgaImage {
    /// An image starts with this, then its name and a line feed.
    static constexpr char kPreamble[] = "Made-up image for the simulated instrument: ";

    /// The name is empty when the bytes are no image.
    static FpgaImage Parse(const QByteArray& bytes) {
        return {bytes.startsWith(kPreamble) ? bytes.mid(sizeof kPreamble - 1, 64).split('\n').first() : QString()};
    }

    QString name;

    bool ChecksCables() const { return name == "RV7K_ChkStack"; }
    bool TestsMemory() const { return name.startsWith("DdrQc_"); }
    bool OverclocksMemory() const {
        return TestsMemory() && name.endsWith("_OverFreq") && !name.endsWith("NoOverFreq");
    }
    bool Acquires() const { return !name.isEmpty() && !ChecksCables() && !TestsMemory() && name != "PX7K_Dummy"; }
    bool HasLogic() const { return name.startsWith("LYR7K"); }
    bool IsWide() const { return name.contains("7K12"); }
    bool Rolls() const { return name == "LYR7K8R" || name == "LYR7K12R"; }
    bool MakesMaps() const { return name.endsWith("_HUR4"); }
    bool DecodesBus() const { return name.contains('_') && !name.endsWith("_Std") && !MakesMaps(); }
};

}  // namespace sim
