// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// What zelviro-launcher asks and tells the collector, asked through the program itself
// (zelviro --ask-make-catalogue FOLDER, zelviro --launcher-message TEXT,
// zelviro --launcher-report FILE), so that the
// question is a real message box of the desktop's toolkit, in the desktop's language,
// whatever dialog programs are installed.
namespace browser {

// The question when the collector's folder has no catalogue yet.
QString makeCatalogueQuestion(const QString& folder);

// Asks makeCatalogueQuestion in a box with Yes (the default) and No. Returns the exit
// status the launcher reads: 0 yes, 1 no (closing the box is no).
int askMakeCatalogue(const QString& folder);

// Shows text, a message of the launcher's, in a box with OK. Returns 0.
int tellLauncherMessage(const QString& text);

// Shows the collection report the launcher wrote at path: in the desktop's browser, or,
// where no browser answers (none is set, say), in the program's own report window until
// the collector closes it. Returns 0 once the page was shown; 1, after saying so in a
// box, when no browser took it and the file cannot be read.
int showLauncherReport(const QString& path);

} // namespace browser
