// SPDX-License-Identifier: MIT
#include "browser/collection/FindCardBox.h"

#include "catalogue/CardSetNames.h"
#include "catalogue/KeysetLoader.h"
#include "catalogue/Recordset.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QStandardItemModel>
#include <QVBoxLayout>

namespace browser::collection {

FindCardBox::FindCardBox(QWidget* window, QString cataloguePath,
                         std::function<std::shared_ptr<catalogue::Recordset>()> selection,
                         std::function<bool(const catalogue::FoundCard&, bool)> goTo)
    : QDialog(window), m_cataloguePath(std::move(cataloguePath)), m_selection(std::move(selection)),
      m_goTo(std::move(goTo))
{
    setObjectName(QStringLiteral("FindCardBox"));
    setWindowTitle(tr("Find Card"));
    setModal(false);

    auto* prompt = new QLabel(tr("&Name, or a part of it:"), this);
    m_text = new QLineEdit(this);
    m_text->setObjectName(QStringLiteral("findText"));
    m_text->setAccessibleName(tr("Name to find"));
    m_text->setPlaceholderText(tr("Pikachu, char, poké…"));
    prompt->setBuddy(m_text);
    m_whole = new QCheckBox(tr("In the &whole catalogue"), this);
    m_whole->setObjectName(QStringLiteral("findWholeCatalogue"));
    m_whole->setToolTip(tr("Find among all cards, not only those the window shows; going to a card "
                           "then shows Full Zelviro"));
    m_list = new QListView(this);
    m_list->setObjectName(QStringLiteral("findResults"));
    m_list->setAccessibleName(tr("Cards found"));
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setUniformItemSizes(true);
    m_model = new QStandardItemModel(0, 1, this);
    m_list->setModel(m_model);
    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("findStatus"));
    m_status->setAccessibleName(tr("Find status"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(prompt);
    layout->addWidget(m_text);
    layout->addWidget(m_whole);
    layout->addWidget(m_list, 1);
    layout->addWidget(m_status);
    resize(360, 320);

    connect(m_text, &QLineEdit::textChanged, this, &FindCardBox::search);
    connect(m_whole, &QCheckBox::toggled, this, &FindCardBox::search);
    connect(m_list, &QListView::clicked, this, [this](const QModelIndex& index) { goToRow(index.row()); });
    connect(m_list, &QListView::activated, this, [this](const QModelIndex& index) { goToRow(index.row()); });
    m_text->installEventFilter(this);
    showStatus();
}

FindCardBox::~FindCardBox() = default;

QString FindCardBox::rowText(const catalogue::FoundCard& card)
{
    const QString set = catalogue::cardSetName(card.set);
    return tr("%1 — %2 %3").arg(card.name, set, card.cardIndex).trimmed();
}

void FindCardBox::openOverWindow()
{
    if (QWidget* window = parentWidget()) {
        const QRect over = window->geometry();
        move(over.center() - rect().center());
    }
    show();
    raise();
    activateWindow();
    m_text->setFocus(Qt::OtherFocusReason);
    m_text->selectAll();
    search();
}

void FindCardBox::selectionChanged()
{
    if (isVisible() && !m_whole->isChecked())
        search();
}

void FindCardBox::search()
{
    // Made when the box is first used: it reads the names on a thread of its own.
    if (!m_finder) {
        m_finder = std::make_unique<catalogue::CardFinder>(m_cataloguePath);
        connect(m_finder.get(), &catalogue::CardFinder::found, this, &FindCardBox::take);
        connect(m_finder.get(), &catalogue::CardFinder::failed, this,
                [this](quint64 search, const QString& error) {
                    if (search != m_search)
                        return;
                    m_error = error;
                    m_finished = true;
                    showStatus();
                });
    }
    QObject::disconnect(m_keysArrival);
    std::optional<catalogue::Keyset> within;
    if (!m_whole->isChecked()) {
        const auto recordset = m_selection();
        within = recordset ? recordset->keysSoFar() : catalogue::Keyset();
        // A selection whose keys are still being read is searched again once they are in;
        // nothing waits for them here.
        if (recordset && !recordset->hasAllKeys() && recordset->keysetLoader())
            m_keysArrival = connect(recordset->keysetLoader(), &catalogue::KeysetLoader::keysAdded, this,
                                    &FindCardBox::search, Qt::SingleShotConnection);
    }
    m_cards.clear();
    // The rows go, the one column stays: Qt 6.4's accessible list divides by the model's
    // column count, and a screen reader asking for a row of a model without columns
    // would end the program.
    m_model->removeRows(0, m_model->rowCount());
    m_matched = 0;
    m_error.clear();
    m_finished = false;
    m_search = m_finder->find(m_text->text(), std::move(within));
    showStatus();
}

void FindCardBox::take(quint64 search, const QList<catalogue::FoundCard>& cards, qint64 matched,
                       bool finished)
{
    if (search != m_search)
        return; // a search the user has typed past
    for (const catalogue::FoundCard& card : cards) {
        auto* item = new QStandardItem(rowText(card));
        item->setEditable(false);
        m_model->appendRow(item);
    }
    const bool first = m_cards.isEmpty() && !cards.isEmpty();
    m_cards += cards;
    m_matched = matched;
    m_finished = finished;
    if (first)
        m_list->setCurrentIndex(m_model->index(0, 0));
    showStatus();
}

void FindCardBox::showStatus()
{
    QString text;
    if (!m_error.isEmpty())
        text = tr("The names cannot be read: %1").arg(m_error);
    else if (m_text->text().trimmed().isEmpty())
        text = tr("Type a name, or a part of it.");
    else if (!m_finished)
        text = m_cards.isEmpty() ? tr("Searching…") : tr("%1 found so far…").arg(m_matched);
    else if (m_matched == 0)
        text = m_whole->isChecked() ? tr("No card's name holds this.")
                                    : tr("No card shown holds this in its name; try the whole catalogue.");
    else if (m_matched > m_cards.size())
        text = tr("%1 of %2 cards listed: type more of the name.").arg(m_cards.size()).arg(m_matched);
    else
        text = m_matched == 1 ? tr("1 card found.") : tr("%1 cards found.").arg(m_matched);
    m_status->setText(text);
}

void FindCardBox::goToRow(int row)
{
    // A click may also activate the row: the box has gone by then.
    if (row < 0 || row >= m_cards.size() || !isVisible())
        return;
    if (m_goTo(m_cards[row], m_whole->isChecked()))
        accept();
}

bool FindCardBox::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_text && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const int rows = m_model->rowCount();
        const int current = m_list->currentIndex().isValid() ? m_list->currentIndex().row() : -1;
        switch (key->key()) {
        case Qt::Key_Down:
        case Qt::Key_Up:
        case Qt::Key_PageDown:
        case Qt::Key_PageUp: {
            if (rows == 0)
                return true;
            const int page = qMax(1, m_list->viewport()->height() / qMax(1, m_list->sizeHintForRow(0)));
            int next = current;
            if (key->key() == Qt::Key_Down)
                next = current + 1;
            else if (key->key() == Qt::Key_Up)
                next = current - 1;
            else if (key->key() == Qt::Key_PageDown)
                next = current + page;
            else
                next = current - page;
            m_list->setCurrentIndex(m_model->index(qBound(0, next, rows - 1), 0));
            return true;
        }
        case Qt::Key_Return:
        case Qt::Key_Enter:
            goToRow(current >= 0 ? current : 0);
            return true;
        default:
            break;
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace browser::collection
