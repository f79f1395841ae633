#include "wizard/WizardGrid.h"

#include "widgets/ReportControl.h"

#include <QColor>
#include <QHeaderView>
#include <QAbstractItemModel>
#include <QStandardItemModel>
#include <QTableView>
#include <QTableWidget>

#include <algorithm>

using namespace Qt::StringLiterals;

void SetupWizardGrid(QTableView* grid, const QStringList& captions)
{
    if (auto* table = qobject_cast<QTableWidget*>(grid)) {
        // A table widget's model keeps no header text without header items.
        table->setColumnCount(std::max(table->columnCount(), int(captions.size())));
        table->setHorizontalHeaderLabels(captions);
    } else {
        QAbstractItemModel* model = grid->model();
        if (model->columnCount() < captions.size())
            model->insertColumns(model->columnCount(), int(captions.size()) - model->columnCount());
        for (int column = 0; column < captions.size(); ++column)
            model->setHeaderData(column, Qt::Horizontal, captions[column]);
    }
    QHeaderView* header = grid->horizontalHeader();
    header->setSectionsMovable(false);
    header->setSectionsClickable(false);
    header->setHighlightSections(false);
    grid->setSortingEnabled(false);
    grid->verticalHeader()->hide();
    grid->setShowGrid(true);
    grid->setGridStyle(Qt::SolidLine);
    grid->setStyleSheet(u"QTableView { gridline-color: %1; }"_s.arg(QColor(200, 200, 255).name()));
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
}

QTableWidgetItem* MakeWizardCell(const QString& text, bool editable)
{
    auto* item = new QTableWidgetItem(text);
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (editable)
        flags |= Qt::ItemIsEditable;
    item->setFlags(flags);
    item->setTextAlignment(Qt::AlignCenter);
    return item;
}

int SingleSelectedRow(const QTableWidget* grid)
{
    const QList<QTableWidgetItem*> selected = grid->selectedItems();
    if (selected.isEmpty())
        return -1;
    const int row = selected.front()->row();
    for (const QTableWidgetItem* item : selected) {
        if (item->row() != row)
            return -1;
    }
    return row;
}

void SetupWizardReportGrid(QTableView* view, QStandardItemModel* model, const QStringList& captions)
{
    view->setModel(model);
    auto* manager = new CXTPReportPaintManager;
    manager->Attach(view);
    SetupWizardGrid(view, captions);
}

CXTPReportRecordItemText* MakeReportCell(const QString& text, bool editable)
{
    auto* item = new CXTPReportRecordItemText(text);
    item->setEditable(editable);
    item->setTextAlignment(Qt::AlignCenter);
    return item;
}
