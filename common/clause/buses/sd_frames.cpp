#include "common/clause/buses/sd_frames.h"

namespace {

void Walk(SdLayout layout, int& position, std::vector<SdPiece>& pieces) {
    for (const SD_FIELD_DEF& field : layout) {
        if (!field.members.empty()) {
            Walk(field.members, position, pieces);
            continue;
        }
        pieces.push_back({&field, position, field.width});
        position += field.width;
    }
}

}  // namespace

SdFrameList SdFrames(bool isSd, bool isCommand) {
    return isCommand ? sd_frames::SdCommandList(isSd) : sd_frames::SdResponseList(isSd);
}

std::vector<SdPiece> WalkSdLayout(SdLayout layout) {
    std::vector<SdPiece> pieces;
    int position = 0;
    Walk(layout, position, pieces);
    return pieces;
}

int SdFrameBits(SdLayout layout) {
    int bits = 0;
    for (const SdPiece& piece : WalkSdLayout(layout)) {
        bits += piece.bits;
    }
    return bits;
}

QStringList SdFrameTexts(SdFrameList list) {
    QStringList texts;
    for (const SD_FRAME_DEF& entry : list) {
        texts.append(entry.name);
    }
    return texts;
}
