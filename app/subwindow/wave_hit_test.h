#pragma once

#include "display/paint_setting.h"

/// What lies under a point of the waveform view.
struct WaveHit {
    enum class Kind {
        Nothing,
        ChannelBox,  ///< `index` is the channel.
        MathBox,     ///< `index` is the math item.
        HorizontalBox,
        TriggerBox,
        TriggerLevel,  ///< `index` is the trigger's source number.
        TriggerPosition,
        ChannelGround,  ///< `index` is the channel.
        MathGround,
        ReferenceGround,  ///< `index` is the reference slot.
        LogicBlock,
        DecodeBlock,
        TimeCursor,  ///< `index` is the group, `which` the cursor of its pair.
        AmplitudeCursor,
        ZoomStrip,
        Traces,
    };

    Kind kind = Kind::Nothing;
    int row = 0;
    int index = 0;
    int which = 0;
    QRect rect;
};

/// Finds what is drawn at a point: markers before cursors, and cursors before the traces beneath them.
WaveHit HitTest(const PAINT_SETTING& screen, QPoint point);
