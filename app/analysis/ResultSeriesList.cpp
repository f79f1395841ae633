#include "analysis/ResultSeriesList.h"

#include "platform/MessageHook.h"
#include "shell/ShellPrompts.h"

#include <QColorDialog>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QToolButton>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

constexpr int kSwatchWidth = 20;  // px
constexpr int kSwatchHeight = 18; // px
constexpr int kButtonWidth = 22;  // px
constexpr int kColorRole = Qt::UserRole + 1;

// The swatch of a colour cell: a black frame around the colour.
class CColorSwatch : public QWidget
{
public:
    explicit CColorSwatch(QWidget* parent) : QWidget(parent)
    {
        setFixedSize(kSwatchWidth + 3, kSwatchHeight + 2);
    }

    void SetColor(const QColor& color)
    {
        m_color = color;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRect(0, 0, kSwatchWidth + 1, kSwatchHeight + 1));
        painter.fillRect(QRect(1, 1, kSwatchWidth, kSwatchHeight), m_color);
    }

private:
    QColor m_color;
};

// The colour cell: swatch, text, button.
class CColorCell : public QWidget
{
public:
    explicit CColorCell(QWidget* parent) : QWidget(parent)
    {
        auto* layout = new QHBoxLayout(this);
        layout->setContentsMargins(1, 0, 0, 0);
        layout->setSpacing(3);
        m_swatch = new CColorSwatch(this);
        m_text = new QLabel(this);
        m_button = new QToolButton(this);
        m_button->setText(u"… "_s);
        m_button->setFixedWidth(kButtonWidth);
        m_button->setFocusPolicy(Qt::NoFocus);
        layout->addWidget(m_swatch);
        layout->addWidget(m_text, 1);
        layout->addWidget(m_button);
    }

    void SetColor(const SeriesColor& color)
    {
        m_swatch->SetColor(QColor(color.red, color.green, color.blue));
        m_text->setText(SeriesColorText(color));
    }

    QString Text() const { return m_text->text(); }
    QToolButton* Button() const { return m_button; }

private:
    CColorSwatch* m_swatch;
    QLabel* m_text;
    QToolButton* m_button;
};

} // namespace

CResultSeriesList::CResultSeriesList(const std::vector<Column>& columns, bool checkable, QWidget* parent)
    : QTableWidget(0, static_cast<int>(columns.size()), parent)
    , m_columns(columns)
    , m_checkable(checkable)
{
    QStringList headers;
    for (const Column& column : columns)
        headers << column.header;
    setHorizontalHeaderLabels(headers);
    horizontalHeader()->setSectionsMovable(false);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setHighlightSections(false);
    verticalHeader()->setVisible(false);
    verticalHeader()->setDefaultSectionSize(kSwatchHeight + 8);
    setSortingEnabled(false);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setTabKeyNavigation(false);
    setShowGrid(true);
    setGridStyle(Qt::SolidLine);
    setStyleSheet(u"QTableWidget { gridline-color: rgb(200, 200, 255); }"_s);
    setFrameShape(QFrame::StyledPanel);

    connect(this, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        if (m_filling || !m_checkable || item->column() != 0)
            return;
        emit CheckChanged(item->row(), item->checkState() == Qt::Checked);
    });
}

int CResultSeriesList::AddRow(const QString& first, const QString& name, const QString& unit,
                              const SeriesColor& color)
{
    m_filling = true;
    const int row = rowCount();
    insertRow(row);
    auto* firstItem = new QTableWidgetItem(first);
    if (m_checkable) {
        firstItem->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        firstItem->setCheckState(Qt::Checked);
    } else {
        firstItem->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    }
    setItem(row, 0, firstItem);
    auto* nameItem = new QTableWidgetItem(name);
    nameItem->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    setItem(row, 1, nameItem);
    auto* unitItem = new QTableWidgetItem(unit);
    unitItem->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    setItem(row, 2, unitItem);
    auto* colorItem = new QTableWidgetItem;
    colorItem->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    setItem(row, ColorColumn, colorItem);
    auto* cell = new CColorCell(this);
    setCellWidget(row, ColorColumn, cell);
    connect(cell->Button(), &QToolButton::clicked, this, [this, cell] {
        for (int r = 0; r < rowCount(); ++r) {
            if (cellWidget(r, ColorColumn) == cell) {
                emit ColorButtonPressed(r);
                return;
            }
        }
    });
    SetColor(row, color);
    m_filling = false;
    return row;
}

bool CResultSeriesList::IsChecked(int row) const
{
    const QTableWidgetItem* first = item(row, 0);
    return m_checkable && first && first->checkState() == Qt::Checked;
}

void CResultSeriesList::SetChecked(int row, bool checked)
{
    if (QTableWidgetItem* first = item(row, 0); first && m_checkable)
        first->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

int CResultSeriesList::CheckedCount() const
{
    int count = 0;
    for (int row = 0; row < rowCount(); ++row)
        count += IsChecked(row) ? 1 : 0;
    return count;
}

QString CResultSeriesList::GetName(int row) const
{
    const QTableWidgetItem* cell = item(row, 1);
    return cell ? cell->text() : QString();
}

QString CResultSeriesList::GetUnit(int row) const
{
    const QTableWidgetItem* cell = item(row, 2);
    return cell ? cell->text() : QString();
}

SeriesColor CResultSeriesList::GetColor(int row) const
{
    const QTableWidgetItem* cell = item(row, ColorColumn);
    if (!cell)
        return {};
    const QColor color = cell->data(kColorRole).value<QColor>();
    return {color.red(), color.green(), color.blue()};
}

void CResultSeriesList::SetColor(int row, const SeriesColor& color)
{
    if (QTableWidgetItem* cell = item(row, ColorColumn))
        cell->setData(kColorRole, QColor(color.red, color.green, color.blue));
    if (auto* cell = static_cast<CColorCell*>(cellWidget(row, ColorColumn)))
        cell->SetColor(color);
}

QString CResultSeriesList::GetColorText(int row) const
{
    const auto* cell = static_cast<const CColorCell*>(cellWidget(row, ColorColumn));
    return cell ? cell->Text() : QString();
}

int CResultSeriesList::FocusedRow() const
{
    const QModelIndex current = currentIndex();
    return current.isValid() ? current.row() : -1;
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
    QTableWidget::keyPressEvent(event);
}

void CResultSeriesList::resizeEvent(QResizeEvent* event)
{
    QTableWidget::resizeEvent(event);
    _FitColumns();
}

void CResultSeriesList::_FitColumns()
{
    int total = 0;
    for (const Column& column : m_columns)
        total += column.weight;
    if (total <= 0)
        return;
    const int width = viewport()->width();
    int used = 0;
    for (int i = 0; i < static_cast<int>(m_columns.size()); ++i) {
        const bool last = i + 1 == static_cast<int>(m_columns.size());
        const int w = last ? width - used : width * m_columns[i].weight / total;
        setColumnWidth(i, std::max(w, 20));
        used += w;
    }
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
