#pragma once

#include <atomic>

#include <QImage>
#include <QList>
#include <QStringList>

/// A titled table. With as many values as names each name heads its own value; with more values the names head columns.
struct ReportBlock {
    QString title;
    QStringList names;
    QStringList values;
    int columns = 0;
};

/// What a settings report shows of one tab.
struct REPORT_SECTION {
    /// The blocks before this one are the settings, each with a bit of `blockMask`. The others are long listings, set
    /// in smaller type, and share this bit.
    static constexpr int kFirstListing = 7;

    QString title;
    QString version;
    QString headerNote;  ///< Printed behind the date.
    QString date;
    QList<ReportBlock> blocks;
    int blockMask = 0;
    QImage picture;

    /// Appends a block. One that is not `shown` only keeps the place of those that follow.
    void Add(const ReportBlock& block, bool shown = true);
    /// The indexes of the blocks that are written, ascending.
    QList<int> ShownBlocks() const;

    QString DateLine() const { return date + u' ' + headerNote; }
    QString VersionLine() const { return "OSQ Version: " + version; }
};

/// The state of one report while it is made: size the picture for the file's type, fill the section, call the writer.
struct REPORT_PAGE {
    bool ready = false;                        ///< Set by sizing and used up by a writer, which fails without it.
    const std::atomic_bool* cancel = nullptr;  ///< Once it is set, the writer fails and leaves the file alone.

    bool Cancelled() const { return cancel && *cancel; }
    /// Gives the section a blank picture and makes the page ready. Always true.
    bool Prepare(REPORT_SECTION& section, QSize pictureSize);
};

/// How many groups of `size` it takes to hold `count` things.
constexpr int GroupsFor(int count, int size) {
    return (count + size - 1) / size;
}
