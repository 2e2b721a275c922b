// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QPixmap>
#include <QString>
#include <QToolBar>

class QButtonGroup;
class QToolButton;

namespace browser {

// The image store of the toolbar: nine 32 x 32 pictures addressed by position 1 to 9.
class ImageList : public QObject
{
    Q_OBJECT

public:
    explicit ImageList(QObject* parent = nullptr);
    int count() const { return int(m_images.size()); }
    // Picture n, 1-based; a null pixmap outside 1..count().
    QPixmap image(int index) const;

private:
    QList<QPixmap> m_images;
};

// The nine selection buttons across the top of the main window, one exclusive group: the
// button clicked last is shown pressed, and clicking it again keeps it pressed.
//
// By keyboard the toolbar is one tab stop: one button at a time takes the focus, Left and
// Right move it to the neighbour (stopping at either end, as desktop toolbars do), Home and
// End to the first and last, and Space or Enter clicks it. The mouse never gives a button
// the focus.
class SelectionToolbar : public QToolBar
{
    Q_OBJECT

public:
    // One button for each of the selections, left to right in their order.
    SelectionToolbar(const ImageList* images, QWidget* parent = nullptr);

    // Button n (1-based), or nullptr.
    QToolButton* button(int index) const;
    QToolButton* buttonWithKey(const QString& key) const;
    // Shows the button with that key pressed, without raising buttonClicked.
    void setPressedKey(const QString& key);
    QString pressedKey() const;

    // The one button the keyboard reaches the toolbar by: the pressed one when the window
    // opens, later the one the keys last moved the focus to.
    QToolButton* tabStop() const;

signals:
    // Once for every click on a button, with the button's key.
    void buttonClicked(const QString& key);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The first shown button from index from on in steps of step (0-based), or otherwise.
    int shownButton(int from, int step, int otherwise) const;
    // Makes button index the toolbar's one tab stop.
    void moveTabStop(int index);
    // Moves the focus, and the tab stop with it, to button index.
    void focusButton(int index);

    QButtonGroup* m_group;
    int m_tabStop = 0;
    QList<QToolButton*> m_buttons;
};

} // namespace browser
