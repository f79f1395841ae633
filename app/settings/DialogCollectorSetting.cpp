#include "settings/DialogCollectorSetting.h"

#include "model/SolarApplication.h"
#include "model/SolarConstructCollect.h"
#include "settings/DialogChildCollectorInput.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

#include <iterator>

using namespace Qt::StringLiterals;

namespace {

constexpr int kRowRole = Qt::UserRole + 1;

const QStringList kHeaders{u"类型"_s, u"个数"_s, u"阵列"_s, u"位置"_s, u"面积"_s};
const int kWidths[] = {110, 60, 70, 150, 100};

CSolarBuilding* DesignBuilding()
{
    return GetSolarApplication()->GetModel()->GetDesignBuild();
}

} // namespace

CDialogChildCollectorArrange::CDialogChildCollectorArrange(QWidget* parent)
    : QWidget(parent)
{
    m_model = new QStandardItemModel(0, kHeaders.size(), this);
    m_model->setHorizontalHeaderLabels(kHeaders);
    m_model->setSortRole(Qt::UserRole + 2);
    m_grid = new QTableView(this);
    m_grid->setModel(m_model);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    // Sortable by a click on a caption; shown in list order until then.
    m_grid->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    m_grid->setSortingEnabled(true);
    m_grid->horizontalHeader()->setSectionsMovable(false);
    m_grid->horizontalHeader()->setStretchLastSection(true);
    m_grid->verticalHeader()->hide();
    for (int column = 0; column < kHeaders.size(); ++column)
        m_grid->setColumnWidth(column, kWidths[column]);
    m_grid->setMinimumSize(520, 240);
    m_grid->installEventFilter(this);
    connect(m_grid, &QTableView::doubleClicked, this, [this](const QModelIndex&) {
        if (CollectorArrayRow* row = GetSelectedRow())
            emit rowActivated(row);
    });
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_grid);
    setFocusProxy(m_grid);

    m_rows = ReadCollectorArrayRows();
    m_fromArrays = !m_rows.empty() && !m_rows.front().fromComponent;
    RefreshArrayRows();
}

CollectorArrayRow* CDialogChildCollectorArrange::GetSelectedRow()
{
    const QModelIndex current = m_grid->currentIndex();
    if (!current.isValid() || !m_grid->selectionModel()->isRowSelected(current.row(), QModelIndex()))
        return nullptr;
    const int index = m_model->index(current.row(), 0).data(kRowRole).toInt();
    if (index < 0 || index >= int(m_rows.size()))
        return nullptr;
    return &*std::next(m_rows.begin(), index);
}

void CDialogChildCollectorArrange::RefreshArrayRows()
{
    m_model->removeRows(0, m_model->rowCount());
    int index = 0;
    for (const CollectorArrayRow& row : m_rows) {
        const CollectorRowTexts texts = RowTexts(row);
        QList<QStandardItem*> cells;
        for (const QString& text : {texts.kind, QString::number(texts.count), texts.arrayText, texts.orientation,
                                    texts.area}) {
            auto* cell = new QStandardItem(text);
            cell->setTextAlignment(Qt::AlignCenter);
            cell->setData(text, Qt::UserRole + 2);
            cells << cell;
        }
        cells[1]->setData(texts.count, Qt::UserRole + 2);
        cells[0]->setData(index++, kRowRole);
        m_model->appendRow(cells);
    }
}

bool CDialogChildCollectorArrange::eventFilter(QObject* object, QEvent* event)
{
    if (object == m_grid && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            emit enterPressed();
            return true;
        }
    }
    return QWidget::eventFilter(object, event);
}

