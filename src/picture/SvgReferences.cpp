// SPDX-License-Identifier: MIT
#include "picture/SvgReferences.h"

#include "picture/Gzip.h"
#include "picture/PictureFile.h"

#include <QBuffer>
#include <QImageReader>
#include <QRegularExpression>
#include <QUrl>
#include <QXmlStreamReader>

namespace picture {
namespace {

// SVG pictures inside data: URLs inside SVG pictures: deeper than this is refused.
constexpr int kMaxNesting = 4;

SvgContent judge(const QByteArray& document, int depth);

bool isOwnFragment(QStringView target) { return target.startsWith(u'#'); }

bool isDataUrl(QStringView target) { return target.startsWith(u"data:", Qt::CaseInsensitive); }

// The bytes a data: URL holds: base64 after the last "base64," (as Qt's SVG reader takes
// them), otherwise the percent-encoded text after the first comma.
QByteArray dataUrlPayload(const QString& url)
{
    const qsizetype base64 = url.lastIndexOf(QLatin1String("base64,"), -1, Qt::CaseInsensitive);
    if (base64 >= 0)
        return QByteArray::fromBase64(url.mid(base64 + 7).toLatin1());
    const qsizetype comma = url.indexOf(u',');
    return comma < 0 ? QByteArray() : QByteArray::fromPercentEncoding(url.mid(comma + 1).toUtf8());
}

// How a picture inside a data: URL stands: an SVG is judged as the document is, anything
// else names nothing.
SvgContent judgeDataUrl(const QString& url, int depth)
{
    QByteArray payload = dataUrlPayload(url);
    QBuffer buffer(&payload);
    buffer.open(QIODevice::ReadOnly);
    const QByteArray format = QImageReader(&buffer).format();
    if (format != "svg" && format != "svgz")
        return SvgContent::SelfContained;
    if (depth >= kMaxNesting)
        return SvgContent::Unreadable;
    if (isGzip(payload)) {
        const std::optional<QByteArray> inflated = gunzip(payload, kMaxPictureFileBytes);
        if (!inflated)
            return SvgContent::Unreadable;
        payload = *inflated;
    }
    return judge(payload, depth + 1);
}

// The worst of a reference: its target as written, quotes and blanks around it taken off.
SvgContent judgeTarget(QString target, int depth)
{
    target = target.trimmed();
    if (target.size() >= 2 && (target.front() == u'"' || target.front() == u'\'') &&
        target.back() == target.front())
        target = target.mid(1, target.size() - 2).trimmed();
    if (target.isEmpty() || isOwnFragment(target))
        return SvgContent::SelfContained;
    if (isDataUrl(target))
        return judgeDataUrl(target, depth);
    return SvgContent::NamesOtherFiles;
}

SvgContent worse(SvgContent a, SvgContent b)
{
    if (a == SvgContent::Unreadable || b == SvgContent::Unreadable)
        return SvgContent::Unreadable;
    if (a == SvgContent::NamesOtherFiles || b == SvgContent::NamesOtherFiles)
        return SvgContent::NamesOtherFiles;
    return SvgContent::SelfContained;
}

// Every url(...) and @import in a text of style rules or an attribute.
SvgContent judgeStyleText(QStringView view, int depth)
{
    if (!view.contains(u"url", Qt::CaseInsensitive) && !view.contains(u"@import", Qt::CaseInsensitive))
        return SvgContent::SelfContained;
    if (view.contains(u"@import", Qt::CaseInsensitive))
        return SvgContent::NamesOtherFiles;
    static const QRegularExpression url(QStringLiteral("url\\s*\\(([^)]*)\\)"),
                                        QRegularExpression::CaseInsensitiveOption);
    const QString text = view.toString();
    SvgContent verdict = SvgContent::SelfContained;
    qsizetype at = 0;
    while (verdict == SvgContent::SelfContained &&
           (at = text.indexOf(u"url", at, Qt::CaseInsensitive)) >= 0) {
        const QRegularExpressionMatch match = url.match(text, at, QRegularExpression::NormalMatch,
                                                        QRegularExpression::AnchorAtOffsetMatchOption);
        if (match.hasMatch()) {
            verdict = judgeTarget(match.captured(1), depth);
            at = match.capturedEnd();
            continue;
        }
        // An opening url( with no end: what it names cannot be told.
        if (QStringView(text).mid(at + 3).trimmed().startsWith(u'('))
            return SvgContent::NamesOtherFiles;
        at += 3;
    }
    return verdict;
}

SvgContent judge(const QByteArray& document, int depth)
{
    QXmlStreamReader xml(document);
    // As Qt's SVG reader reads: an undeclared prefix such as xlink: is no error.
    xml.setNamespaceProcessing(false);
    SvgContent verdict = SvgContent::SelfContained;
    int openStyles = 0; // <style> elements open around the current text
    const auto localName = [](QStringView name) { return name.mid(name.lastIndexOf(u':') + 1); };
    while (!xml.atEnd() && verdict == SvgContent::SelfContained) {
        switch (xml.readNext()) {
        case QXmlStreamReader::ProcessingInstruction:
            if (xml.processingInstructionTarget().compare(QLatin1String("xml-stylesheet"),
                                                          Qt::CaseInsensitive) == 0)
                verdict = SvgContent::NamesOtherFiles;
            break;
        case QXmlStreamReader::DTD:
            for (const QXmlStreamEntityDeclaration& entity : xml.entityDeclarations()) {
                if (!entity.systemId().isEmpty() || !entity.publicId().isEmpty())
                    verdict = SvgContent::NamesOtherFiles;
            }
            break;
        case QXmlStreamReader::StartElement:
            if (localName(xml.qualifiedName()).compare(u"style", Qt::CaseInsensitive) == 0)
                ++openStyles;
            for (const QXmlStreamAttribute& attribute : xml.attributes()) {
                if (localName(attribute.qualifiedName()).compare(u"href", Qt::CaseInsensitive) == 0)
                    verdict = worse(verdict, judgeTarget(attribute.value().toString(), depth));
                else
                    verdict = worse(verdict, judgeStyleText(attribute.value(), depth));
            }
            break;
        case QXmlStreamReader::EndElement:
            if (openStyles > 0 && localName(xml.qualifiedName()).compare(u"style", Qt::CaseInsensitive) == 0)
                --openStyles;
            break;
        case QXmlStreamReader::Characters:
            if (openStyles > 0)
                verdict = worse(verdict, judgeStyleText(xml.text(), depth));
            break;
        default:
            break;
        }
    }
    if (verdict == SvgContent::SelfContained && xml.hasError())
        return SvgContent::Unreadable;
    return verdict;
}

} // namespace

SvgContent judgeSvgContent(const QByteArray& document) { return judge(document, 0); }

} // namespace picture
