// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringList>

// The one table of the catalogue file and the columns the program names. Column names
// are matched without regard to case: queries write C_Stage, the window binds C_STAGE.
namespace catalogue {

inline const QString cardTableName = QStringLiteral("tblPokemon_Info");
inline const QString catalogueFileName = QStringLiteral("Zelviro2.mdb");

namespace column {
inline const QString P_NAME = QStringLiteral("P_NAME");
inline const QString P_NUMBER = QStringLiteral("P_NUMBER");
inline const QString P_ELEMENT = QStringLiteral("P_ELEMENT");
inline const QString P_TYPE = QStringLiteral("P_TYPE");
inline const QString P_TECHNIQUE = QStringLiteral("P_TECHNIQUE");
inline const QString P_OTHER_TECHNIQUE = QStringLiteral("P_OTHER_TECHNIQUE");
inline const QString P_EVOLUTION = QStringLiteral("P_EVOLUTION");
inline const QString P_EVOLVES_AT = QStringLiteral("P_EVOLVES_AT");
inline const QString C_EVOLVES_FROM = QStringLiteral("C_EVOLVES_FROM");
inline const QString C_STAGE = QStringLiteral("C_STAGE");
inline const QString C_RARE_SYMBOL = QStringLiteral("C_RARE_SYMBOL");
inline const QString C_SET = QStringLiteral("C_SET");
inline const QString C_HEIGHT = QStringLiteral("C_HEIGHT");
inline const QString C_WEIGHT = QStringLiteral("C_WEIGHT");
inline const QString C_DESCRIPTION = QStringLiteral("C_DESCRIPTION");
inline const QString C_POWER = QStringLiteral("C_POWER");
inline const QString C_ATTACK = QStringLiteral("C_ATTACK");
inline const QString C_HITPOINTS = QStringLiteral("C_HITPOINTS");
inline const QString C_CARD_INDEX = QStringLiteral("C_CARD_INDEX");
inline const QString C_COUNT = QStringLiteral("C_COUNT");
inline const QString Caught = QStringLiteral("Caught");
inline const QString Z_PICTURE = QStringLiteral("Z_PICTURE");
} // namespace column

// Every column the program reads, in the order of the sample rows' CSV file.
inline const QStringList cardColumns = {
    column::P_NAME,         column::P_NUMBER,          column::P_ELEMENT,     column::P_TYPE,
    column::P_TECHNIQUE,    column::P_OTHER_TECHNIQUE, column::P_EVOLUTION,   column::P_EVOLVES_AT,
    column::C_EVOLVES_FROM, column::C_STAGE,           column::C_RARE_SYMBOL, column::C_SET,
    column::C_HEIGHT,       column::C_WEIGHT,          column::C_DESCRIPTION, column::C_POWER,
    column::C_ATTACK,       column::C_HITPOINTS,       column::C_CARD_INDEX,  column::C_COUNT,
    column::Caught,         column::Z_PICTURE,
};

// The column as cardColumns spells it, or an empty string.
QString canonicalColumn(const QString& name);

} // namespace catalogue
