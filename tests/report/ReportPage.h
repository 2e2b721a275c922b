// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

// The report page read back as a tree of elements, so a test looks at what a browser
// would show (element names and their text) rather than at the markup's spelling.
struct PageElement
{
    QString name;
    QMap<QString, QString> attributes;
    QString text; // all text inside, entities resolved
    QList<PageElement> children;

    // Every element below this one (depth first) with this name.
    QList<const PageElement*> all(const QString& element) const
    {
        QList<const PageElement*> found;
        for (const PageElement& child : children) {
            if (child.name == element)
                found << &child;
            found << child.all(element);
        }
        return found;
    }
    const PageElement* first(const QString& element) const
    {
        const auto found = all(element);
        return found.isEmpty() ? nullptr : found.front();
    }
};

// Parses the page; the report is written so that it also reads as well-formed XML.
// Returns false, with the reason, when it does not.
inline bool parsePage(const QByteArray& page, PageElement* root, QString* error)
{
    QXmlStreamReader reader(page);
    QList<PageElement*> open{root};
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            PageElement element;
            element.name = reader.name().toString();
            for (const QXmlStreamAttribute& attribute : reader.attributes())
                element.attributes.insert(attribute.name().toString(), attribute.value().toString());
            open.back()->children.append(element);
            open.append(&open.back()->children.back());
        } else if (reader.isEndElement()) {
            open.removeLast();
        } else if (reader.isCharacters()) {
            for (PageElement* element : open)
                element->text += reader.text();
        }
    }
    if (reader.hasError()) {
        *error = QStringLiteral("line %1: %2").arg(reader.lineNumber()).arg(reader.errorString());
        return false;
    }
    return true;
}
