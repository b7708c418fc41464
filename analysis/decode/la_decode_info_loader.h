#pragma once

#include <QStringList>

#include "platform/export.h"

/// The catalogue of decoder plug-ins: three parallel lists, ordered by display name.
///
/// Plug-ins are the "*.so" files in "plugin/x64/" under the current folder, else under the program's, else under this
/// library's. Their names are cached in DecodeEnv.ovr, so that a scan loads only the files that have changed. Any
/// thread may read a catalogue while none scans it.
class OSQ_EXPORT LaDecodeInfoLoader {
public:
    /// `folder` ends in "/" and takes the cache file. With an empty one the catalogue stays empty.
    explicit LaDecodeInfoLoader(const QString& folder);

    void ScanAllDecodeDLL();

    const QStringList* GetDLLNameList() const { return &m_files; }
    const QStringList* GetDecodeNameList() const { return &m_decoderNames; }
    const QStringList* GetDecodeDisplayNameLists() const { return &m_displayNames; }
    /// Only the decoders that `IsDecodeValidInOSQ` accepts; not parallel to the others.
    const QStringList* GetOsqDecodeDisplayNameLists() const { return &m_supportedDisplayNames; }

    /// The plug-in file for a decoder name or else a display name, spelt exactly; empty when there is none.
    QString GetDLLNameFromDecodeName(const QString& name) const;
    /// The same lookup in any case; -1 when it fails. An empty catalogue asks one that is scanned over `folder`.
    int GetDecodeIndexFromDecodeName(const QString& folder, const QString& name) const;
    QString GetDisplayNameFromDecodeName(const QString& folder, const QString& name) const;

    /// Whether the instrument offers this decoder for its analog channels.
    static bool IsDecodeValidInOSQ(const QString& name);

private:
    int IndexOf(const QString& name, Qt::CaseSensitivity sensitivity) const;
    LaDecodeInfoLoader OrScanOf(const QString& folder) const;

    QString m_folder;
    QStringList m_displayNames;
    QStringList m_supportedDisplayNames;
    QStringList m_decoderNames;
    QStringList m_files;
};
