#include "analysis/DialogDynamicAnalyse.h"

#include "analysis/DialogDynamicAnalyzePeriod.h"
#include "analysis/DialogDynamicAnalyzeSunlight.h"
#include "analysis/DialogDynamicAnalyzeTemperature.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

CDialogDynamicAnalyse::CDialogDynamicAnalyse(QWidget* parent)
    : CSimulationRunDialog(parent)
{
    setWindowTitle(u"动态分析"_s);
    setSizeGripEnabled(true);

    m_tabs = new QTabWidget(this);
    m_tabs->setDocumentMode(false);
    // Each page builds its series and draws from the current results.
    m_temperature = new CDialogDynamicAnalyzeTemperature(m_tabs);
    m_heat = new CDialogDynamicAnalyzeHeat(m_tabs);
    m_total = new CDialogDynamicAnalyzeTotal(m_tabs);
    m_sunlight = new CDialogDynamicAnalyzeSunlight(m_tabs);
    m_controlInfo = new CDialogDynamicAnalyzeControlInfo(m_tabs);
    m_tabs->addTab(m_temperature, u"温度分析"_s);
    m_tabs->addTab(m_heat, u"热量分析"_s);
    m_tabs->addTab(m_total, u"综合分析"_s);
    m_tabs->addTab(m_sunlight, u"太阳光热分析"_s);
    m_tabs->addTab(m_controlInfo, u"控制信息分析"_s);

    m_exit = new QPushButton(u"退出"_s, this);
    m_exit->setAutoDefault(false);
    connect(m_exit, &QPushButton::clicked, this, &CDialogDynamicAnalyse::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_exit);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs, 1);
    layout->addLayout(buttons);
    resize(1040, 760);
}

void CDialogDynamicAnalyse::OnRunEnded(bool /*resultValid*/)
{
    m_temperature->DrawChart();
    m_heat->DrawChart(CDialogDynamicAnalyzePeriod::Months);
    m_total->DrawChart(CDialogDynamicAnalyzePeriod::Months);
    m_sunlight->DrawChart(CDialogDynamicAnalyzeSunlight::Months);
    m_controlInfo->RefreshSeries();
    m_controlInfo->DrawChart(CDialogDynamicAnalyzePeriod::Months);
}
