// SPDX-License-Identifier: MIT
#pragma once

#include "catalogue/CatalogueDatabase.h"
#include "catalogue/Recordset.h"

#include <QFrame>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QToolButton;

namespace browser {

// The navigation bar: four arrow buttons (first, previous at the left; next, last at the
// right) around a caption. It holds a recordset, shows the current row in the controls
// bound to it and writes the user's edits of that row back when it leaves the row: on a
// move, a bookmark assigned, a new recordset, or when the window saves on closing. Only
// what the user changed is written; browsing alone never writes. A write that fails is
// reported, never shown: the window tells the user.
class DataControl : public QFrame
{
    Q_OBJECT

public:
    explicit DataControl(QWidget* parent = nullptr);
    ~DataControl() override;

    // Settings, before openSource().
    void setRecordSource(const QString& tableName) { m_recordSource = tableName; }
    void setRecordsetKind(catalogue::Recordset::Kind kind) { m_kind = kind; }
    // A read-only control never writes what is typed into its bound controls.
    void setReadOnly(bool readOnly) { m_readOnly = readOnly; }
    bool isReadOnly() const { return m_readOnly; }

    void setCaption(const QString& caption);
    // One caption in several forms, the whole first, then ever shorter ones: the bar shows
    // the first that fits its box on one line (the last when none does), and the whole
    // form stays its caption(), its name for a screen reader and, when cut, its tool tip.
    void setCaptionForms(const QStringList& forms);
    QString caption() const;
    // The form the bar shows now.
    QString shownCaption() const;

    // Opens the record source on the open catalogue, whose connection then reads and
    // writes every row the bar shows; the first row becomes current and Reposition is
    // raised. False, with error filled in, when the table cannot be read.
    bool openSource(std::shared_ptr<catalogue::CatalogueDatabase> catalogue, catalogue::OpenError* error);
    const std::shared_ptr<catalogue::CatalogueDatabase>& database() const { return m_database; }

    const std::shared_ptr<catalogue::Recordset>& recordset() const { return m_recordset; }
    // Leaves the current row (writing a pending edit) and takes recordset: its first row
    // becomes current, the bound controls show it and Reposition is raised. False, with
    // nothing changed, when the pending edit could not be written.
    bool setRecordset(std::shared_ptr<catalogue::Recordset> recordset);

    // The bar's moves. A move that goes nowhere (previous at the first row) does nothing.
    // False when the move was cancelled: a pending edit could not be written, or the row
    // to go to could not be read (then the card before stays on screen as it was).
    bool moveFirst();
    bool movePrevious();
    bool moveNext();
    bool moveLast();
    // Makes the bookmarked row current, even when it is current already (the edit is
    // written, the row read again). False for a bookmark of another recordset, and when
    // the edit could not be written or the row read (readFailed: the card before stays).
    bool setBookmark(const catalogue::Bookmark& bookmark);

    // Bound controls. A control bound to a column shows it after every change of row.
    void bindLabel(QLabel* label, const QString& column);
    void bindTextArea(QPlainTextEdit* area, const QString& column);
    // Editable: the user's click marks the row changed; written as 1 or 0.
    void bindCheckBox(QCheckBox* box, const QString& column);
    // Editable: a change of text made by the user, or by the program outside a change of
    // row, marks the row changed; the text is written as toValue makes it and the stored
    // value shown as toText makes it (as text, NULL empty, when not given).
    void bindLineEdit(QLineEdit* edit, const QString& column, std::function<QVariant(const QString&)> toValue,
                      std::function<QString(const QVariant&)> toText = {});

    // The current card's name as it was last read; empty with no current row.
    const QString& shownCard() const { return m_shownCard; }

    // Whether the bound controls are being filled with the current row right now: a change
    // they see then is the catalogue's value, not the user's.
    bool isFilling() const { return m_filling; }
    // Runs change as the bar's own filling of its controls: what it puts in a bound control
    // is shown only, never written back.
    void showWithoutEditing(const std::function<void()>& change);

    // Which card's edit could not be written, and why.
    struct WriteFailure
    {
        QString card;
        QString reason;
    };

    bool hasPendingEdit() const;
    // Writes a pending edit of the current row without leaving it: the write every leave
    // makes. False, with failure filled in and the edit still pending, when it fails.
    // When another program changed the fields since the card was shown, nothing is written
    // and, with mayAsk, the user is asked whether to save the change anyway or keep what
    // is stored (then the edit is dropped and the card shows what is stored); without
    // mayAsk, that is a failure like any other.
    bool savePendingEdit(WriteFailure* failure = nullptr, bool mayAsk = true);
    void discardPendingEdit();

signals:
    // The current row has changed for any reason: first load, a move, a bookmark, a new
    // recordset, including one with no rows.
    void Reposition();
    // The current row is on screen: the bound controls show it and every handler of
    // Reposition has run. Also after the row was read again in place (another program's
    // change kept), where no Reposition comes.
    void cardShown();
    // The caption shown has changed to another text.
    void captionChanged();
    // A leave (a move, a bookmark, a new recordset) was cancelled because the edit of card
    // could not be written; the row and the edit stay.
    void writeFailed(const QString& card, const QString& reason);
    // A move (or a bookmark, a new recordset) was cancelled because the row to show could
    // not be read; card is the one that stays current and shown, with its edit if any.
    void readFailed(const QString& card, const QString& reason);

private:
    struct Binding;

    bool moveTo(int position);
    // Leaves the current row, writing its edit, and makes the row at position current.
    bool enterRow(int position);
    void takeRecordset(std::shared_ptr<catalogue::Recordset> recordset);
    bool leaveRow();
    QString conflictQuestion(const catalogue::CatalogueDatabase::FieldValues& wanted,
                             const catalogue::CatalogueDatabase::WriteConflict& conflict) const;
    void fillBoundControls();
    void markEdited(Binding* binding);
    QToolButton* makeArrowButton(int arrow, const QString& name);
    void layoutBar();
    void showFittingCaption();
    void resizeEvent(QResizeEvent* event) override;

    QString m_recordSource;
    catalogue::Recordset::Kind m_kind = catalogue::Recordset::Kind::Dynaset;
    bool m_readOnly = false;
    bool m_filling = false;
    // The current card's name as it was read, so every message about it names it even
    // when the file can no longer be read.
    QString m_shownCard;

    std::shared_ptr<catalogue::CatalogueDatabase> m_database;
    std::shared_ptr<catalogue::Recordset> m_recordset;
    QList<Binding*> m_bindings;

    // What the arrows and the bound controls are connected to. Not the bar itself: a
    // screen reader reads a control's receivers as the controls it controls, and the
    // arrows and boxes control no bar.
    QObject* m_receiver;
    QLabel* m_caption = nullptr;
    QStringList m_captionForms;
    QToolButton* m_arrows[4] = {}; // first, previous, next, last
};

} // namespace browser
