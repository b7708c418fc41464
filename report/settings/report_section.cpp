#include "report/settings/report_section.h"

#include <algorithm>

namespace {

int MaskBitOf(int block) {
    return 1 << std::min(block, REPORT_SECTION::kFirstListing);
}

}  // namespace

void REPORT_SECTION::Add(const ReportBlock& block, bool shown) {
    blockMask |= shown ? MaskBitOf(blocks.size()) : 0;
    blocks.append(block);
}

QList<int> REPORT_SECTION::ShownBlocks() const {
    QList<int> shown;
    for (int block = 0; block < blocks.size(); ++block) {
        if (blockMask & MaskBitOf(block))
            shown.append(block);
    }
    return shown;
}

bool REPORT_PAGE::Prepare(REPORT_SECTION& section, QSize pictureSize) {
    section.picture = QImage(pictureSize, QImage::Format_RGB32);
    section.picture.fill(Qt::white);
    ready = true;
    return true;
}
