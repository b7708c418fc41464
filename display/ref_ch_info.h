#pragma once

#include <bit>

#include <QColor>
#include <QString>

#include "common/frame/wave_data.h"
#include "common/panel/ctrl_panel_param.h"

constexpr int kRefChannelCount = 4;

/// A reference channel: one channel of a stored frame, shown beside the live traces. The initial values are those of
/// an empty slot.
struct REF_CH_INFO {
    /// Bits of `flags`.
    static constexpr quint32 kLoaded = 0x1;
    static constexpr quint32 kShown = 0x2;
    static constexpr quint32 kProjectFile = 0x4;  ///< the file is a validation project and holds no frame
    static constexpr quint32 kRemove = 0x8;       ///< asks the owner to empty the slot

    QString filePath;
    quint64 availableChannels = 0;  ///< bit n: channel n of `frame` holds samples
    int sourceChannel = 0;          ///< in `frame`
    quint32 flags = 0;
    QString label;
    QColor color{255, 255, 251};
    qint64 voltDiv = 1'000'000;  ///< µV or µA per division
    double offset = 0;           ///< divisions; positive is up
    quint32 rowMask = 1;         ///< bit r: shown in display row r
    qint64 timeDiv = 4'000'000;  ///< of the file, ps; the trace is drawn at the live time/div
    qint64 horzPosition = 0;     ///< ps added to the live horizontal position
    WAVE_DATA frame;             ///< copies share the samples
    CtrlPanelParam fileParam;    ///< the settings that the file was saved with
    QString unreadSettings;      ///< what of `fileParam` could not be read, in words for the user; empty when all was

    bool IsLoaded() const { return (flags & kLoaded) != 0; }
    bool IsDrawnInRow(int row) const { return IsLoaded() && (flags & kShown) != 0 && (rowMask >> row & 1) != 0; }

    /// The channels of `availableChannels`, ascending.
    QList<int> AvailableChannelList() const {
        QList<int> channels;
        for (quint64 rest = availableChannels; rest != 0; rest &= rest - 1) {
            channels.append(std::countr_zero(rest));
        }
        return channels;
    }
};
