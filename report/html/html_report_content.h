#pragma once

#include <QImage>

#include "report/html/html_text.h"

// What the report pages are made from.

/// The user's choices that every kind of page has.
struct HtmlPageOptions {
    enum HtmlType : int { kUncombined, kCombined };

    QString title;
    int htmlType = kUncombined;  ///< A combined page embeds its pictures; the other has them beside it.
    bool addUserInfo = false;
    QString userInfoText;
    bool useUserLogo = false;
    QString logoPath;
    QString reportFolder;
    QString pagePath;
};

/// Names and values.
using ConfigFields = QList<std::pair<QString, QString>>;

/// One check of a power sequence.
struct PsSection {
    QString name;
    QString result;
    QString description;
    QStringList columnTitles;
    QStringList values;
    QImage picture;  ///< may be null
};

/// The waveform around an item's smallest or largest value.
struct ExtremePicture {
    QImage picture;
    int row = -1;        ///< in the item's detail table, from 0
    int testIndex = -1;  ///< among the row's values, from 1
};

struct HistogramBin {
    QString range;
    int count = 0;
};

/// One item of a validation. Its histogram and its extremes are shown only when both extremes have a picture.
struct REPORT_PICTURE_ITEM {
    HtmlText title;
    QString result;
    HtmlText description;
    QStringList columnTitles;
    QStringList values;
    ExtremePicture min;
    ExtremePicture max;
    QImage histogram;
    QList<HistogramBin> bins;
};

/// One item of a detail report. The last column of `table` is replaced by links to the pictures, one a row, and the one
/// before it holds the verdicts.
struct EvDetailSection {
    HtmlText name;
    QString result;
    HtmlTable table;
    int totalCount = 0;
    int errorCount = 0;
    int itemNumber = 0;
    int waveIndex = 0;
    int frameIndex = 0;
    QList<QImage> pictures;
};
