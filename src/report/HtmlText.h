// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QByteArrayView>

namespace report {

// Appends text (UTF-8) to out so that a browser shows it as text, inside an element or
// inside a quoted attribute: & < > " and ' become character references.
void appendEscapedHtml(QByteArray* out, QByteArrayView text);

QByteArray escapedHtml(QByteArrayView text);

} // namespace report
