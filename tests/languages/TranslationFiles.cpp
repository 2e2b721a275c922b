// SPDX-License-Identifier: MIT
#include "TranslationFiles.h"

#include "languages/Translators.h"

#include <QFile>
#include <QXmlStreamReader>

namespace translationfiles {

QStringList languages() { return languages::shippedLanguages(); }

namespace {

// A translation's text, or for a text with plural forms every form, one a line; a plural
// form left empty leaves the translation unfinished.
QString readTranslation(QXmlStreamReader& xml, bool* finished)
{
    QString text;
    QStringList forms;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isCharacters())
            text += xml.text();
        else if (xml.isStartElement() && xml.name() == QLatin1String("numerusform"))
            forms << xml.readElementText();
        else if (xml.isEndElement() && xml.name() == QLatin1String("translation"))
            break;
    }
    if (forms.isEmpty())
        return text;
    for (const QString& form : std::as_const(forms))
        *finished = *finished && !form.isEmpty();
    return forms.join(QLatin1Char('\n'));
}

} // namespace

bool read(const QString& language, QList<Message>* messages, QString* error)
{
    return readFile(QStringLiteral(ZELVIRO_SOURCE_DIR "/translations/zelviro_%1.ts").arg(language), messages,
                    error);
}

bool readFile(const QString& path, QList<Message>* messages, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("%1: %2").arg(path, file.errorString());
        return false;
    }
    QXmlStreamReader xml(&file);
    QString context;
    Message message;
    bool inMessage = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const auto name = xml.name();
            if (name == QLatin1String("name") && !inMessage) {
                context = xml.readElementText();
            } else if (name == QLatin1String("message")) {
                message = Message{context, {}, {}, {}, false, false};
                message.plural = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
                inMessage = true;
            } else if (inMessage && name == QLatin1String("source")) {
                message.source = xml.readElementText();
            } else if (inMessage && name == QLatin1String("comment")) {
                message.comment = xml.readElementText();
            } else if (inMessage && name == QLatin1String("translation")) {
                const QString type = xml.attributes().value(QLatin1String("type")).toString();
                message.finished = type.isEmpty();
                message.translation = readTranslation(xml, &message.finished);
            }
        } else if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
            messages->append(message);
            inMessage = false;
        }
    }
    if (xml.hasError()) {
        *error = QStringLiteral("%1: %2 on line %3").arg(path, xml.errorString()).arg(xml.lineNumber());
        return false;
    }
    return true;
}

} // namespace translationfiles
