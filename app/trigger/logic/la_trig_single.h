#pragma once

#include <QDialog>

#include "common/trigger/protocol_trig_block.h"

/// The single-level trigger on the logic inputs: one pattern of levels with at most one edge. Only OK writes the block.
class LaTrigSingle : public QDialog {
    Q_OBJECT

public:
    LaTrigSingle(ProtocolTrigBlock* block, int channelCount, QWidget* parent);
};
