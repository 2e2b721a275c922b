// SPDX-License-Identifier: MIT
#include "TranslationFiles.h"

#include "languages/Translators.h"

#include <QFile>
#include <QXmlStreamReader>

namespace translationfiles {

QStringList languages() { return languages::shippedLanguages(); }

bool read(const QString& language, QList<Message>* messages, QString* error)
{
    const QString path = QStringLiteral(ZELVIRO_SOURCE_DIR "/translations/zelviro_%1.ts").arg(language);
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
                message = Message{context, {}, {}, {}, false};
                inMessage = true;
            } else if (inMessage && name == QLatin1String("source")) {
                message.source = xml.readElementText();
            } else if (inMessage && name == QLatin1String("comment")) {
                message.comment = xml.readElementText();
            } else if (inMessage && name == QLatin1String("translation")) {
                const QString type = xml.attributes().value(QLatin1String("type")).toString();
                message.finished = type.isEmpty();
                message.translation = xml.readElementText();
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
