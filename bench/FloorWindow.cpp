// SPDX-License-Identifier: MIT
#include "FloorWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHash>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextStream>
#include <QToolButton>

#include <iterator>

namespace bench {

namespace {

enum Kind {
    Container,
    Frame,
    Label,
    Picture,
    LineEdit,
    TextArea,
    CheckBox,
    PushButton,
    ToolButton,
    GroupBox,
    Combo
};

struct Control
{
    Kind kind;
    int parent; // index of an earlier line; -1 for the central widget
    int x, y, width, height;
    const char* text;
    const char* family;
    double size; // in points; negative: in pixels
    bool bold;
    int frame; // QFrame's frame style, for labels and frames
};

// Made by `bench_startup describe FOLDER` from the program's own window.
const Control controls[] = {
#include "floor_controls.inc"
};

const char* const menus[] = {"&File", "&Help"};

} // namespace

FloorWindow::FloorWindow(const QString& picture)
{
    auto* central = new QWidget(this);
    setCentralWidget(central);
    for (const char* title : menus)
        menuBar()->addMenu(QString::fromLatin1(title));
    QList<QWidget*> made;
    for (const Control& c : controls) {
        QWidget* parent = c.parent < 0 ? central : made.value(c.parent, central);
        const QString text = QString::fromUtf8(c.text);
        QWidget* widget = nullptr;
        switch (c.kind) {
        case Container:
            widget = new QWidget(parent);
            break;
        case Frame: {
            auto* frame = new QFrame(parent);
            frame->setFrameStyle(c.frame);
            widget = frame;
            break;
        }
        case Label: {
            auto* label = new QLabel(text, parent);
            label->setFrameStyle(c.frame);
            label->setWordWrap(true);
            widget = label;
            break;
        }
        case Picture: {
            auto* label = new QLabel(parent);
            label->setFrameStyle(c.frame);
            label->setScaledContents(true);
            QImageReader reader(picture);
            label->setPixmap(QPixmap::fromImage(reader.read().scaled(
                QSize(c.width, c.height) - QSize(2, 2), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
            widget = label;
            break;
        }
        case LineEdit:
            widget = new QLineEdit(text, parent);
            break;
        case TextArea:
            widget = new QPlainTextEdit(text, parent);
            break;
        case CheckBox:
            widget = new QCheckBox(text, parent);
            break;
        case PushButton:
            widget = new QPushButton(text, parent);
            break;
        case ToolButton: {
            auto* button = new QToolButton(parent);
            button->setText(text);
            widget = button;
            break;
        }
        case GroupBox:
            widget = new QGroupBox(text, parent);
            break;
        case Combo: {
            auto* combo = new QComboBox(parent);
            combo->addItem(text);
            widget = combo;
            break;
        }
        }
        widget->setGeometry(c.x, c.y, c.width, c.height);
        if (c.family[0]) {
            QFont font(QString::fromUtf8(c.family));
            if (c.size > 0)
                font.setPointSizeF(c.size);
            else
                font.setPixelSize(int(-c.size));
            font.setBold(c.bold);
            widget->setFont(font);
        }
        made << widget;
    }
}

void describeControls(const QMainWindow& window, QTextStream& out)
{
    QHash<const QWidget*, int> index; // the containers listed so far
    const QWidget* central = window.centralWidget();
    int next = 0;
    const auto all = central->findChildren<QWidget*>();
    for (const QWidget* w : all) {
        const QWidget* parent = w->parentWidget();
        if (w->isWindow() || !w->isVisibleTo(&window) || (parent != central && !index.contains(parent)))
            continue; // the inner parts of a control, its pop-up, what does not show
        const char* kind = nullptr;
        QString text;
        int frame = 0;
        if (auto* combo = qobject_cast<const QComboBox*>(w)) {
            kind = "Combo";
            text = combo->currentText();
        } else if (auto* area = qobject_cast<const QPlainTextEdit*>(w)) {
            kind = "TextArea";
            text = area->toPlainText();
        } else if (auto* edit = qobject_cast<const QLineEdit*>(w)) {
            kind = "LineEdit";
            text = edit->text();
        } else if (auto* check = qobject_cast<const QCheckBox*>(w)) {
            kind = "CheckBox";
            text = check->text();
        } else if (auto* push = qobject_cast<const QPushButton*>(w)) {
            kind = "PushButton";
            text = push->text();
        } else if (auto* tool = qobject_cast<const QToolButton*>(w)) {
            kind = "ToolButton";
            text = tool->text();
        } else if (auto* group = qobject_cast<const QGroupBox*>(w)) {
            kind = "GroupBox";
            text = group->title();
        } else if (auto* label = qobject_cast<const QLabel*>(w)) {
            kind = label->hasScaledContents() ? "Picture" : "Label";
            text = label->text();
            frame = label->frameStyle();
        } else if (auto* box = qobject_cast<const QFrame*>(w)) {
            kind = "Frame";
            frame = box->frameStyle();
        } else {
            kind = "Container";
        }
        const int parentIndex = parent == central ? -1 : index.value(parent);
        if (qstrcmp(kind, "Container") == 0 || qstrcmp(kind, "Frame") == 0 || qstrcmp(kind, "GroupBox") == 0)
            index.insert(w, next);
        ++next;
        const QFont font = w->font();
        // A size in pixels is written as its negative.
        const double size = font.pointSizeF() > 0 ? font.pointSizeF() : -font.pixelSize();
        text.replace(QLatin1Char('\\'), QLatin1String("\\\\"))
            .replace(QLatin1Char('"'), QLatin1String("\\\""))
            .replace(QLatin1Char('\n'), QLatin1String("\\n"));
        const QRect g = w->geometry();
        out << "{" << kind << ", " << parentIndex << ", " << g.x() << ", " << g.y() << ", " << g.width()
            << ", " << g.height() << ", \"" << text << "\", \"" << font.family() << "\", " << size << ", "
            << (font.bold() ? "true" : "false") << ", " << frame << "},\n";
    }
}

} // namespace bench
