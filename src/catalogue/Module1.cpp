// SPDX-License-Identifier: MIT
#include "catalogue/Module1.h"

#include "catalogue/CardTable.h"

#include <QCoreApplication>
#include <QDir>

namespace catalogue {

QString Module1::workingFolderCatalogue() { return QDir::current().absoluteFilePath(catalogueFileName); }

Module1::Module1(QString path) : m_path(std::move(path)) {}

bool Module1::OpenCatalogDB(OpenError* error)
{
    m_catalogDB = CatalogueDatabase::open(m_path, error);
    return m_catalogDB != nullptr;
}

bool Module1::openSelection(const CardQuery& query)
{
    SelectionError.clear();
    if (!m_catalogDB) {
        SelectionError = QCoreApplication::translate("Module1", "the catalogue is not open");
        return false;
    }
    auto recordset = Recordset::open(m_catalogDB, query, Recordset::Kind::Dynaset, &SelectionError);
    if (!recordset)
        return false;
    SelectionRecordset = std::move(recordset);
    return true;
}

CardQuery Module1::StageSelectionQuery() const
{
    const QString text = QStringLiteral("SELECT * ") +
        QStringLiteral("FROM tblPokemon_Info WHERE [C_Stage] = '") + SelectedStage + QStringLiteral("'");
    return CardQuery::matching(text, QStringLiteral("C_Stage"), SelectedStage).narrowedTo(SelectedView);
}

CardQuery Module1::SetSelectionQuery() const
{
    const QString text = QStringLiteral("SELECT * ") +
        QStringLiteral("FROM tblPokemon_Info WHERE [C_SET] = '") + SelectedSet + QStringLiteral("'");
    return CardQuery::matching(text, QStringLiteral("C_SET"), SelectedSet).narrowedTo(SelectedView);
}

CardQuery Module1::FullCatalogueQuery() const
{
    return CardQuery::wholeTable(QStringLiteral("SELECT * ") + QStringLiteral("FROM tblPokemon_Info"))
        .narrowedTo(SelectedView);
}

bool Module1::OpenStageSelection() { return openSelection(StageSelectionQuery()); }

bool Module1::OpenSetSelection() { return openSelection(SetSelectionQuery()); }

} // namespace catalogue
