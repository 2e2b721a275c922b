// SPDX-License-Identifier: MIT
#include "catalogue/CatalogueSchema.h"

#include "catalogue/CardTable.h"

#include <QStringList>

namespace catalogue {

QString cardTableSchema()
{
    QStringList definitions{QStringLiteral("ID INTEGER PRIMARY KEY")};
    for (const QString& name : cardColumns) {
        if (name == column::C_COUNT)
            definitions << QStringLiteral("C_COUNT INTEGER");
        else if (name == column::Caught)
            definitions << QStringLiteral("Caught INTEGER NOT NULL DEFAULT 0");
        else
            definitions << name + QStringLiteral(" TEXT");
    }
    return QStringLiteral("CREATE TABLE %1 (\n  %2\n);\n"
                          "CREATE INDEX idx_card_stage ON %1 (C_STAGE COLLATE NOCASE);\n"
                          "CREATE INDEX idx_card_set ON %1 (C_SET COLLATE NOCASE)")
        .arg(cardTableName, definitions.join(QStringLiteral(",\n  ")));
}

} // namespace catalogue
