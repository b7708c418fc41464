#pragma once

#include <QPixmap>
#include <QWidgetAction>

/// A menu separator with a title.
class MySeparateAction : public QWidgetAction {
    Q_OBJECT

public:
    MySeparateAction(const QString& title, QObject* parent);

protected:
    QWidget* createWidget(QWidget* parent) override;

private:
    QString m_title;
};

/// A menu item that shows a picture, or a main text with a smaller one beside it.
class MyWidgetAction : public QWidgetAction {
    Q_OBJECT

public:
    MyWidgetAction(const QPixmap& picture, int width, int height, QObject* parent);
    MyWidgetAction(const QString& mainText, const QString& secondaryText, QObject* parent);

protected:
    QWidget* createWidget(QWidget* parent) override;

private:
    QPixmap m_picture;
    QSize m_pictureSize;  ///< Invalid in the text form.
    QString m_mainText;
    QString m_secondaryText;
};
