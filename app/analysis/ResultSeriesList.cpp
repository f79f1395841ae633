#include "analysis/ResultSeriesList.h"

#include "platform/MessageHook.h"
#include "shell/ShellPrompts.h"
#include "widgets/OwnerDefineReportRecordItemCheck.h"
#include "widgets/ProportionalColumns.h"
#include "widgets/ReportControl.h"
#include "widgets/XTPReportRecordItemStaticText.h"

#include <QApplication>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QStandardItemModel>
#include <QStyleOptionButton>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

constexpr int kSwatchWidth = 20;  // px
constexpr int kSwatchHeight = 18; // px
constexpr int kButtonWidth = 22;  // px

} // namespace

// Draws the report cells and, in the colour column, the button at the
// cell's right end; a click on the button asks for the row's colour.
class CSeriesListPaintManager : public CXTPReportPaintManager
{
public:
    explicit CSeriesListPaintManager(CResultSeriesList* list) : m_list(list) {}

    static QRect ButtonRect(const QRect& cell)
    {
        return QRect(cell.right() - kButtonWidth + 1, cell.top() + 1, kButtonWidth - 1, cell.height() - 2);
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        CXTPReportPaintManager::paint(painter, option, index);
        if (index.column() != CResultSeriesList::ColorColumn)
            return;
        QStyleOptionButton button;
        button.rect = ButtonRect(option.rect);
        button.text = u"… "_s;
        button.state = QStyle::State_Enabled | QStyle::State_Raised;
        if (!(option.state & QStyle::State_Enabled))
            button.state &= ~QStyle::State_Enabled;
        if (m_pressedRow == index.row())
            button.state |= QStyle::State_Sunken;
        button.fontMetrics = option.fontMetrics;
        QStyle* style = option.widget ? option.widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_PushButton, &button, painter, option.widget);
    }

    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override
    {
        if (index.column() == CResultSeriesList::ColorColumn
            && (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease
                || event->type() == QEvent::MouseButtonDblClick)) {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            const bool onButton = ButtonRect(option.rect).contains(mouse->position().toPoint());
            if (event->type() == QEvent::MouseButtonRelease) {
                const bool pressed = m_pressedRow == index.row();
                m_pressedRow = -1;
                m_list->viewport()->update();
                if (pressed && onButton) {
                    emit m_list->ColorButtonPressed(index.row());
                    return true;
                }
            } else if (onButton && mouse->button() == Qt::LeftButton) {
                m_pressedRow = index.row();
                m_list->viewport()->update();
                return true;
            }
        }
        return CXTPReportPaintManager::editorEvent(event, model, option, index);
    }

private:
    CResultSeriesList* m_list;
    int m_pressedRow = -1;
};

std::vector<CResultSeriesList::Column> CResultSeriesList::ComponentColumns()
{
    return {{u"构件"_s, 25}, {u"内容"_s, 25}, {u"单位"_s, 20}, {u"颜色"_s, 40}};
}

CResultSeriesList::CResultSeriesList(const std::vector<Column>& columns, bool checkable, QWidget* parent)
    : QTableView(parent)
    , m_checkable(checkable)
{
    m_model = new QStandardItemModel(0, static_cast<int>(columns.size()), this);
    std::vector<int> weights;
    for (int i = 0; i < static_cast<int>(columns.size()); ++i) {
        m_model->setHeaderData(i, Qt::Horizontal, columns[i].header);
        weights.push_back(columns[i].weight);
    }
    setModel(m_model);
    m_manager = new CSeriesListPaintManager(this);
    m_manager->Attach(this);
    m_manager->SetColumnStyle(CXTPReportPaintManager::ColumnFlat);
    horizontalHeader()->setSectionsMovable(false);
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setHighlightSections(false);
    verticalHeader()->setVisible(false);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(kSwatchHeight + 8);
    setSortingEnabled(false);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setTabKeyNavigation(false);
    setShowGrid(true);
    setGridStyle(Qt::SolidLine);
    setStyleSheet(u"QTableView { gridline-color: rgb(200, 200, 255); }"_s);
    new CProportionalColumns(this, weights);

    connect(m_model, &QStandardItemModel::itemChanged, this, [this](QStandardItem* item) {
        if (m_filling || !m_checkable || item->column() != 0)
            return;
        emit CheckChanged(item->row(), item->checkState() == Qt::Checked);
    });
}

QStandardItem* CResultSeriesList::_Cell(int row, int column) const
{
    return m_model->item(row, column);
}

int CResultSeriesList::rowCount() const
{
    return m_model->rowCount();
}

