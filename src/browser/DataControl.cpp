// SPDX-License-Identifier: MIT
#include "browser/DataControl.h"

#include "catalogue/CardTable.h"
#include "catalogue/CatalogueSchema.h"
#include "catalogue/CountCheck.h"
#include "catalogue/StoredValue.h"
#include "platform/MessageBoxes.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPolygon>
#include <QScopedValueRollback>
#include <QToolButton>

namespace browser {

using namespace catalogue;

namespace {

constexpr int buttonSize = 23;

enum Arrow { First, Previous, Next, Last };

// The bar's arrows: a triangle, with a stop line for first and last.
QIcon arrowIcon(int arrow, const QColor& colour)
{
    QPixmap pixmap(11, 11);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    const bool left = arrow == First || arrow == Previous;
    const int tip = left ? 2 : 8;
    const int base = left ? 8 : 2;
    painter.drawPolygon(QPolygon({QPoint(base, 1), QPoint(base, 9), QPoint(tip, 5)}));
    if (arrow == First)
        painter.drawRect(0, 1, 1, 9);
    if (arrow == Last)
        painter.drawRect(10, 1, 1, 9);
    return QIcon(pixmap);
}

} // namespace

struct DataControl::Binding
{
    // Check boxes are filled before text boxes, so a check box's handler that empties a
    // text box cannot wipe the value the text box is about to show.
    enum FillOrder { CheckBoxes, TextBoxes, Displays };

    FillOrder fillOrder;
    QPointer<QObject> target;
    QString column;
    // Shows the column's value in the target; called only while the target exists.
    std::function<void(const QVariant&)> fill;
    // The value an edit of the target writes; empty for a control that only shows.
    std::function<QVariant()> read;
    bool edited = false;
};

DataControl::DataControl(QWidget* parent) : QFrame(parent), m_receiver(new QObject(this))
{
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(1);
    setFocusPolicy(Qt::NoFocus);
    const struct
    {
        const char* name;
        bool (DataControl::*move)();
    } arrows[] = {
        {"moveFirst", &DataControl::moveFirst},
        {"movePrevious", &DataControl::movePrevious},
        {"moveNext", &DataControl::moveNext},
        {"moveLast", &DataControl::moveLast},
    };
    for (int arrow = First; arrow <= Last; ++arrow) {
        m_arrows[arrow] = makeArrowButton(arrow, QString::fromLatin1(arrows[arrow].name));
        connect(m_arrows[arrow], &QToolButton::clicked, m_receiver,
                [this, move = arrows[arrow].move] { (this->*move)(); });
    }
    m_caption = new QLabel(this);
    m_caption->setObjectName(QStringLiteral("caption"));
    m_caption->setAlignment(Qt::AlignCenter);
    m_caption->setFocusPolicy(Qt::NoFocus);
    layoutBar();
}

DataControl::~DataControl() { qDeleteAll(m_bindings); }

QToolButton* DataControl::makeArrowButton(int arrow, const QString& name)
{
    auto* button = new QToolButton(this);
    button->setObjectName(name);
    button->setFocusPolicy(Qt::NoFocus);
    button->setIcon(arrowIcon(arrow, palette().color(QPalette::ButtonText)));
    button->setAutoRaise(false);
    return button;
}

void DataControl::layoutBar()
{
    const int h = height();
    // First and previous at the left, next and last at the right.
    const int left[] = {0, buttonSize, width() - 2 * buttonSize, width() - buttonSize};
    for (int arrow = First; arrow <= Last; ++arrow)
        m_arrows[arrow]->setGeometry(left[arrow], 0, buttonSize, h);
    m_caption->setGeometry(2 * buttonSize, 0, std::max(0, width() - 4 * buttonSize), h);
    showFittingCaption();
}

void DataControl::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    layoutBar();
}

void DataControl::setCaption(const QString& caption) { setCaptionForms({caption}); }

void DataControl::setCaptionForms(const QStringList& forms)
{
    if (forms == m_captionForms)
        return;
    const QString before = caption();
    m_captionForms = forms;
    showFittingCaption();
    if (caption() != before)
        emit captionChanged();
}

void DataControl::showFittingCaption()
{
    QString shown = m_captionForms.value(m_captionForms.size() - 1);
    const QFontMetrics metrics(m_caption->font());
    const int room = m_caption->contentsRect().width();
    for (const QString& form : std::as_const(m_captionForms)) {
        if (metrics.horizontalAdvance(form) <= room) {
            shown = form;
            break;
        }
    }
    m_caption->setText(shown);
    // A shortened caption keeps the whole one within reach: the mouse's tool tip, and the
    // name a screen reader says (the bar's, and its caption's).
    const bool cut = shown != caption();
    m_caption->setToolTip(cut ? caption() : QString());
    m_caption->setAccessibleName(cut ? caption() : QString());
}

