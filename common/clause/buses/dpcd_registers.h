#pragma once

#include <span>

#include <QStringList>

/// A byte of the DisplayPort configuration data (DPCD) that a native AUX command may address.
struct DpcdRegister {
    quint32 address;  ///< 20 bits
    QString name;     ///< empty where the address alone is shown
};

/// Every row of the map, by address.
std::span<const DpcdRegister> DpcdRegisters();
/// The rows that the address list offers, in order; entry i of the list is row i - 1, after "any address".
std::span<const DpcdRegister> OfferedDpcdRegisters();
/// "00100h LINK_BW_SET", for each offered row.
const QStringList& OfferedDpcdTexts();
/// The offered row with that address, counted from 1; 0 for none.
int OfferedDpcdEntry(quint32 address);
