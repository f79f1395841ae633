#include "settings/DialogTimeSet.h"

#include "platform/Format.h"
#include "platform/MessageHook.h"
#include "settings/StageGrid.h"
#include "settings/WaterUseTable.h"
#include "shell/ShellPrompts.h"
#include "widgets/CheckedCellDelegate.h"
#include "widgets/MonthDayPicker.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QTreeView>
#include <QVBoxLayout>

#include <cmath>
#include <functional>
#include <iterator>

using namespace Qt::StringLiterals;

namespace {

constexpr int kButtonWidth = 16;

// A cell with a drop-down button at its right edge.
class CDropCellDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    static QRect ButtonRect(const QRect& cell)
    {
        return QRect(cell.right() - kButtonWidth + 1, cell.top() + 1, kButtonWidth - 1, cell.height() - 2);
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem text = option;
        text.rect.setRight(option.rect.right() - kButtonWidth);
        QStyledItemDelegate::paint(painter, text, index);
        QStyleOptionButton button;
        button.rect = ButtonRect(option.rect);
        button.state = QStyle::State_Enabled | QStyle::State_Raised;
        QStyle* style = option.widget ? option.widget->style() : QApplication::style();
        style->drawPrimitive(QStyle::PE_PanelButtonTool, &button, painter, option.widget);
        QStyleOption arrow;
        arrow.rect = button.rect.adjusted(3, 3, -3, -3);
        arrow.state = QStyle::State_Enabled;
        arrow.palette = option.palette;
        style->drawPrimitive(QStyle::PE_IndicatorArrowDown, &arrow, painter, option.widget);
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        size.rwidth() += kButtonWidth;
        return size;
    }
};

// A date cell: its button, a click on it, a double click, F2 or Space open
// the calendar.
class CDateCellDelegate : public CDropCellDelegate
{
public:
    CDateCellDelegate(QObject* parent, std::function<void(const QModelIndex&)> dropDown)
        : CDropCellDelegate(parent)
        , m_dropDown(std::move(dropDown))
    {
    }

    bool editorEvent(QEvent* event, QAbstractItemModel*, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override
    {
        bool open = false;
        if (event->type() == QEvent::MouseButtonPress) {
            auto* mouse = static_cast<QMouseEvent*>(event);
            open = mouse->button() == Qt::LeftButton && ButtonRect(option.rect).contains(mouse->position().toPoint());
        } else if (event->type() == QEvent::MouseButtonDblClick) {
            open = static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
        } else if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            open = key == Qt::Key_F2 || key == Qt::Key_Space;
        }
        if (!open)
            return false;
        // The calendar runs after the view has finished with the event.
        const QPersistentModelIndex cell = index;
        QMetaObject::invokeMethod(parent(), [this, cell] {
            if (cell.isValid())
                m_dropDown(cell);
        }, Qt::QueuedConnection);
        return true;
    }

private:
    std::function<void(const QModelIndex&)> m_dropDown;
};

// The pattern cell: a list of the six pattern names.
class CPatternCellDelegate : public CDropCellDelegate
{
public:
    using CDropCellDelegate::CDropCellDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const override
    {
        auto* combo = new QComboBox(parent);
        combo->addItems(WaterLawNames());
        auto* self = const_cast<CPatternCellDelegate*>(this);
        QObject::connect(combo, &QComboBox::activated, combo, [self, combo] {
            emit self->commitData(combo);
            emit self->closeEditor(combo, QAbstractItemDelegate::NoHint);
        });
        return combo;
    }

    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        static_cast<QComboBox*>(editor)->setCurrentText(index.data().toString());
    }

    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override
    {
        model->setData(index, static_cast<QComboBox*>(editor)->currentText());
    }
};

QStringList Headers()
{
    QStringList headers{u"用水阶段"_s, u"起始时间"_s, u"终止时间"_s, u"用水量/L"_s, u"用水规律"_s};
    for (int hour = 0; hour < 24; ++hour)
        headers << QString::number(hour);
    return headers;
}

} // namespace

FieldSpec CDialogTimeSet::HourField(int hour)
{
    return {u"%1时用水百分比"_s.arg(hour), FieldRange::Closed(0, 100)};
}