int CResultSeriesList::AddRow(const QString& first, const QString& name, const QString& unit,
                              const SeriesColor& color)
{
    m_filling = true;
    QList<QStandardItem*> cells;
    if (m_checkable) {
        auto* tick = new COwnerDefineReportRecordItemCheck;
        tick->SetChecked(true);
        cells << tick;
    } else {
        cells << new CXTPReportRecordItemText(first);
    }
    cells << new CXTPReportRecordItemText(name) << new CXTPReportRecordItemText(unit);
    auto* swatch = new CXTPReportRecordItemStaticText(QString());
    swatch->SetWidth(kSwatchWidth);
    swatch->SetHeight(kSwatchHeight);
    cells << swatch;
    m_model->appendRow(cells);
    const int row = m_model->rowCount() - 1;
    SetColor(row, color);
    m_filling = false;
    return row;
}

void CResultSeriesList::RemoveRow(int row)
{
    m_model->removeRow(row);
}

void CResultSeriesList::ClearRows()
{
    m_model->removeRows(0, m_model->rowCount());
}

bool CResultSeriesList::IsChecked(int row) const
{
    const QStandardItem* first = _Cell(row, 0);
    return m_checkable && first && first->checkState() == Qt::Checked;
}

void CResultSeriesList::SetChecked(int row, bool checked)
{
    if (QStandardItem* first = _Cell(row, 0); first && m_checkable)
        first->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

int CResultSeriesList::CheckedCount() const
{
    int count = 0;
    for (int row = 0; row < rowCount(); ++row)
        count += IsChecked(row) ? 1 : 0;
    return count;
}

QString CResultSeriesList::GetFirst(int row) const
{
    const QStandardItem* cell = _Cell(row, 0);
    return cell ? cell->text() : QString();
}

QString CResultSeriesList::GetName(int row) const
{
    const QStandardItem* cell = _Cell(row, 1);
    return cell ? cell->text() : QString();
}

QString CResultSeriesList::GetUnit(int row) const
{
    const QStandardItem* cell = _Cell(row, 2);
    return cell ? cell->text() : QString();
}

SeriesColor CResultSeriesList::GetColor(int row) const
{
    const auto* cell = static_cast<const CXTPReportRecordItemStaticText*>(_Cell(row, ColorColumn));
    if (!cell)
        return {};
    const QRgb rgb = cell->GetColor();
    return {qRed(rgb), qGreen(rgb), qBlue(rgb)};
}

void CResultSeriesList::SetColor(int row, const SeriesColor& color)
{
    if (auto* cell = static_cast<CXTPReportRecordItemStaticText*>(_Cell(row, ColorColumn))) {
        cell->SetColor(qRgb(color.red, color.green, color.blue));
        cell->SetCaption(SeriesColorText(color));
    }
}

QString CResultSeriesList::GetColorText(int row) const
{
    const QStandardItem* cell = _Cell(row, ColorColumn);
    return cell ? cell->text() : QString();
}

int CResultSeriesList::FocusedRow() const
{
    const QModelIndex current = currentIndex();
    return current.isValid() ? current.row() : -1;
}

void CResultSeriesList::SetFocusedRow(int row, int column)
{
    setCurrentIndex(m_model->index(row, column));
}

QRect CResultSeriesList::ColorButtonRect(int row) const
{
    return CSeriesListPaintManager::ButtonRect(visualRect(m_model->index(row, ColorColumn)));
}

void CResultSeriesList::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (FocusedRow() >= 0) {
            emit ColorButtonPressed(FocusedRow());
            return;
        }
        break;
    case Qt::Key_Delete:
        emit DeletePressed();
        return;
    case Qt::Key_Insert:
        emit InsertPressed();
        return;
    default:
        break;
    }
    QTableView::keyPressEvent(event);
}

std::optional<SeriesColor> ChooseSeriesColor(QWidget* parent, const SeriesColor& current,
                                             const std::vector<SeriesColor>& inUse)
{
    QColorDialog dialog(QColor(current.red, current.green, current.blue), parent);
    dialog.setWindowTitle(u"颜色"_s);
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    if (auto* buttons = dialog.findChild<QDialogButtonBox*>()) {
        if (QPushButton* ok = buttons->button(QDialogButtonBox::Ok))
            ok->setText(u"确定"_s);
        if (QPushButton* cancel = buttons->button(QDialogButtonBox::Cancel))
            cancel->setText(u"取消"_s);
    }
    if (DoModal(dialog) != QDialog::Accepted)
        return std::nullopt;
    const QColor chosen = dialog.currentColor();
    const SeriesColor color{chosen.red(), chosen.green(), chosen.blue()};
    if (std::find(inUse.begin(), inUse.end(), color) != inUse.end()) {
        ShowMessage(u"这种颜色已经使用了\n 可以选择其它颜色"_s);
        return std::nullopt;
    }
    return color;
}

bool ChangeRowColor(CResultSeriesList* list, int row, SolarSimulateResultBase& series,
                    const std::vector<SeriesColor>& inUse)
{
    const std::optional<SeriesColor> color = ChooseSeriesColor(list->window(), list->GetColor(row), inUse);
    if (!color)
        return false;
    list->SetColor(row, *color);
    series.color = *color;
    return true;
}
