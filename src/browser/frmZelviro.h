// SPDX-License-Identifier: MIT
#pragma once

#include "browser/CardFields.h"
#include "catalogue/CountCheck.h"
#include "catalogue/Module1.h"
#include "platform/TextViewer.h"

#include <QList>
#include <QMainWindow>
#include <QString>

#include <memory>
#include <optional>

class QAction;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QSessionManager;

namespace catalogue {
class CardNameModel;
}

namespace browser {

class CardPictureArea;
class DataControl;
class ImageList;
namespace collection {
class CollectionMenu;
}
class NamePicker;
class SelectionToolbar;

// The main window: one card of the current selection at a time, with the navigation bar,
// the name picker, the selection toolbar and the collector's two boxes.
class frmZelviro : public QMainWindow
{
    Q_OBJECT

public:
    explicit frmZelviro(QWidget* parent = nullptr);
    ~frmZelviro() override;

    // Opens the catalogue of the working directory and shows its first card. False, after
    // telling the user why, when there is no catalogue to show.
    bool load();

    // True when the catalogue cannot be written and the collector's boxes are disabled.
    bool isCatalogueReadOnly() const;

    // The open catalogue and the selection made over it; tests read and drive it.
    catalogue::Module1& module1() { return m_module1; }

    // Event handlers, public so tests can raise the events the platform would.
    void DBCombo1_MouseUp();
    void Check1_Click();
    void txtCount_Change();
    void Toolbar1_ButtonClick(const QString& key);
    void CmdExit_Click();
    void mnuFExit_Click();
    void mnuHContents_Click();
    void mnuHAbout_Click();

    // The Collection menu's way into the window (browser/collection/).
    // Goes to the card at position of the bar's recordset as the name picker's jump does:
    // the pending edit is written first, and a write or read that fails stops the jump.
    // name is the card's name, known before the card is read.
    bool jumpToCard(int position, const QString& name);
    // Shows the selection of a toolbar button's key as a click on the button does, the
    // button pressed; false, with the selection shown before kept, when it cannot be made.
    bool showSelection(const QString& key);
    // The query the selection of key runs now, narrowed to the view chosen; nullopt for a
    // key no button has.
    std::optional<catalogue::CardQuery> selectionQuery(const QString& key) const;
    // Shows the selection of key as showSelection does, from opened, a recordset of its
    // selectionQuery() opened off the window's thread; when opened is null, tells why
    // (openError) as a selection that cannot be made is told, the cards before staying.
    bool showOpenedSelection(const QString& key, std::shared_ptr<catalogue::Recordset> opened,
                             const QString& openError);
    const QString& shownSelectionKey() const { return m_shownSelectionKey; }
    DataControl* navigationBar() const { return datZelviro; }
    collection::CollectionMenu* collectionMenu() const { return m_collection; }
    // "How Many?": the copies dialog offers to type a count into it.
    QLineEdit* countBox() const { return txtCount; }

    // The viewer Help Contents starts; tests put a program of their own in its place.
    void setHelpViewer(const platform::TextViewer& viewer) { m_helpViewer = viewer; }

    // Writes a pending edit when the desktop session ends.
    void saveOnSessionEnd(QSessionManager& manager);

    // Closes the window as the close box does when the program is told to end by a signal
    // (signalName, as "SIGTERM"): a pending edit is written first. No one may be there to
    // answer a box, so a write that fails is said on standard error, the edit is let go and
    // the window closes all the same; false then.
    bool closeOnSignal(const QString& signalName);

signals:
    // A selection has been shown anew: by a toolbar button or through showSelection().
    void selectionShown();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void buildControls();
    void buildMenus();
    void buildCreatureSide();
    void buildCardSide();
    // Makes the fields of the table on one side, each caption before its control.
    void buildFields(CardField::Side side, QWidget* parent);
    QWidget* buildField(const CardField& field, QWidget* parent);
    void bindControls();
    void bindField(const FieldControl& shown);
    void connectHandlers();
    void setTabOrder();
    // Puts the bar's current card on screen beyond its bound controls: the picture, the
    // name picker's list, entry and text, and which of the collector's boxes are enabled.
    // Runs on every change of the current card, the first included.
    void showCurrentCard();
    // The name picker's part of it: the current card's entry selected.
    void showCurrentName();
    // The count check's message about a count the card brought from the catalogue, once
    // the whole card is on screen (and the window is), naming the card.
    void reportStoredCount();
    // Writes a pending edit before the window goes; asks what to do when that fails.
    bool saveBeforeClosing(bool mayAsk);
    // A selection's recordset opened before it is shown, or why it could not be.
    struct OpenedSelection
    {
        std::shared_ptr<catalogue::Recordset> recordset;
        QString error;
    };
    bool applySelection(const QString& key, const OpenedSelection* opened = nullptr);

    QWidget* m_client = nullptr;
    // The catalogue of the working folder, found when the window is made.
    catalogue::Module1 m_module1;
    // Every field of the table with the control made for it, in the table's order.
    QList<FieldControl> m_fields;
    catalogue::CardNameModel* m_names = nullptr;
    QString m_shownSelectionKey = QStringLiteral("Full");
    // The name of the card the picker is jumping to, while the jump is made.
    QString m_jumpTarget;
    // A count the check turned away while the bar filled the boxes with a card, to be said
    // once that card is on screen: the verdict and the text it was given.
    struct StoredCount
    {
        catalogue::CountVerdict verdict;
        QString text;
    };
    std::optional<StoredCount> m_storedCount;
    platform::TextViewer m_helpViewer;
    // What is behind Image1: the current card's picture and its neighbours', decoded off
    // the window's thread.
    CardPictureArea* m_pictureArea = nullptr;
    collection::CollectionMenu* m_collection = nullptr;

    // Controls, named as the window's table of controls names them (controls_data() in
    // tests/browser/tst_mainwindow.cpp; the fields also in CardFields.cpp).
    SelectionToolbar* Toolbar1 = nullptr;
    ImageList* ImageList1 = nullptr;
    QGroupBox* Frame1 = nullptr;
    QGroupBox* Frame2 = nullptr;
    QLabel* Image1 = nullptr;
    DataControl* datZelviro = nullptr;
    DataControl* datCaught = nullptr;
    NamePicker* DBCombo1 = nullptr;
    QCheckBox* Check1 = nullptr;
    QLineEdit* txtCount = nullptr;
    QPushButton* CmdExit = nullptr;
    QMenu* mnuFile = nullptr;
    QMenu* mnuHelp = nullptr;
    QAction* mnuFExit = nullptr;
    QAction* mnuHContents = nullptr;
    QAction* mnuHAbout = nullptr;
};

} // namespace browser
