#pragma once

#include <QStringList>

class QTableWidget;

// A grid of the wizard pages: the captions as column headers that the user
// can neither move, click nor sort by, no row headers, one row or cell
// selected at a time, and solid grid lines in the pages' light blue.
void SetupWizardGrid(QTableWidget* grid, const QStringList& captions);
