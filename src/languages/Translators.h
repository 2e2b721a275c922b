// SPDX-License-Identifier: MIT
#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

// The program's texts in the collector's own language. The English texts in the code are
// the source; a translation replaces them for the desktop's language as Qt reads it
// (LANGUAGE, LC_ALL, LC_MESSAGES, LANG), and English stays where none is shipped.
namespace languages {

// The languages whose translations come with the program, as ISO 639-1 codes.
QStringList shippedLanguages();

// Loads the program's own translation and Qt's (the standard buttons, the command-line
// parser's errors) for locale into the running application. Needs a QCoreApplication;
// called again for a new application, it replaces what it loaded before. Returns the
// language loaded ("de"), or an empty text when the program speaks English. Under the C
// locale, numbers shown with %L1 keep their plain form, without digit grouping.
QString installTranslators(const QLocale& locale = QLocale());

// The language installTranslators() loaded last ("de"), or an empty text for English.
QString currentLanguage();

// Where the program's translations are looked for: the folder installed beside the
// program first (so that a distribution can ship a corrected translation), then the
// copy compiled into the program.
QStringList translationFolders();

} // namespace languages
