#pragma once

#include <QStringList>

class CXTPReportRecordItemText;
class QStandardItemModel;
class QString;
class QTableView;
class QTableWidget;
class QTableWidgetItem;

// A grid of the wizard pages: the captions as column headers that the user
// can neither move, click nor sort by, no row headers, one row or cell
// selected at a time, and solid grid lines in the pages' light blue. The
// grid's model must be set.
void SetupWizardGrid(QTableView* grid, const QStringList& captions);

// A cell of such a grid: centred text, selectable, editable in place only
// when asked.
QTableWidgetItem* MakeWizardCell(const QString& text, bool editable = false);

// The row of the grid's selection when it lies in one row; -1 when nothing
// or more than one row is selected.
int SingleSelectedRow(const QTableWidget* grid);

// The same look for a report grid of record cells: view shows model, whose
// column headers become captions, drawn by a paint manager of its own.
void SetupWizardReportGrid(QTableView* view, QStandardItemModel* model, const QStringList& captions);

// A centred text cell of a report grid, editable in place only when asked.
CXTPReportRecordItemText* MakeReportCell(const QString& text, bool editable = false);
