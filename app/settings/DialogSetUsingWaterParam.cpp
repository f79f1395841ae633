#include "settings/DialogSetUsingWaterParam.h"

#include "platform/Format.h"
#include "platform/MessageHook.h"
#include "settings/StageGrid.h"
#include "settings/WaterQuotaChoice.h"
#include "settings/WaterUseTable.h"
#include "widgets/CheckedCellDelegate.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTreeView>
#include <QVBoxLayout>

#include <iterator>
#include <set>

using namespace Qt::StringLiterals;

namespace {

const QStringList kHeaders{u"用水阶段"_s, u"户型名称"_s, u"户数"_s, u"户均人数"_s,
                           u"人均用水量（L）"_s, u"用水温度(℃)"_s};
const int kWidths[] = {150, 100, 100, 110, 100}; // columns 1 to 5

double* ValueOf(DemandUnit& unit, int column)
{
    switch (column) {
    case 2:
        return &unit.DoorCount;
    case 3:
        return &unit.HumanCount;
    case 4:
        return &unit.VolWaterPerHumanPerDay;
    case 5:
        return &unit.TempUsed;
    default:
        return nullptr;
    }
}

} // namespace

const std::array<FieldSpec, 4>& CDialogSetUsingWaterParam::Fields()
{
    static const std::array<FieldSpec, 4> fields{{
        {kHeaders[2], FieldRange::Closed(0, 1e6)},
        {kHeaders[3], FieldRange::Closed(0, 1e6)},
        {kHeaders[4], FieldRange::Closed(0, 1e6)},
        {kHeaders[5], FieldRange::Closed(0, 100)},
    }};
    return fields;
}

CDialogSetUsingWaterParam::CDialogSetUsingWaterParam(QWidget* parent)
    : CWaterUseDialog(u"用水需求表"_s, parent)
{
    m_model = new QStandardItemModel(this);
    m_grid = StageGrid::Make(this, m_model, kHeaders);
    for (int column = 1; column <= int(std::size(kWidths)); ++column)
        m_grid->setColumnWidth(column, kWidths[column - 1]);
    m_grid->setMinimumSize(600, 260);
    m_delegate = new CCheckedCellDelegate(m_grid, [this](const QModelIndex& index) -> std::optional<CellCheck> {
        if (index.column() < 2 || index.column() > 5)
            return std::nullopt;
        return CellCheck{Fields()[index.column() - 2], index.siblingAtColumn(1).data().toString()};
    });
    connect(m_model, &QStandardItemModel::itemChanged, this, &CDialogSetUsingWaterParam::_OnCellChanged);

    m_addStage = new QPushButton(u"增加阶段"_s, this);
    m_addHousehold = new QPushButton(u"增加户型"_s, this);
    m_delete = new QPushButton(u"删除户型"_s, this);
    m_addHousehold->setEnabled(HasWaterQuotaDialog());
    connect(m_addStage, &QPushButton::clicked, this, &CDialogSetUsingWaterParam::OnAddStage);
    connect(m_addHousehold, &QPushButton::clicked, this, &CDialogSetUsingWaterParam::OnAddHousehold);
    connect(m_delete, &QPushButton::clicked, this, &CDialogSetUsingWaterParam::OnDeleteHousehold);

    LayOutWithButtons(m_grid, {m_addStage, m_addHousehold, m_delete});

    _FillRows();
    m_grid->setCurrentIndex(StageGrid::Find(m_model, 0, 0, 1));
}

DemandUnit* CDialogSetUsingWaterParam::_Unit(int stage, int unit)
{
    if (stage < 0 || stage >= int(m_table.Spans.size()))
        return nullptr;
    std::list<DemandUnit>& units = std::next(m_table.Spans.begin(), stage)->Value.demandUnits;
    if (unit < 0 || unit >= int(units.size()))
        return nullptr;
    return &*std::next(units.begin(), unit);
}

