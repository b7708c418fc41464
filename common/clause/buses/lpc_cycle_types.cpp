#include <map>

#include <QCoreApplication>

#include "common/clause/buses/lpc_frames.h"

namespace {

QString Tr(const char* text) {
    return QCoreApplication::translate("LPC_TrigObjWidget", text);
}

/// Don't care, then each code in base 2 with its name, if it has one.
QStringList CodeList(const std::map<int, const char*>& names, int codes = 16) {
    QStringList entries{Tr(QT_TRANSLATE_NOOP("LPC_TrigObjWidget", "XXXXb Don't Care"))};
    for (int code = 0; code < codes; ++code) {
        const QString bits = QStringLiteral("%1b").arg(code, 4, 2, QChar('0'));
        entries.append(names.contains(code) ? bits + ' ' + Tr(names.at(code)) : bits);
    }
    return entries;
}

}  // namespace

QStringList LpcCycleTypes() {
    return {Tr(QT_TRANSLATE_NOOP("LPC_TrigObjWidget", "Start of Frame")),
            Tr(QT_TRANSLATE_NOOP("LPC_TrigObjWidget", "I/O Read")),
            Tr(QT_TRANSLATE_NOOP("LPC_TrigObjWidget", "I/O Write")),
            Tr(QT_TRANSLATE_NOOP("LPC_TrigObjWidget", "Memory Read")),
            Tr(QT_TRANSLATE_NOOP("LPC_TrigObjWidget", "Memory Write")),
            Tr(QT_TRANSLATE_NOOP("LPC_TrigObjWidget", "DMA Read")),
            Tr(QT_TRANSLATE_NOOP("LPC_TrigObjWidget", "DMA Write")),
            Tr(QT_TRANSLATE_NOOP("LPC_TrigObjWidget", "Firmware Memory Read")),
            Tr(QT_TRANSLATE_NOOP("LPC_TrigObjWidget", "Firmware Memory Write")),
            Tr(QT_TRANSLATE_NOOP("LPC_TrigObjWidget", "Bus Master 0 - I/O Read")),
            Tr(QT_TRANSLATE_NOOP("LPC_TrigObjWidget", "Bus Master 0 - I/O Write")),
            Tr(QT_TRANSLATE_NOOP("LPC_TrigObjWidget", "Bus Master 0 - Memory Read")),
            Tr(QT_TRANSLATE_NOOP("LPC_TrigObjWidget", "Bus Master 0 - Memory Write")),
            Tr(QT_TRANSLATE_NOOP("LPC_TrigObjWidget", "Bus Master 1 - I/O Read")),
            Tr(QT_TRANSLATE_NOOP("LPC_TrigObjWidget", "Bus Master 1 - I/O Write")),
            Tr(QT_TRANSLATE_NOOP("LPC_TrigObjWidget", "Bus Master 1 - Memory Read")),
            Tr(QT_TRANSLATE_NOOP("LPC_TrigObjWidget", "Bus Master 1 - Memory Write"))};
}

QStringList LpcChannelList() {
    // Code 1111b cannot be chosen.
    return CodeList({{0, "Channel 0"},
                     {1, "Channel 1"},
                     {2, "Channel 2"},
                     {3, "Channel 3"},
                     {4, "Channel 4"},
                     {5, "Channel 5"},
                     {6, "Channel 6"},
                     {7, "Channel 7"}},
                    15);
}

QStringList LpcSizeList() {
    return CodeList({{0, "8Bits"}, {1, "16Bits"}, {3, "32Bits"}});
}

QStringList LpcMemorySizeList() {
    return CodeList({{0, "1Byte"}, {1, "2Bytes"}, {2, "4Bytes"}, {4, "16Bytes"}, {7, "128Bytes"}});
}
