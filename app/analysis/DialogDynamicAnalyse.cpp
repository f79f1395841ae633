#include "analysis/DialogDynamicAnalyse.h"

#include "analysis/DialogDynamicAnalyzePeriod.h"
#include "analysis/DialogDynamicAnalyzeSunlight.h"
#include "analysis/DialogDynamicAnalyzeTemperature.h"
#include "shell/ShellPrompts.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

CDialogDynamicAnalyse::CDialogDynamicAnalyse(QWidget* parent)
    : QDialog(parent)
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

int CDialogDynamicAnalyse::DoModal()
{
    return ::DoModal(*this);
}

void CDialogDynamicAnalyse::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!m_runStarted) {
        m_runStarted = true;
        // The pages are drawn before the run rewrites their results.
        QTimer::singleShot(0, this, &CDialogDynamicAnalyse::_StartRun);
    }
}

void CDialogDynamicAnalyse::_StartRun()
{
    if (!isVisible())
        return;
    // A refused start (another run under way) leaves the pages as drawn.
    GetSimulationRunner().Start(this);
}

void CDialogDynamicAnalyse::OnSimulateStart()
{
    m_running = true;
    setEnabled(false);
}

void CDialogDynamicAnalyse::OnSimulateEnd(bool /*resultValid*/)
{
    m_running = false;
    setEnabled(true);
    m_temperature->DrawChart();
    m_heat->DrawChart(CDialogDynamicAnalyzePeriod::Months);
    m_total->DrawChart(CDialogDynamicAnalyzePeriod::Months);
    m_sunlight->DrawChart(CDialogDynamicAnalyzeSunlight::Months);
    m_controlInfo->RefreshSeries();
    m_controlInfo->DrawChart(CDialogDynamicAnalyzePeriod::Months);
}

void CDialogDynamicAnalyse::reject()
{
    if (m_running)
        return;
    QDialog::reject();
}

void CDialogDynamicAnalyse::closeEvent(QCloseEvent* event)
{
    if (m_running) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}
