// SPDX-License-Identifier: MIT
#pragma once

#include <QComboBox>

namespace browser {

// The name picker: a drop-down list of the current selection's card names. It reports a
// mouse-button release over it, including the release that chooses an entry in its open
// list, which is how the user jumps to a card; choosing with the keyboard only moves the
// selected entry.
class NamePicker : public QComboBox
{
    Q_OBJECT

public:
    explicit NamePicker(QWidget* parent = nullptr);

    // The text shown while no entry is selected (the picker's own bound value).
    void setBoundText(const QString& text);

    void showPopup() override;

signals:
    void mouseReleased();
    // The focus has gone to another control of the window; not raised when it goes to the
    // picker's own list or to another window.
    void left();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class ReleaseEnd;

    // True only while a mouse release over the open list is being delivered, so that the
    // entry it chooses is told from one chosen by key.
    bool m_releasingOverList = false;
};

} // namespace browser
