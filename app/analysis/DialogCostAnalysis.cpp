#include "analysis/DialogCostAnalysis.h"

#include "model/SolarApplication.h"
#include "model/SolarConstructCollect.h"
#include "model/SolarConstructWaterPipe.h"
#include "model/SolarConstructWaterPump.h"
#include "model/SolarConstructWaterTank.h"
#include "model/SolarStat.h"
#include "model/SolarSystem.h"
#include "shell/ShellPrompts.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

const QString kNoModel = u"未选型号"_s;

// A cell that sorts by its number, not its text.
class CNumberItem : public QTableWidgetItem
{
public:
    CNumberItem(const QString& text, double value) : QTableWidgetItem(text) { setData(Qt::UserRole, value); }

    bool operator<(const QTableWidgetItem& other) const override
    {
        return data(Qt::UserRole).toDouble() < other.data(Qt::UserRole).toDouble();
    }
};

template <class Type>
CostRow PieceRow(const QString& construct, const Type* type, const QString& model, const QString& unit)
{
    CostRow row;
    row.construct = construct;
    row.model = type ? model : kNoModel;
    row.count = 1.0;
    row.price = type ? type->Cost : 0.0;
    row.priceUnit = unit;
    row.total = row.price;
    return row;
}

} // namespace

QString FormatMoney(double value)
{
    if (!std::isfinite(value))
        return QString::number(value);
    QString text = QString::number(value, 'f', 2);
    if (text.contains(u'.')) {
        while (text.endsWith(u'0'))
            text.chop(1);
        if (text.endsWith(u'.'))
            text.chop(1);
    }
    if (text == u"-0"_s)
        text = u"0"_s;
    return text;
}

std::vector<CostRow> BuildCostRows()
{
    std::vector<CostRow> rows;
    CSolarSystem* system = GetSolarApplication()->GetSolarSystem();

    const std::list<CSolarConstructCollect*> collectors = system->FindContructCollect();
    if (!collectors.empty()) {
        if (collectors.front()->IsParamUserDefined()) {
            for (CSolarConstructCollect* collector : collectors) {
                const ConstructTypeCollect type = collector->GetParam_Type_UserDefined();
                CostRow row;
                row.construct = u"集热器"_s;
                row.model = type.Type;
                row.count = collector->GetParam_CollectNum();
                row.price = type.CostUnit;
                row.priceUnit = u"元/平米"_s;
                row.total = collector->GetParam_Area_UserDefined() * type.CostUnit;
                rows.push_back(row);
            }
        } else {
            std::list<CollectorInfo> groups;
            CSolarStat().StatCollectorInfo(groups);
            for (const CollectorInfo& group : groups) {
                CostRow row;
                row.construct = u"集热器"_s;
                row.model = group.Type.TypeFactory;
                row.count = static_cast<double>(group.Items.size());
                // The price shown is per square metre, the total per
                // collector.
                row.price = group.Type.CostUnit;
                row.priceUnit = u"元/平米"_s;
                row.total = group.Type.Cost * row.count;
                rows.push_back(row);
            }
        }
    }
    for (CSolarConstructWaterTank* tank : system->FindContructWaterTank()) {
        const ConstructTypeWaterTank* type = tank->GetContructType();
        rows.push_back(PieceRow(u"水箱"_s, type, type ? type->Name : QString(), u"元/个"_s));
    }
    for (CSolarConstructWaterPump* pump : system->FindContructWaterPump()) {
        const ConstructTypeWaterPump* type = pump->GetContructType();
        rows.push_back(PieceRow(u"水泵"_s, type, type ? type->ModalNum : QString(), u"元/个"_s));
    }
    for (CSolarConstructWaterPipe* pipe : system->FindContructWaterPipe()) {
        const ConstructTypeWaterPipe* type = pipe->GetContructType();
        CostRow row = PieceRow(u"水管"_s, type, type ? type->ModalNum : QString(), u"元/米"_s);
        row.total = pipe->GetPipeLength() / 1000.0 * row.price;
        rows.push_back(row);
    }
    return rows;
}

CDialogCostAnalysis::CDialogCostAnalysis(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(u"成本分析"_s);

    m_grid = new QTableWidget(0, 5, this);
    m_grid->setHorizontalHeaderLabels({u"构件"_s, u"型号"_s, u"个数"_s, u"价格"_s, u"总价"_s});
    m_grid->verticalHeader()->setVisible(false);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setTabKeyNavigation(false);
    m_grid->setMinimumSize(670, 375);
    // Widths in the proportion 75 : 70 : 35 : 50 : 50.
    const int weights[5] = {75, 70, 35, 50, 50};
    for (int column = 0; column < 5; ++column)
        m_grid->setColumnWidth(column, 670 * weights[column] / 280);

    double sum = 0.0;
    for (const CostRow& row : BuildCostRows()) {
        const int r = m_grid->rowCount();
        m_grid->insertRow(r);
        m_grid->setItem(r, 0, new QTableWidgetItem(row.construct));
        m_grid->setItem(r, 1, new QTableWidgetItem(row.model));
        auto* count = new CNumberItem(FormatMoney(row.count), row.count);
        count->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_grid->setItem(r, 2, count);
        m_grid->setItem(r, 3, new CNumberItem(FormatMoney(row.price) + row.priceUnit, row.price));
        m_grid->setItem(r, 4, new CNumberItem(FormatMoney(row.total) + u"元"_s, row.total));
        sum += row.total;
    }
    // Sortable by a header click; the rows start in the system's order.
    m_grid->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    m_grid->setSortingEnabled(true);

    m_footer = new QLabel(u"总成本：%1 元"_s.arg(FormatMoney(sum)), this);
    m_footer->setFrameShape(QFrame::StyledPanel);
    m_footer->setMargin(4);
    m_exit = new QPushButton(u"退出"_s, this);
    m_exit->setDefault(true);
    connect(m_exit, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_exit);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_grid, 1);
    layout->addWidget(m_footer);
    layout->addLayout(buttons);
}

int CDialogCostAnalysis::DoModal()
{
    return ::DoModal(*this);
}