void CDialogSetUsingWaterParam::_FillRows()
{
    std::vector<StageGrid::Group> groups;
    for (const DaySpan<UsingWaterDay>& stage : m_table.Spans) {
        StageGrid::Group& group = groups.emplace_back();
        group.caption = StageCaption(stage.StartDay, stage.EndDay, stage.Value.GetDayVolume());
        for (const DemandUnit& unit : stage.Value.demandUnits) {
            group.rows.push_back({unit.DemandName, Format("%.1f", unit.DoorCount), Format("%.1f", unit.HumanCount),
                                  Format("%.1f", unit.VolWaterPerHumanPerDay), Format("%.1f", unit.TempUsed)});
        }
    }
    m_filling = true;
    StageGrid::Fill(m_model, groups, 1);
    m_filling = false;
    m_grid->expandAll();
}

void CDialogSetUsingWaterParam::_OnCellChanged(QStandardItem* item)
{
    if (m_filling)
        return;
    int stage = 0, unitIndex = 0;
    if (!StageGrid::RowOf(item->index(), stage, unitIndex))
        return;
    DemandUnit* unit = _Unit(stage, unitIndex);
    const int column = item->column();
    if (!unit)
        return;
    if (column == 1) {
        unit->DemandName = item->text();
    } else if (double* value = ValueOf(*unit, column)) {
        // The delegate lets only numbers within the range through.
        if (const std::optional<double> read = Fields()[column - 2].Check(item->text()))
            *value = *read;
    }
    // Captions and daily volumes follow the edit.
    _FillRows();
}

void CDialogSetUsingWaterParam::OnAddStage()
{
    if (!m_delegate->FinishEdit())
        return;
    if (!RunAddStage())
        return;
    _FillRows();
    m_grid->setCurrentIndex(StageGrid::Find(m_model, 0, 0, 1));
}

void CDialogSetUsingWaterParam::OnAddHousehold()
{
    if (!m_delegate->FinishEdit())
        return;
    // The selected rows in the order they were selected.
    std::vector<QModelIndex> rows;
    std::set<std::pair<int, int>> seen;
    for (const QModelIndex& index : m_grid->selectionModel()->selectedIndexes()) {
        int stage = 0, unit = 0;
        if (StageGrid::RowOf(index, stage, unit) && seen.insert({stage, unit}).second)
            rows.push_back(index);
    }
    if (rows.empty())
        return;
    const std::optional<CWaterQuotaChoice> choice = RunWaterQuotaDialog(this);
    if (!choice)
        return;
    for (const QModelIndex& index : rows) {
        int stage = 0, unit = 0;
        StageGrid::RowOf(index, stage, unit);
        // A group row stands for the stage's first household type.
        if (unit < 0)
            unit = 0;
        if (!_Unit(stage, unit))
            continue;
        const DaySpan<UsingWaterDay>& span = *std::next(m_table.Spans.begin(), stage);
        AddDemandUnit(m_table, span.StartDay, span.EndDay, choice->name, choice->lowerQuota,
                      choice->temperature);
    }
    _FillRows();
}

void CDialogSetUsingWaterParam::OnDeleteHousehold()
{
    if (!m_delegate->FinishEdit())
        return;
    int stage = 0, unit = 0;
    if (!StageGrid::RowOf(m_grid->currentIndex(), stage, unit)) {
        ShowMessage(u"报表中已经没有记录了"_s, MessageButtons::Ok, MessageIcon::Warning);
        return;
    }
    if (unit < 0)
        return;
    DeleteDemandUnit(m_table, stage, unit);
    _FillRows();
    m_grid->setCurrentIndex(StageGrid::Find(m_model, stage, unit, 1));
}

bool CDialogSetUsingWaterParam::CheckBeforeWriting()
{
    if (!m_delegate->FinishEdit())
        return false;
    int stage = 0;
    for (DaySpan<UsingWaterDay>& span : m_table.Spans) {
        int unitIndex = 0;
        for (DemandUnit& unit : span.Value.demandUnits) {
            for (int column = 2; column <= 5; ++column) {
                if (!Fields()[column - 2].range.Contains(*ValueOf(unit, column))) {
                    const QModelIndex index = StageGrid::Find(m_model, stage, unitIndex, column);
                    m_delegate->Refuse(index, index.data().toString());
                    return false;
                }
            }
            ++unitIndex;
        }
        ++stage;
    }
    return true;
}
