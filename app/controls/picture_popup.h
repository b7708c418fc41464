#pragma once

#include <functional>
#include <vector>

#include <QObject>
#include <QStringList>

class QAction;
class QPushButton;
class QToolButton;

/// Makes a menu button show one of several pictures and offer them all in its menu. The menu's buttons are made once
/// and reused, so that choosing one may change the pictures.
class PicturePopup : public QObject {
public:
    /// It belongs to `owner`, whose menu must still be empty.
    PicturePopup(QPushButton* owner, int capacity, QSize pictureSize, std::function<void(int)> chosen);

    /// `current` outside the list shows no picture.
    void Show(const QStringList& picturePaths, int current);
    void SetToolTips(const QStringList& toolTips);

private:
    struct Entry {
        QAction* action;
        QToolButton* button;
    };

    QPushButton* m_owner;
    std::vector<Entry> m_entries;
    QStringList m_paths;
};
