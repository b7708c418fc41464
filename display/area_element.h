#pragma once

#include <QRect>
#include <QVector>

/// The rectangles of one display area ("row"), in widget coordinates, indexed by AreaElement. One that is not laid out
/// is a null rectangle. The index also serves as the code of what a mouse press has hit.
using AreaRects = QVector<QRect>;

namespace AreaElement {

constexpr int kWidget = 0;
constexpr int kCell = 1;     ///< the area with its margin for ground markers
constexpr int kDrawing = 2;  ///< graticule and traces
constexpr int kInfoStrip = 3;
constexpr int kTriggerBox = 4;
constexpr int kHorizontalBox = 5;
constexpr int kTriggerPosition = 46;
constexpr int kLogicLabels = 311;
constexpr int kDecodeLabels = 312;
constexpr int kStatusIcon = 313;
constexpr int kZoomFrame = 314;
constexpr int kZoomPicture = 315;
constexpr int kCount = 316;

/// A run of like elements. They count downward, so that a search from the back meets number 0 first.
struct Run {
    int elementOfFirst;
    int count;

    constexpr int operator[](int number) const { return elementOfFirst - number; }
    constexpr bool Contains(int element) const { return element <= elementOfFirst && element > elementOfFirst - count; }
    constexpr int NumberOf(int element) const { return elementOfFirst - element; }
};

constexpr Run kMathBoxes{9, 4};
/// Box n shows the n-th channel of CtrlPanelParam::OnChannelList.
constexpr Run kChannelBoxes{25, 16};
constexpr Run kTriggerLevels{45, 4};
constexpr Run kReferenceGrounds{50, 4};
constexpr Run kMathGrounds{54, 4};
constexpr Run kChannelGrounds{310, 256};

// Each cursor group has four handles: strips that are centred on their line and as long as it.
constexpr int kFirstCursor = 26;
constexpr int kLastCursor = 41;
constexpr int kHandlesPerGroup = 4;

/// `which` is 0 for the first cursor of a pair.
constexpr int AmplitudeCursor(int group, int which) {
    return kFirstCursor + kHandlesPerGroup * group + 1 - which;
}
constexpr int TimeCursor(int group, int which) {
    return AmplitudeCursor(group, which) + 2;
}

}  // namespace AreaElement

// These take apart an element from kFirstCursor to kLastCursor.
constexpr int CursorHitGroup(int element) {
    return (element - AreaElement::kFirstCursor) / AreaElement::kHandlesPerGroup;
}
constexpr bool CursorHitIsAmplitude(int element) {
    return (element & 2) != 0;
}
constexpr int CursorHitIsSecond(int element) {
    return 1 - (element & 1);
}

/// Indices into the rectangles of the spectrum window. The first three are those of an area.
namespace SpectrumElement {

constexpr int kDrawing = AreaElement::kDrawing;
/// One label for each vertical grid line, left to right; a label without width is left out.
constexpr int kFirstFrequencyLabel = 3;
constexpr int kFrequencyLabels = 11;
/// One label for each horizontal grid line from the top, without the lowest.
constexpr int kFirstLevelLabel = 14;
constexpr int kLevelLabels = 8;
constexpr int kCount = 22;

}  // namespace SpectrumElement
