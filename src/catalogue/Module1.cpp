// SPDX-License-Identifier: MIT
#include "catalogue/Module1.h"

#include "catalogue/CardTable.h"

#include <QDir>

namespace Module1 {

std::shared_ptr<catalogue::CatalogueDatabase> CatalogDB;
std::shared_ptr<catalogue::Recordset> SelectionRecordset;
QString SelectedStage;
QString SelectedSet;
QString SelectionCaption;
QString SelectionError;
catalogue::CaughtView SelectedView = catalogue::CaughtView::All;

namespace {

bool openSelection(const catalogue::CardQuery& query)
{
    SelectionError.clear();
    if (!CatalogDB) {
        SelectionError = QStringLiteral("the catalogue is not open");
        return false;
    }
    auto recordset =
        catalogue::Recordset::open(CatalogDB, query, catalogue::Recordset::Kind::Dynaset, &SelectionError);
    if (!recordset)
        return false;
    SelectionRecordset = std::move(recordset);
    return true;
}

} // namespace

catalogue::CardQuery StageSelectionQuery()
{
    const QString text = QStringLiteral("SELECT * ") +
        QStringLiteral("FROM tblPokemon_Info WHERE [C_Stage] = '") + SelectedStage + QStringLiteral("'");
    return catalogue::CardQuery::matching(text, QStringLiteral("C_Stage"), SelectedStage)
        .narrowedTo(SelectedView);
}

catalogue::CardQuery SetSelectionQuery()
{
    const QString text = QStringLiteral("SELECT * ") +
        QStringLiteral("FROM tblPokemon_Info WHERE [C_SET] = '") + SelectedSet + QStringLiteral("'");
    return catalogue::CardQuery::matching(text, QStringLiteral("C_SET"), SelectedSet)
        .narrowedTo(SelectedView);
}

catalogue::CardQuery FullCatalogueQuery()
{
    return catalogue::CardQuery::wholeTable(QStringLiteral("SELECT * ") +
                                            QStringLiteral("FROM tblPokemon_Info"))
        .narrowedTo(SelectedView);
}

bool OpenCatalogDB(catalogue::OpenError* error)
{
    CatalogDB = catalogue::CatalogueDatabase::open(
        QDir::current().absoluteFilePath(catalogue::catalogueFileName), error);
    return CatalogDB != nullptr;
}

bool OpenStageSelection() { return openSelection(StageSelectionQuery()); }

bool OpenSetSelection() { return openSelection(SetSelectionQuery()); }

void Reset()
{
    SelectionRecordset.reset();
    CatalogDB.reset();
    SelectedStage.clear();
    SelectedSet.clear();
    SelectionCaption.clear();
    SelectionError.clear();
    SelectedView = catalogue::CaughtView::All;
}

} // namespace Module1
