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

CardQuery Module1::StageSelectionQuery() const { return stageQuery(SelectedStage); }

CardQuery Module1::SetSelectionQuery() const { return setQuery(SelectedSet); }

CardQuery Module1::stageQuery(const QString& stage) const
{
    const QString text = QStringLiteral("SELECT * ") +
        QStringLiteral("FROM tblPokemon_Info WHERE [C_Stage] = '") + stage + QStringLiteral("'");
    return CardQuery::matching(text, QStringLiteral("C_Stage"), stage).narrowedTo(SelectedView);
}

CardQuery Module1::setQuery(const QString& set) const
{
    const QString text = QStringLiteral("SELECT * ") +
        QStringLiteral("FROM tblPokemon_Info WHERE [C_SET] = '") + set + QStringLiteral("'");
    return CardQuery::matching(text, QStringLiteral("C_SET"), set).narrowedTo(SelectedView);
}

CardQuery Module1::FullCatalogueQuery() const
{
    return CardQuery::wholeTable(QStringLiteral("SELECT * ") + QStringLiteral("FROM tblPokemon_Info"))
        .narrowedTo(SelectedView);
}

bool Module1::OpenStageSelection() { return openSelection(StageSelectionQuery()); }

bool Module1::OpenSetSelection() { return openSelection(SetSelectionQuery()); }

} // namespace catalogue
