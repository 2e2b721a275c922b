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

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool m_choosingWithMouse = false;
};

} // namespace browser
