#include "wizard/DialogPipgQgDesignGongReKh.h"

#include "database/SolarDataAdoCity.h"
#include "model/SolarApplication.h"
#include "platform/Format.h"
#include "shell/ShellPrompts.h"
#include "widgets/ProportionalColumns.h"
#include "wizard/WizardGrid.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

DialogPipgQgDesignGongReKh::DialogPipgQgDesignGongReKh(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(u"DialogPipgQgDesignGongReKh"_s);
    setWindowTitle(u"小时变化系数表"_s);
    m_grid = new QTableWidget(this);
    m_grid->setObjectName(u"KhGrid"_s);
    SetupWizardGrid(m_grid, {u"居住人数"_s, u"小时变化系数Kh"_s});
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setMinimumSize(300, 320);
    new CProportionalColumns(m_grid, {24, 24});
    auto* exit = new QPushButton(u"退出"_s, this);
    exit->setObjectName(u"ExitButton"_s);
    exit->setDefault(true);
    connect(exit, &QPushButton::clicked, this, &QDialog::accept);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(exit);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_grid, 1);
    layout->addLayout(buttons);

    // A table that cannot be read has been reported and shows no rows.
    GetSolarApplication()->GetAdoCity()->GetKnTableHouse(m_table);
    for (const KhTable::Point& point : m_table.Points) {
        const int row = m_grid->rowCount();
        m_grid->insertRow(row);
        m_grid->setItem(row, 0, MakeWizardCell(Format("%.0f", point.Residents)));
        m_grid->setItem(row, 1, MakeWizardCell(Format("%.2f", point.Kh)));
    }
    m_grid->setFocus();
}

int DialogPipgQgDesignGongReKh::DoModal()
{
    return ::DoModal(*this);
}