QString DataControl::caption() const { return m_captionForms.value(0); }

QString DataControl::shownCaption() const { return m_caption->text(); }

bool DataControl::openSource(std::shared_ptr<CatalogueDatabase> catalogue, OpenError* error)
{
    m_database = std::move(catalogue);
    if (!m_database) {
        if (error)
            *error = OpenError{OpenError::Damaged, tr("the catalogue is not open")};
        return false;
    }
    QString reason;
    auto recordset = Recordset::open(m_database, CardQuery::wholeTable(m_recordSource), m_kind, &reason);
    if (!recordset) {
        if (error)
            *error = OpenError{OpenError::Damaged, reason};
        return false;
    }
    takeRecordset(std::move(recordset));
    return true;
}

bool DataControl::setRecordset(std::shared_ptr<Recordset> recordset)
{
    const bool writes = hasPendingEdit();
    if (!leaveRow())
        return false;
    // The new rows were read before the edit was written, and the card just saved may be
    // their first: read it again, or the bar would show what the card held before.
    QString reason;
    if (writes && recordset && recordset->hasCurrent() && !recordset->refresh(&reason)) {
        // The edit is written; the card it was made on stays, showing what was written.
        emit readFailed(m_shownCard, reason);
        return false;
    }
    takeRecordset(std::move(recordset));
    return true;
}

void DataControl::takeRecordset(std::shared_ptr<Recordset> recordset)
{
    m_recordset = std::move(recordset);
    fillBoundControls();
    emit Reposition();
    emit cardShown();
}

bool DataControl::moveFirst() { return moveTo(0); }

bool DataControl::movePrevious()
{
    return m_recordset ? moveTo(std::max(0, m_recordset->position() - 1)) : true;
}

bool DataControl::moveNext()
{
    return m_recordset ? moveTo(std::min(m_recordset->recordCount() - 1, m_recordset->position() + 1)) : true;
}

bool DataControl::moveLast() { return m_recordset ? moveTo(m_recordset->recordCount() - 1) : true; }

bool DataControl::moveTo(int position)
{
    if (!m_recordset || !m_recordset->hasCurrent() || position == m_recordset->position())
        return true;
    return enterRow(position);
}

bool DataControl::setBookmark(const Bookmark& bookmark)
{
    if (!m_recordset)
        return false;
    const int position = m_recordset->positionOf(bookmark);
    if (position < 0)
        return false;
    return enterRow(position);
}

bool DataControl::enterRow(int position)
{
    if (!leaveRow())
        return false;
    QString reason;
    if (!m_recordset->setPosition(position, &reason)) {
        emit readFailed(m_shownCard, reason);
        return false;
    }
    fillBoundControls();
    emit Reposition();
    emit cardShown();
    return true;
}

void DataControl::bindLabel(QLabel* label, const QString& column)
{
    m_bindings << new Binding{Binding::Displays,
                              label,
                              column,
                              [label](const QVariant& value) { label->setText(shownText(value)); },
                              {}};
}

void DataControl::bindTextArea(QPlainTextEdit* area, const QString& column)
{
    m_bindings << new Binding{Binding::Displays,
                              area,
                              column,
                              [area](const QVariant& value) { area->setPlainText(shownText(value)); },
                              {}};
}

void DataControl::bindCheckBox(QCheckBox* box, const QString& column)
{
    auto* binding = new Binding{Binding::CheckBoxes, box, column,
                                [box](const QVariant& value) { box->setChecked(displayChecked(value)); },
                                [box] { return caughtValueToStore(box->isChecked()); }};
    m_bindings << binding;
    connect(box, &QCheckBox::stateChanged, m_receiver, [this, binding] { markEdited(binding); });
}

void DataControl::bindLineEdit(QLineEdit* edit, const QString& column,
                               std::function<QVariant(const QString&)> toValue,
                               std::function<QString(const QVariant&)> toText)
{
    auto* binding = new Binding{Binding::TextBoxes, edit, column,
                                [edit, toText = std::move(toText)](const QVariant& value) {
                                    edit->setText(toText ? toText(value) : displayText(value));
                                },
                                [edit, toValue = std::move(toValue)] {
                                    return toValue ? toValue(edit->text()) : QVariant(edit->text());
                                }};
    m_bindings << binding;
    connect(edit, &QLineEdit::textChanged, m_receiver, [this, binding] { markEdited(binding); });
}

void DataControl::markEdited(Binding* binding)
{
    // What the binding itself puts on screen, and whatever handlers do while it fills the
    // controls, is not the user's edit.
    if (m_filling || m_readOnly || !m_recordset || !m_recordset->hasCurrent())
        return;
    binding->edited = true;
}