CDialogTimeSet::CDialogTimeSet(QWidget* parent)
    : CWaterUseDialog(u"用水时间表"_s, parent)
{
    m_model = new QStandardItemModel(this);
    m_grid = StageGrid::Make(this, m_model, Headers());
    m_grid->setStyleSheet(u"QTreeView { gridline-color: rgb(200, 200, 100); }"_s);
    m_grid->setColumnWidth(ColumnStart, 76);
    m_grid->setColumnWidth(ColumnEnd, 76);
    m_grid->setColumnWidth(ColumnVolume, 70);
    m_grid->setColumnWidth(ColumnPattern, 90);
    for (int hour = 0; hour < 24; ++hour)
        m_grid->setColumnWidth(ColumnFirstHour + hour, 44);
    m_grid->setMinimumSize(900, 300);

    m_delegate = new CCheckedCellDelegate(m_grid, [](const QModelIndex& index) -> std::optional<CellCheck> {
        if (index.column() < ColumnFirstHour)
            return std::nullopt;
        const QString span = index.siblingAtColumn(ColumnStart).data().toString().trimmed() + u'至'
                             + index.siblingAtColumn(ColumnEnd).data().toString().trimmed();
        return CellCheck{HourField(index.column() - ColumnFirstHour), span};
    });
    auto* dates = new CDateCellDelegate(m_grid, [this](const QModelIndex& index) { OnDropDown(index); });
    m_grid->setItemDelegateForColumn(ColumnStart, dates);
    m_grid->setItemDelegateForColumn(ColumnEnd, dates);
    m_grid->setItemDelegateForColumn(ColumnPattern, new CPatternCellDelegate(m_grid));
    connect(m_model, &QStandardItemModel::itemChanged, this, &CDialogTimeSet::_OnCellChanged);
    m_grid->installEventFilter(this);

    m_addStage = new QPushButton(u"增加用水分布阶段"_s, this);
    connect(m_addStage, &QPushButton::clicked, this, &CDialogTimeSet::OnAddStage);
    LayOutWithButtons(m_grid, {m_addStage});

    _FillRows();
    m_grid->setCurrentIndex(CellOf(0, 0, ColumnStart));
}

DaySpan<UsingWaterDay>* CDialogTimeSet::_Stage(int stage)
{
    if (stage < 0 || stage >= int(m_table.Spans.size()))
        return nullptr;
    return &*std::next(m_table.Spans.begin(), stage);
}

DaySpan<HourValues>* CDialogTimeSet::_Span(int stage, int span)
{
    DaySpan<UsingWaterDay>* day = _Stage(stage);
    if (!day || span < 0 || span >= int(day->Value.UseWater.Spans.size()))
        return nullptr;
    return &*std::next(day->Value.UseWater.Spans.begin(), span);
}

QModelIndex CDialogTimeSet::CellOf(int stage, int span, int column) const
{
    return StageGrid::Find(m_model, stage, span, column);
}

void CDialogTimeSet::_FillRows()
{
    std::vector<StageGrid::Group> groups;
    for (const DaySpan<UsingWaterDay>& stage : m_table.Spans) {
        StageGrid::Group& group = groups.emplace_back();
        group.caption = StageDatesText(stage.StartDay, stage.EndDay);
        const QString volume = Format("%g", stage.Value.GetDayVolume());
        for (const DaySpan<HourValues>& span : stage.Value.UseWater.Spans) {
            QStringList cells{DateCellText(span.StartDay), DateCellText(span.EndDay), volume,
                              WaterLawNames().at(MatchWaterLaw(span.Value))};
            for (double fraction : span.Value.Values)
                cells << Format("%.2f", fraction * 100.0);
            group.rows.push_back(cells);
        }
    }
    m_filling = true;
    StageGrid::Fill(m_model, groups, ColumnPattern);
    m_filling = false;
    m_grid->expandAll();
}

void CDialogTimeSet::_Refill(int stage, int span, int column)
{
    _FillRows();
    m_grid->setCurrentIndex(CellOf(stage, span, column));
    m_grid->setFocus(Qt::OtherFocusReason);
}

