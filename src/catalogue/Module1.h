// SPDX-License-Identifier: MIT
#pragma once

#include "catalogue/CardQuery.h"
#include "catalogue/CatalogueDatabase.h"
#include "catalogue/Recordset.h"

#include <QString>

#include <memory>

// The program's shared selection state. The toolbar sets a parameter, calls a procedure
// and reads the result afterwards; every variable lives for the whole run.
namespace Module1 {

// The catalogue, opened by the main window's load handler.
extern std::shared_ptr<catalogue::CatalogueDatabase> CatalogDB;
// The result of the last stage or set selection.
extern std::shared_ptr<catalogue::Recordset> SelectionRecordset;
// The stage value OpenStageSelection matches.
extern QString SelectedStage;
// The set code OpenSetSelection matches.
extern QString SelectedSet;
// The caption the navigation bar shows for the last selection (the toolbar's alone).
extern QString SelectionCaption;
// Which of the selection's cards the selections keep: all, the caught or the missing ones
// (the Collection menu's views). All unless the collector chose another.
extern catalogue::CaughtView SelectedView;
// Why the last selection failed; empty after one that worked.
extern QString SelectionError;

// The query texts, joined from fixed pieces around the parameter's value; what they select
// is narrowed to SelectedView.
catalogue::CardQuery StageSelectionQuery();
catalogue::CardQuery SetSelectionQuery();
catalogue::CardQuery FullCatalogueQuery();

// Opens the catalogue file of the working directory as CatalogDB.
bool OpenCatalogDB(catalogue::OpenError* error);

// Runs the stage (set) selection on CatalogDB as a dynaset and leaves it in
// SelectionRecordset. A value that matches no card gives an empty recordset. On failure
// SelectionRecordset keeps the previous selection, SelectionError says why and the
// result is false.
bool OpenStageSelection();
bool OpenSetSelection();

// Forgets everything: the state a run starts with.
void Reset();

} // namespace Module1