bool DataControl::hasPendingEdit() const
{
    return std::any_of(m_bindings.begin(), m_bindings.end(), [](Binding* b) { return b->edited; });
}

void DataControl::discardPendingEdit()
{
    for (Binding* binding : m_bindings)
        binding->edited = false;
}

QString DataControl::conflictQuestion(const CatalogueDatabase::FieldValues& wanted,
                                      const CatalogueDatabase::WriteConflict& conflict) const
{
    // A value as the window shows it: the tick as words, the count as the count box does.
    const auto shown = [](const QString& column, const QVariant& value) {
        if (column.compare(column::Caught, Qt::CaseInsensitive) == 0)
            return displayChecked(value) ? tr("ticked") : tr("not ticked");
        const QString text = column.compare(column::C_COUNT, Qt::CaseInsensitive) == 0 ? countBoxText(value)
                                                                                       : displayText(value);
        return text.isEmpty() ? tr("empty") : text;
    };
    const auto caption = [](const QString& column) {
        if (column.compare(column::Caught, Qt::CaseInsensitive) == 0)
            return tr("Caught it?");
        if (column.compare(column::C_COUNT, Qt::CaseInsensitive) == 0)
            return tr("How Many?");
        return column;
    };
    QStringList changes;
    for (int i = 0; i < wanted.size() && i < conflict.stored.size(); ++i) {
        const QString& column = wanted[i].first;
        // Only what the other program changed: a field it left as shown is no news (the
        // last is named in any case, so the question always names one).
        if (m_recordset && conflict.stored[i].second == m_recordset->field(column) && i + 1 < wanted.size())
            continue;
        changes << tr("%1 is now %2 in the catalogue; your change makes it %3")
                       .arg(caption(column), shown(column, conflict.stored[i].second),
                            shown(column, wanted[i].second));
    }
    return tr("Another program has changed the card \"%1\" since it was shown:\n\n%2.\n\n"
              "Save your change anyway? Yes saves it over the other program's; No keeps what is "
              "stored and drops your change.")
        .arg(m_shownCard, changes.join(QStringLiteral(";\n")));
}

bool DataControl::savePendingEdit(WriteFailure* failure, bool mayAsk)
{
    if (!hasPendingEdit())
        return true;
    if (!m_recordset || !m_recordset->hasCurrent()) {
        discardPendingEdit();
        return true;
    }
    CatalogueDatabase::FieldValues fields;
    for (Binding* binding : m_bindings) {
        if (binding->edited && binding->target && binding->read)
            fields.append({binding->column, binding->read()});
    }
    // Written only over what the card held when it was shown, or over what the user was
    // told another program stored since and chose to write over.
    QVector<QVariant> overwritten;
    bool overwrite = false;
    while (true) {
        QString reason;
        CatalogueDatabase::WriteConflict conflict;
        if (m_recordset->update(fields, &reason, &conflict, overwrite ? &overwritten : nullptr)) {
            discardPendingEdit();
            return true;
        }
        if (!conflict.found || !mayAsk) {
            if (failure)
                *failure = WriteFailure{m_shownCard, reason};
            return false;
        }
        // The edit stays pending while the question is open.
        const platform::Answer answer = platform::messageBoxes().ask(
            window(), conflictQuestion(fields, conflict), {platform::Answer::Yes, platform::Answer::No});
        if (answer != platform::Answer::Yes) {
            // What is stored stays, and is what the card shows from now on.
            discardPendingEdit();
            m_recordset->refresh();
            fillBoundControls();
            emit cardShown();
            return true;
        }
        overwrite = true;
        overwritten.clear();
        for (const auto& field : std::as_const(conflict.stored))
            overwritten.append(field.second);
    }
}

bool DataControl::leaveRow()
{
    WriteFailure failure;
    if (savePendingEdit(&failure))
        return true;
    emit writeFailed(failure.card, failure.reason);
    return false;
}

void DataControl::showWithoutEditing(const std::function<void()>& change)
{
    QScopedValueRollback<bool> filling(m_filling, true);
    change();
}

void DataControl::fillBoundControls()
{
    QScopedValueRollback<bool> filling(m_filling, true);
    discardPendingEdit();
    const bool hasRow = m_recordset && m_recordset->hasCurrent();
    m_shownCard = hasRow ? displayText(m_recordset->field(column::P_NAME)) : QString();
    QList<Binding*> ordered = m_bindings;
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](Binding* a, Binding* b) { return a->fillOrder < b->fillOrder; });
    for (Binding* binding : ordered) {
        if (binding->target)
            binding->fill(hasRow ? m_recordset->field(binding->column) : QVariant());
    }
}

} // namespace browser