void CDialogTimeSet::_OnCellChanged(QStandardItem* item)
{
    if (m_filling)
        return;
    int stage = 0, spanIndex = 0;
    if (!StageGrid::RowOf(item->index(), stage, spanIndex))
        return;
    const int column = item->column();
    const QString text = item->text();
    DaySpan<HourValues>* span = _Span(stage, spanIndex);
    if (span && column == ColumnPattern) {
        const int law = WaterLawNames().indexOf(text);
        if (law >= 0 && law < kCustomWaterLaw) {
            const std::array<double, 24> percent = WaterLawPercent(law);
            for (std::size_t h = 0; h < 24; ++h)
                span->Value[h] = percent[h] / 100.0;
        }
    } else if (span && column >= ColumnFirstHour) {
        const int hour = column - ColumnFirstHour;
        // The delegate lets only shares within the range through.
        if (const std::optional<double> percent = HourField(hour).Check(text)) {
            const HourShareResult result = SetHourShare(span->Value, hour, *percent);
            if (result != HourShareResult::Done)
                ShowMessage(HourShareMessage(result), MessageButtons::Ok, MessageIcon::Warning);
        }
    }
    _Refill(stage, spanIndex, column);
}

void CDialogTimeSet::OnDropDown(const QModelIndex& index)
{
    int stage = 0, spanIndex = 0;
    if (!StageGrid::RowOf(index, stage, spanIndex) || spanIndex < 0
        || (index.column() != ColumnStart && index.column() != ColumnEnd))
        return;
    if (!m_delegate->FinishEdit())
        return;
    DaySpan<UsingWaterDay>* day = _Stage(stage);
    DaySpan<HourValues>* span = _Span(stage, spanIndex);
    if (!day || !span)
        return;
    const bool atStart = index.column() == ColumnStart;
    const int column = index.column();
    const QDate shown = QDate(1999, 1, 1).addDays((atStart ? span->StartDay : span->EndDay) - 1);
    CMonthDayPickerPopup popup(this, shown);
    const QRect cell = m_grid->visualRect(index);
    popup.adjustSize();
    popup.move(m_grid->viewport()->mapToGlobal(cell.bottomLeft()));
    if (::DoModal(popup) != QDialog::Accepted)
        return;
    const QDate picked = popup.GetChosenDay();
    if (!picked.isValid() || picked.year() != 1999)
        return;
    SplitHourSpan(day->Value.UseWater, day->StartDay, day->EndDay, span->StartDay, span->EndDay,
                  picked.dayOfYear(), atStart);
    _Refill(stage, spanIndex, column);
}

bool CDialogTimeSet::eventFilter(QObject* object, QEvent* event)
{
    if (object == m_grid && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const QModelIndex cell = m_grid->currentIndex();
        const bool dateCell = cell.column() == ColumnStart || cell.column() == ColumnEnd;
        if (dateCell && (key->key() == Qt::Key_F4
                         || (key->key() == Qt::Key_Down && key->modifiers() == Qt::AltModifier))) {
            OnDropDown(cell);
            return true;
        }
    }
    return CWaterUseDialog::eventFilter(object, event);
}

void CDialogTimeSet::OnAddStage()
{
    if (!m_delegate->FinishEdit())
        return;
    if (!RunAddStage())
        return;
    _Refill(0, 0, ColumnStart);
}

bool CDialogTimeSet::CheckBeforeWriting()
{
    if (!m_delegate->FinishEdit())
        return false;
    int stage = 0;
    for (const DaySpan<UsingWaterDay>& day : m_table.Spans) {
        int spanIndex = 0;
        for (const DaySpan<HourValues>& span : day.Value.UseWater.Spans) {
            for (int hour = 0; hour < 24; ++hour) {
                // Shares summed by the rebalance may pass 100 by a rounding step.
                const double percent = std::round(span.Value[hour] * 100.0 * 1e9) / 1e9;
                if (!HourField(hour).range.Contains(percent)) {
                    const QModelIndex index = CellOf(stage, spanIndex, ColumnFirstHour + hour);
                    m_delegate->Refuse(index, index.data().toString());
                    return false;
                }
            }
            ++spanIndex;
        }
        ++stage;
    }
    return true;
}
