#pragma once

#include <QStringList>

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