CDialogCollectorSetting::CDialogCollectorSetting(QWidget* parent)
    : CSettingsDialog(u"集热器设置"_s, parent)
{
    m_list = new CDialogChildCollectorArrange(this);
    m_add = new QPushButton(u"阵列增加"_s, this);
    m_modify = new QPushButton(u"阵列修改"_s, this);
    m_delete = new QPushButton(u"阵列删除"_s, this);
    connect(m_add, &QPushButton::clicked, this, &CDialogCollectorSetting::OnAddArray);
    connect(m_modify, &QPushButton::clicked, this, &CDialogCollectorSetting::OnModifyArray);
    connect(m_delete, &QPushButton::clicked, this, &CDialogCollectorSetting::OnDeleteArray);
    connect(m_list, &CDialogChildCollectorArrange::rowActivated, this, &CDialogCollectorSetting::OnChangeType);
    // Enter in the list lets the components take their data from the model
    // (on "确定") and leaves the list open.
    connect(m_list, &CDialogChildCollectorArrange::enterPressed, this, [this] { m_componentsFromModel = true; });

    auto* content = new QWidget(this);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_list);
    column->addWidget(new QLabel(u"注：双击表中控件修改集热器型号"_s, content));
    LayOutWithButtons(content, {m_add, m_modify, m_delete});
}

void CDialogCollectorSetting::OnAddArray()
{
    CSolarBuilding* building = DesignBuilding();
    CDialogChildCollectorPositionSetting position(building, nullptr, this);
    if (position.DoModal() != QDialog::Accepted)
        return;
    m_componentsFromModel = true;
    CollectorArrayRow row;
    row.array = NewCollectArray();
    row.array.ArrayRow = position.GetRows();
    row.array.ArrayColumn = position.GetColumns();
    row.array.ArrayLeft = 0;
    row.array.ArrayFrontBack = position.GetRowSpacing();
    row.array.ArrayLeftRight = position.GetSideSpacing();
    // The default type; it enters the system's table on "确定".
    row.type = ConstructTypeCollect();
    GenerateCollectorGrid(building, row.array.ArrayRow, row.array.ArrayColumn, position.GetCenterX(),
                          position.GetCenterY(), row.array.ArrayFrontBack, row.array.ArrayLeftRight,
                          row.array.CollectSPoints, row.array.ArrayCenter);
    m_list->GetRows().push_back(row);
    m_list->RefreshArrayRows();
}

void CDialogCollectorSetting::OnModifyArray()
{
    CollectorArrayRow* row = m_list->GetSelectedRow();
    CDialogChildCollectorPositionSetting position(DesignBuilding(), row ? &row->array : nullptr, this);
    if (position.DoModal() != QDialog::Accepted)
        return;
    m_componentsFromModel = true;
    if (!row)
        return;
    // Laid out anew, a component's row becomes an array of its own.
    row->fromComponent = false;
    m_list->RefreshArrayRows();
}

void CDialogCollectorSetting::OnDeleteArray()
{
    CollectorArrayRow* row = m_list->GetSelectedRow();
    if (!row)
        return;
    std::list<CollectorArrayRow>& rows = m_list->GetRows();
    for (auto it = rows.begin(); it != rows.end(); ++it) {
        if (&*it == row) {
            rows.erase(it);
            break;
        }
    }
    m_list->RefreshArrayRows();
}

void CDialogCollectorSetting::OnChangeType(CollectorArrayRow* row)
{
    if (!row)
        return;
    CDialogChildCollectorInput input(row->type, this);
    if (input.DoModal() != QDialog::Accepted)
        return;
    m_componentsFromModel = true;
    UpdateArrayCollectorType(row->type, input.GetCatalogue(), input.GetChosenKind(), input.GetChosenMaker(),
                             input.GetNumbers());
    m_list->RefreshArrayRows();
}

void CDialogCollectorSetting::OnOK()
{
    std::list<CollectorArrayRow>& rows = m_list->GetRows();
    bool arrays = m_list->IsFromArrays();
    for (const CollectorArrayRow& row : rows)
        arrays = arrays || !row.fromComponent;
    // A building whose list still stands for its components keeps them as
    // they are: nothing to write into the model, no area of 0.
    if (arrays) {
        WriteArraysToBuilding(rows);
        SetCollectorComponentsArea(TotalArrayArea(DesignBuilding()));
    }
    if (m_componentsFromModel) {
        for (CSolarConstructCollect* collector : GetSolarApplication()->GetSolarSystem()->FindContructCollect())
            collector->SetIsParamUserDefined(false);
    }
    MarkSimulationDirty();
    accept();
}
