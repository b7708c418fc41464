#pragma once

#include <QImage>
#include <QSet>
#include <QStringList>

/// Turns pictures into the `src` of image elements: a data URI in a combined page, otherwise a file beside the page.
class PictureSink {
public:
    enum class Format { Png, Jpeg };

    PictureSink(const QString& folder, bool embed) : m_folder(folder), m_embed(embed) {}

    bool Embeds() const { return m_embed; }
    /// False once a picture could not be stored.
    bool Ok() const { return m_ok; }

    QString Add(const QImage& picture, const QString& fileName, Format format = Format::Png);
    /// The user's own file, which may already lie in the folder. Empty for a kind of file that pages do not show.
    QString AddUserFile(const QString& path);
    /// A file that someone else puts into the folder. Empty when it is to be embedded and is not there.
    QString Refer(const QString& fileName);

    /// `name` without the characters that file systems refuse, and numbered when it was given out before.
    QString MakeUniquePictureName(const QString& name);

    /// Removes the files that `Add` wrote, as for a page that could not be written whole.
    void RemoveWritten();

private:
    QString PathOf(const QString& fileName) const { return m_folder + '/' + fileName; }

    const QString m_folder;
    const bool m_embed;
    bool m_ok = true;
    QSet<QString> m_usedNames;
    QStringList m_written;
};
