// SPDX-License-Identifier: MIT
// The main window's fields, one row a field, places and sizes in twips as the window's
// table of controls gives them (controls_data() in tests/browser/tst_mainwindow.cpp): the
// control, then the caption above it.
#include "browser/CardFields.h"

#include "catalogue/CardTable.h"

#include <QCoreApplication>

namespace browser {

namespace {

namespace column = catalogue::column;
using enum CardField::Kind;
using enum CardField::Side;

// One row a field, in three lines: the control (object name, side, kind, place, column),
// its caption (object name, text, place), what a screen reader calls it (and, for a value
// box, how its text is aligned and its own colours). The texts are marked for the
// translator in the contexts cardFieldsContext and cardFieldNamesContext name, written out
// since lupdate reads only a literal: a caption may be shortened to fit its box, a name is
// heard and keeps every word.
// clang-format off
const CardField table[] = {
    // Frame1, "Pokemon Info"
    {"LblP_Name(0)", Creature, ValueBox, {120, 780, 1515, 315}, column::P_NAME,
     "lblName(0)", QT_TRANSLATE_NOOP("CardFields", "Name"), {120, 600, 555, 255},
     QT_TRANSLATE_NOOP("CardFieldNames", "Name"), Qt::AlignHCenter, {qRgb(255, 255, 255), qRgb(0, 0, 255)}},
    {"lblC_EVOLVES_FROM(1)", Creature, ValueBox, {120, 1320, 1515, 315}, column::C_EVOLVES_FROM,
     "lblEV_FROM", QT_TRANSLATE_NOOP("CardFields", "Evolves From"), {120, 1140, 1335, 195},
     QT_TRANSLATE_NOOP("CardFieldNames", "Evolves From")},
    {"lblP_Element", Creature, ValueBox, {120, 1860, 1515, 315}, column::P_ELEMENT,
     "lblElement", QT_TRANSLATE_NOOP("CardFields", "Element"), {120, 1680, 675, 255},
     QT_TRANSLATE_NOOP("CardFieldNames", "Element")},
    {"lblP_Type", Creature, ValueBox, {120, 2400, 1155, 315}, column::P_TYPE,
     "lblType", QT_TRANSLATE_NOOP("CardFields", "Type"), {120, 2220, 555, 255},
     QT_TRANSLATE_NOOP("CardFieldNames", "Type")},
    {"lblP_Number", Creature, ValueBox, {1440, 2400, 735, 315}, column::P_NUMBER,
     "lblNumber", QT_TRANSLATE_NOOP("CardFields", "Zelviro #"), {1440, 2220, 855, 195},
     QT_TRANSLATE_NOOP("CardFieldNames", "Zelviro #")},
    {"lblP_Technique", Creature, ValueBox, {120, 2940, 2055, 735}, column::P_TECHNIQUE,
     "lblTech", QT_TRANSLATE_NOOP("CardFields", "Techniques"), {120, 2760, 855, 255},
     QT_TRANSLATE_NOOP("CardFieldNames", "Techniques"), Qt::AlignLeft},
    {"lblP_Other", Creature, ValueBox, {120, 3900, 2055, 975}, column::P_OTHER_TECHNIQUE,
     "lblOther_Tech", QT_TRANSLATE_NOOP("CardFields", "Other Techniques"), {120, 3720, 1335, 255},
     QT_TRANSLATE_NOOP("CardFieldNames", "Other Techniques"), Qt::AlignLeft},
    {"lblP_EvMode", Creature, ValueBox, {120, 5160, 975, 315}, column::P_EVOLUTION,
     "lblEv_mode", QT_TRANSLATE_NOOP("CardFields", "Evolution"), {120, 4980, 675, 195},
     QT_TRANSLATE_NOOP("CardFieldNames", "Evolution")},
    {"Label2", Creature, ValueBox, {1200, 5160, 1155, 315}, column::C_STAGE,
     "Label1", QT_TRANSLATE_NOOP("CardFields", "Stage"), {1200, 4980, 615, 195},
     QT_TRANSLATE_NOOP("CardFieldNames", "Stage")},
    {"lblP_EvLevel", Creature, ValueBox, {120, 5760, 975, 315}, column::P_EVOLVES_AT,
     "lblEvolves_at", QT_TRANSLATE_NOOP("CardFields", "Evolves at"), {120, 5580, 795, 195},
     QT_TRANSLATE_NOOP("CardFieldNames", "Evolves at")},
    {"lblC_Rare_Symbol", Creature, ValueBox, {1200, 5760, 1155, 315}, column::C_RARE_SYMBOL,
     "lblRarity", QT_TRANSLATE_NOOP("CardFields", "Rarity"), {1200, 5580, 495, 195},
     QT_TRANSLATE_NOOP("CardFieldNames", "Rarity")},

    // Frame2, "TCG Card Info"
    {"lblC_Set", Card, ValueBox, {120, 780, 915, 315}, column::C_SET,
     "lblStage", QT_TRANSLATE_NOOP("CardFields", "Card Set"), {120, 600, 855, 195},
     QT_TRANSLATE_NOOP("CardFieldNames", "Card Set"), Qt::AlignHCenter, {0, qRgb(0, 128, 0)}},
    {"lblC_HITPOINTS", Card, ValueBox, {1440, 780, 735, 315}, column::C_HITPOINTS,
     "lblHitPoints(2)", QT_TRANSLATE_NOOP("CardFields", "Hit Points"), {1440, 600, 735, 195},
     QT_TRANSLATE_NOOP("CardFieldNames", "Hit Points"), Qt::AlignHCenter, {0, qRgb(255, 0, 0)}},
    {"lblC_Height", Card, ValueBox, {120, 1380, 915, 315}, column::C_HEIGHT,
     "lblHeight", QT_TRANSLATE_NOOP("CardFields", "Height"), {120, 1200, 675, 195},
     QT_TRANSLATE_NOOP("CardFieldNames", "Height")},
    {"lblC_Weight", Card, ValueBox, {1440, 1380, 735, 315}, column::C_WEIGHT,
     "lblWeight", QT_TRANSLATE_NOOP("CardFields", "Weight"), {1440, 1200, 555, 195},
     QT_TRANSLATE_NOOP("CardFieldNames", "Weight")},
    {"txtDescription", Card, TextArea, {120, 1980, 2115, 1035}, column::C_DESCRIPTION,
     "lblDesc", QT_TRANSLATE_NOOP("CardFields", "Poke - Facts"), {120, 1800, 1095, 195},
     QT_TRANSLATE_NOOP("CardFieldNames", "Poke - Facts")},
    {"txtPower", Card, TextArea, {120, 3300, 2115, 1035}, column::C_POWER,
     "lblPower", QT_TRANSLATE_NOOP("CardFields", "PokeMon Power or Attack"), {120, 3120, 2055, 195},
     QT_TRANSLATE_NOOP("CardFieldNames", "PokeMon Power or Attack")},
    {"txtAttack", Card, TextArea, {120, 4620, 2115, 795}, column::C_ATTACK,
     "lblAttack", QT_TRANSLATE_NOOP("CardFields", "Additional Attack"), {120, 4440, 1335, 195},
     QT_TRANSLATE_NOOP("CardFieldNames", "Additional Attack")},
    {"txtCount", Card, CountBox, {120, 5760, 855, 285}, column::C_COUNT,
     "Label4", QT_TRANSLATE_NOOP("CardFields", "How Many?"), {120, 5580, 915, 195},
     QT_TRANSLATE_NOOP("CardFieldNames", "How Many?")},
    {"lblC_Card_Index", Card, ValueBox, {1440, 5760, 855, 315}, column::C_CARD_INDEX,
     "lblCardIndex", QT_TRANSLATE_NOOP("CardFields", "Card Index"), {1440, 5580, 855, 195},
     QT_TRANSLATE_NOOP("CardFieldNames", "Card Index")},

    // The client area, beside the name picker. The box alone: its caption has no room to show
    // in it, so the caption stands to its left.
    {"Check1", Client, CaughtBox, {6420, 6840, 195, 195}, column::Caught,
     "Label3", QT_TRANSLATE_NOOP("CardFields", "Caught it?"), {5580, 6840, 735, 195},
     QT_TRANSLATE_NOOP("CardFieldNames", "Caught it?")},
};
// clang-format on

} // namespace

QString CardField::caption() const { return QCoreApplication::translate(cardFieldsContext, captionText); }

QString CardField::accessibleName() const
{
    return QCoreApplication::translate(cardFieldNamesContext, accessibleText);
}

std::span<const CardField> cardFields() { return table; }

} // namespace browser
