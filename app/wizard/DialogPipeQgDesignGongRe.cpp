#include "wizard/DialogPipeQgDesignGongRe.h"

#include "database/SolarDataAdoCity.h"
#include "design/DesignTables.h"
#include "design/SolarSchemeControl.h"
#include "model/SolarApplication.h"
#include "platform/Format.h"
#include "platform/MessageHook.h"
#include "widgets/ProportionalColumns.h"
#include "wizard/DialogPipeQgDesignGongReWS.h"
#include "wizard/DialogPipgQgDesignGongReKh.h"
#include "wizard/WizardGrid.h"
#include "wizard/WizardPageForms.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

CSolarSchemeControl* Control()
{
    return GetSolarApplication()->GetSchemeControl();
}


} // namespace

CDialogPipeQgDesignGongRe::CDialogPipeQgDesignGongRe(QWidget* parent)
    : CSettingsDialog(u"计算参考——供热"_s, parent)
{
    setObjectName(u"DialogPipeQgDesignGongRe"_s);
    auto* outer = new QGroupBox(u"热水供水管设计秒流量具体内容"_s, this);

    auto* supply = new QGroupBox(u"供水信息"_s, outer);
    m_grid = new QTableWidget(supply);
    m_grid->setObjectName(u"GroupGrid"_s);
    SetupWizardGrid(m_grid, {u"用水说明"_s, u"用水定额(L/人/次)"_s, u"户数"_s, u"每户用水人数"_s, u"小时变化系数"_s,
                             u"每户卫生器具给水当量数"_s, u"用水小时数(h)"_s, u"卫生器具给水当量平均流出概率"_s});
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    QHeaderView* header = m_grid->horizontalHeader();
    header->setDefaultAlignment(Qt::Alignment(Qt::AlignCenter | Qt::TextWordWrap));
    header->setMinimumHeight(2 * fontMetrics().height() + 12);
    m_grid->setMinimumSize(760, 160);
    new CProportionalColumns(m_grid, {36, 24, 24, 36, 36, 66, 24, 66});
    auto* supplyLayout = new QVBoxLayout(supply);
    supplyLayout->addWidget(m_grid);

    auto* design = new QGroupBox(u"设计参数"_s, outer);
    m_editU = MakePageEdit(design, u"UEdit"_s, true, 100);
    m_editAc = MakePageEdit(design, u"AcEdit"_s, true, 100);
    m_editNg = MakePageEdit(design, u"NgEdit"_s, true, 100);
    m_editQg = MakePageEdit(design, u"QgEdit"_s, true, 100);
    auto* figures = new QGridLayout(design);
    const auto addField = [&](int row, int column, const QString& label, QLineEdit* field, const QString& unit) {
        auto* text = new QLabel(label, design);
        text->setBuddy(field);
        figures->addWidget(text, row, column * 3);
        figures->addWidget(field, row, column * 3 + 1);
        figures->addWidget(new QLabel(unit, design), row, column * 3 + 2);
    };
    addField(0, 0, u"同时出流概率U"_s, m_editU, QString());
    addField(0, 1, u"对应U0系数"_s, m_editAc, QString());
    addField(1, 0, u"卫生器具给水当量总数Ｎg"_s, m_editNg, QString());
    addField(1, 1, u"设计秒流量"_s, m_editQg, u"L/s"_s);
    figures->setColumnStretch(1, 1);
    figures->setColumnStretch(4, 1);
    figures->setColumnMinimumWidth(2, 30);

    auto* outerLayout = new QVBoxLayout(outer);
    outerLayout->addWidget(supply, 1);
    outerLayout->addWidget(design);

    m_fixtures = new QPushButton(u"卫生器具设置"_s, this);
    m_fixtures->setObjectName(u"FixtureButton"_s);
    m_kh = new QPushButton(u"小时变化系数参考"_s, this);
    m_kh->setObjectName(u"KhButton"_s);
    LayOutWithButtons(outer, {m_fixtures, m_kh});
    SetTabChain({m_grid, m_fixtures, m_kh, GetOkButton(), GetCancelButton()});
    connect(m_fixtures, &QPushButton::clicked, this, [this] { OnFixtures(); });
    connect(m_kh, &QPushButton::clicked, this, [this] { OnKhTable(); });
    // A double click on a group edits its fixtures.
    connect(m_grid, &QTableWidget::cellDoubleClicked, this, [this] { OnFixtures(); });

    m_groups = Control()->GetUsingWaterEquitmentInfos();
    FillGroupReport();
    CalcDesignFlow();
    m_grid->setFocus();
    if (m_grid->rowCount() > 0)
        m_grid->selectRow(0);
}

void CDialogPipeQgDesignGongRe::FillGroupReport()
{
    m_grid->setRowCount(0);
    KhTable table;
    if (!GetSolarApplication()->GetAdoCity()->GetKnTableHouse(table)) {
        ShowMessage(u"read data failed"_s, MessageButtons::Ok, MessageIcon::Warning);
        return;
    }
    for (const CSolarUsingWaterEquitmentInfo& group : m_groups) {
        const int row = m_grid->rowCount();
        m_grid->insertRow(row);
        m_grid->setItem(row, 0, MakeWizardCell(group.Name));
        m_grid->setItem(row, 1, MakeWizardCell(Format("%.2f", group.QuotaLow)));
        m_grid->setItem(row, 2, MakeWizardCell(Format("%.0f", group.DoorCount)));
        m_grid->setItem(row, 3, MakeWizardCell(Format("%.2f", group.PeoplePerDoor)));
        m_grid->setItem(row, 4, MakeWizardCell(Format("%.2f", table.GetKh(group.DoorCount * group.PeoplePerDoor))));
        m_grid->setItem(row, 5, MakeWizardCell(Format("%.2f", group.GetKhPerDoor())));
        m_grid->setItem(row, 6, MakeWizardCell(Format("%.2f", group.HoursOfUse)));
        m_grid->setItem(row, 7, MakeWizardCell(Format("%.2f", group.GetU0(table))));
    }
}

void CDialogPipeQgDesignGongRe::CalcDesignFlow()
{
    m_figures = WizardCalc::CalcDesignFlowFigures(*Control());
    m_editU->setText(NumberToText(m_figures.u));
    m_editAc->setText(NumberToText(m_figures.ac));
    m_editNg->setText(NumberToText(m_figures.ng));
    m_editQg->setText(NumberToText(m_figures.qg));
}

void CDialogPipeQgDesignGongRe::OnFixtures()
{
    const int row = SingleSelectedRow(m_grid);
    if (row < 0)
        return;
    const QString name = m_grid->item(row, 0)->text();
    m_groups = Control()->GetUsingWaterEquitmentInfos();
    auto group = std::find_if(m_groups.begin(), m_groups.end(),
                              [&](const CSolarUsingWaterEquitmentInfo& info) { return info.Name == name; });
    if (group == m_groups.end())
        return;
    CDialogPipeQgDesignGongReWS dialog(group->SanitaryFixtures, this);
    if (dialog.DoModal() != QDialog::Accepted)
        return;
    group->SanitaryFixtures = dialog.GetFixtures();
    // The groups go into the scheme control now, whatever this dialog's end.
    Control()->SetUsingWaterEquitmentInfos(m_groups);
    FillGroupReport();
    CalcDesignFlow();
    m_grid->selectRow(row);
}

void CDialogPipeQgDesignGongRe::OnKhTable()
{
    DialogPipgQgDesignGongReKh dialog(this);
    dialog.DoModal();
}
