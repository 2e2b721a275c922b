// SPDX-License-Identifier: MIT
#pragma once

#include "catalogue/CaughtView.h"

#include <QString>

namespace browser::collection {

// The navigation bar's caption of a selection narrowed by a view: the toolbar's caption
// without its count of cards ("Jungle Card Set (64)" is "Jungle Card Set"), then the view
// and the cards it keeps: "Jungle Card Set — missing (52)". count is -1 while the cards
// are still being counted. The whole view gives the caption as it is.
QString viewCaption(const QString& selectionCaption, catalogue::CaughtView view, qint64 count);

} // namespace browser::collection
