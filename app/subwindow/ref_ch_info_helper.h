#pragma once

#include <functional>
#include <optional>

#include "app/subwindow/shared_value.h"
#include "display/ref_ch_info.h"

/// What a reference takes from a waveform file.
struct RefFileContent {
    bool projectFile = false;  ///< A validation project, which holds no frame; the rest is then unset.
    CtrlPanelParam settings;
    WAVE_DATA frame;
    QString unreadSettings;  ///< What of `settings` could not be read, in words for the user; empty when all was.
};

/// The four reference channels of a tab. Every member but SetFileReader may be called from any thread.
class RefChInfoHelper {
public:
    /// Nothing when the file cannot be read. Without `withSamples` the frame's header is enough.
    using FileReader = std::function<std::optional<RefFileContent>(const QString& path, bool withSamples)>;

    RefChInfoHelper();

    /// Without a reader no file can be read.
    void SetFileReader(FileReader reader) { m_readFile = std::move(reader); }

    QList<REF_CH_INFO> GetRefChInfoList() const { return m_slots.Get(); }
    /// An empty slot's record for an index out of range.
    REF_CH_INFO GetRefChInfo(int index) const { return GetRefChInfoList().value(index); }
    /// With REF_CH_INFO::kRemove it empties the slot. A record of the slot's file replaces the slot's; another file is
    /// loaded first, and takes only colour, rows and label from the record. False for a bad index or file.
    bool SetRefChInfo(int index, const REF_CH_INFO& info);
    /// Shows one channel of a file with the scale that it was saved with. Slots of one file share its samples.
    /// False, with the slot unchanged, when the file cannot be read.
    bool LoadRefFromFile(int index, int sourceChannel, const QString& path);
    /// Describes a file without storing it; REF_CH_INFO::kLoaded tells that it can serve as a reference.
    REF_CH_INFO ReadRefFileInfo(const QString& path) const { return Read(path, false); }
    /// Moves a reference's trace, in divisions.
    void SetOffset(int index, double offset);

private:
    REF_CH_INFO Read(const QString& path, bool withSamples) const;
    std::optional<REF_CH_INFO> Load(int sourceChannel, const QString& path) const;
    bool Store(int index, const REF_CH_INFO& info);

    FileReader m_readFile;
    SharedValue<QList<REF_CH_INFO>> m_slots;
};
