// SPDX-License-Identifier: MIT
#pragma once

#include "catalogue/CardQuery.h"
#include "catalogue/CatalogueDatabase.h"
#include "catalogue/Recordset.h"

#include <QString>

#include <memory>

namespace catalogue {

// The selection the toolbar last made: the parameter it set, the caption it chose and the
// recordset the query gave. Kept apart so the window can put back the one before when a
// new selection cannot be shown.
struct SelectionState
{
    // The stage value OpenStageSelection matches.
    QString SelectedStage;
    // The set code OpenSetSelection matches.
    QString SelectedSet;
    // The caption the navigation bar shows for the last selection (the toolbar's alone).
    QString SelectionCaption;
    // The result of the last stage or set selection.
    std::shared_ptr<Recordset> SelectionRecordset;
    // Which of a selection's cards the selections keep: all, the caught or the missing
    // ones (the Collection menu's views). All unless the collector chose another.
    CaughtView SelectedView = CaughtView::All;
};

// The catalogue the main window has open and the selection made over it: the one object
// the window's handlers share, named after the module whose variables these were. Its
// connection, CatalogDB, is the only one the window reads and writes through: the
// navigation bar's recordsets, the full catalogue and every selection run on it. The
// toolbar sets a parameter, calls a procedure and reads the result afterwards.
class Module1 : public SelectionState
{
public:
    // The catalogue file the program opens: Zelviro2.mdb in the working folder.
    static QString workingFolderCatalogue();

    explicit Module1(QString path = workingFolderCatalogue());

    // The catalogue file, as every message about it names it.
    const QString& path() const { return m_path; }

    // Opens the catalogue file as CatalogDB; false with error filled in.
    bool OpenCatalogDB(OpenError* error);
    // The open catalogue; empty before OpenCatalogDB has succeeded.
    const std::shared_ptr<CatalogueDatabase>& CatalogDB() const { return m_catalogDB; }

    // Why the last selection failed; empty after one that worked.
    QString SelectionError;

    // The query texts, joined from fixed pieces around the parameter's value; what they
    // select is narrowed to SelectedView.
    CardQuery StageSelectionQuery() const;
    CardQuery SetSelectionQuery() const;
    CardQuery FullCatalogueQuery() const;
    // The stage (set) selection's query for another stage (set) than the one selected.
    CardQuery stageQuery(const QString& stage) const;
    CardQuery setQuery(const QString& set) const;

    // Runs the stage (set) selection on CatalogDB as a dynaset and leaves it in
    // SelectionRecordset. A value that matches no card gives an empty recordset. On failure
    // SelectionRecordset keeps the previous selection, SelectionError says why and the
    // result is false.
    bool OpenStageSelection();
    bool OpenSetSelection();

    // The selection as it is now, and putting back one taken before.
    SelectionState selection() const { return *this; }
    void restoreSelection(const SelectionState& before) { static_cast<SelectionState&>(*this) = before; }

private:
    bool openSelection(const CardQuery& query);

    QString m_path;
    std::shared_ptr<CatalogueDatabase> m_catalogDB;
};

} // namespace catalogue
