#pragma once

#include <QDialog>
#include <QString>

#include <vector>

class QLabel;
class QPushButton;
class QTableWidget;

// One row of the cost list.
struct CostRow
{
    QString construct; // "集热器", "水箱", "水泵", "水管"
    QString model;     // the catalogue model, "未选型号" without one
    double count = 0.0;
    double price = 0.0;
    QString priceUnit; // "元/平米", "元/个", "元/米"
    double total = 0.0;
};

// The rows of the project's components, in the order collectors, tanks,
// pumps, pipes. Collectors: with user-defined figures (as the first
// collector component says) one row per collector component, area x price
// per square metre; otherwise one row per product of the collectors placed
// on the design building, cost per collector x count.
std::vector<CostRow> BuildCostRows();
// Money with at most two decimals and no exponent ("16200", "3100.5").
QString FormatMoney(double value);

// "成本分析": the components with model, count, price and total, and the
// total cost below. Reads the kernel only.
class CDialogCostAnalysis : public QDialog
{
    Q_OBJECT

public:
    explicit CDialogCostAnalysis(QWidget* parent = nullptr);

    int DoModal();

    QTableWidget* GetGrid() const { return m_grid; }
    // "总成本：… 元".
    QLabel* GetFooter() const { return m_footer; }
    QPushButton* GetExitButton() const { return m_exit; }

private:
    QTableWidget* m_grid = nullptr;
    QLabel* m_footer = nullptr;
    QPushButton* m_exit = nullptr;
};
