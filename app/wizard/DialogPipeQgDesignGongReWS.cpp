#include "wizard/DialogPipeQgDesignGongReWS.h"

#include "platform/Format.h"
#include "widgets/CheckedCellDelegate.h"
#include "widgets/ProportionalColumns.h"
#include "wizard/DialogPipeQgDesignGongReWSAdd.h"
#include "wizard/WizardCalc.h"
#include "wizard/WizardGrid.h"

#include <QPushButton>
#include <QTableWidget>

using namespace Qt::StringLiterals;

const FieldSpec& CDialogPipeQgDesignGongReWS::CountField()
{
    static const FieldSpec field{u"卫生器具个数"_s, FieldRange::AtLeast(0)};
    return field;
}

CDialogPipeQgDesignGongReWS::CDialogPipeQgDesignGongReWS(const std::list<CSolarSanitaryFixture>& fixtures,
                                                         QWidget* parent)
    : CSettingsDialog(u"卫生器具设置"_s, parent)
    , m_fixtures(fixtures)
{
    setObjectName(u"DialogPipeQgDesignGongReWS"_s);
    m_grid = new QTableWidget(this);
    m_grid->setObjectName(u"FixtureGrid"_s);
    SetupWizardGrid(m_grid, {u"卫生器具名称"_s, u"当量"_s, u"卫生器具个数"_s});
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setMinimumSize(380, 220);
    new CProportionalColumns(m_grid, {24, 24, 36});
    m_delegate = new CCheckedCellDelegate(m_grid, [this](const QModelIndex& index) -> std::optional<CellCheck> {
        if (index.column() != ColumnCount)
            return std::nullopt;
        const QTableWidgetItem* name = m_grid->item(index.row(), ColumnName);
        return CellCheck{CountField(), name ? name->text() : QString()};
    });
    m_delete = new QPushButton(u"删除"_s, this);
    m_delete->setObjectName(u"DeleteButton"_s);
    m_add = new QPushButton(u"增加"_s, this);
    m_add->setObjectName(u"AddButton"_s);
    LayOutWithButtons(m_grid, {m_delete, m_add});
    connect(m_delete, &QPushButton::clicked, this, [this] { OnDelete(); });
    connect(m_add, &QPushButton::clicked, this, [this] { OnAdd(); });
    connect(m_grid, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) { _OnItemChanged(item); });
    FillFixtureReport();
    m_grid->setFocus();
}

CSolarSanitaryFixture* CDialogPipeQgDesignGongReWS::_Fixture(int row)
{
    if (row < 0 || row >= int(m_fixtures.size()))
        return nullptr;
    return &*std::next(m_fixtures.begin(), row);
}

void CDialogPipeQgDesignGongReWS::FillFixtureReport()
{
    m_bFilling = true;
    m_grid->setRowCount(0);
    for (const CSolarSanitaryFixture& fixture : m_fixtures) {
        const int row = m_grid->rowCount();
        m_grid->insertRow(row);
        m_grid->setItem(row, ColumnName, MakeWizardCell(fixture.Name, false));
        m_grid->setItem(row, ColumnEquivalent, MakeWizardCell(Format("%.2f", fixture.Equivalent), false));
        m_grid->setItem(row, ColumnCount, MakeWizardCell(WizardCalc::GText(fixture.Count), true));
    }
    m_bFilling = false;
}

void CDialogPipeQgDesignGongReWS::_OnItemChanged(QTableWidgetItem* item)
{
    if (m_bFilling || item->column() != ColumnCount)
        return;
    // The delegate lets only a valid count through.
    if (CSolarSanitaryFixture* fixture = _Fixture(item->row())) {
        if (const std::optional<double> count = CountField().Check(item->text()))
            fixture->Count = *count;
    }
}

void CDialogPipeQgDesignGongReWS::OnDelete()
{
    const int row = SingleSelectedRow(m_grid);
    if (row < 0)
        return;
    m_fixtures.erase(std::next(m_fixtures.begin(), row));
    m_bFilling = true;
    m_grid->removeRow(row);
    m_bFilling = false;
}

void CDialogPipeQgDesignGongReWS::OnAdd()
{
    CDialogPipeQgDesignGongReWSAdd dialog(this);
    if (dialog.DoModal() != QDialog::Accepted)
        return;
    m_fixtures.push_back(dialog.GetFixture());
    FillFixtureReport();
}

void CDialogPipeQgDesignGongReWS::OnOK()
{
    if (!m_delegate->FinishEdit())
        return;
    accept();
}
