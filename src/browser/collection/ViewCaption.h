// SPDX-License-Identifier: MIT
#pragma once

#include "catalogue/CaughtView.h"

#include <QString>
#include <QStringList>

namespace browser::collection {

// The navigation bar's caption of a selection narrowed by a view, in the forms the bar
// chooses from (DataControl::setCaptionForms), the whole first: the toolbar's caption
// without its count of cards ("Jungle Card Set (64)" is "Jungle Card Set"), then the view
// and the cards it keeps: "Jungle Card Set — missing (52)"; then the selection's short
// name ("Jungle: missing (52)"); then the view alone ("Missing (52)"), which the box holds
// at any count, since the toolbar's pressed button still says the selection. count is -1
// while the cards are still being counted. The whole view gives the caption as it is.
QStringList viewCaptionForms(const QString& selectionCaption, const QString& selectionKey,
                             catalogue::CaughtView view, qint64 count);

// The whole form.
QString viewCaption(const QString& selectionCaption, const QString& selectionKey, catalogue::CaughtView view,
                    qint64 count);

// A selection's name as short as a caption can carry it ("Jungle" for the Jungle Card
// Set), by its toolbar key; the key itself for a key no selection has.
QString selectionShortName(const QString& selectionKey);

} // namespace browser::collection
