#include "wizard/FormViewSchemeIIAnalyseResult.h"

#include "analysis/ResultChart.h"
#include "design/SolarSchemeControl.h"
#include "model/SolarApplication.h"
#include "platform/Format.h"
#include "platform/MessageHook.h"
#include "shell/MainFrame.h"
#include "simulation/SolarSimulationCal.h"
#include "simulation/SolarSimulationResult.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

const QString kTitle = u"太阳能保证率"_s;
const QString kAxisY = u"保证率(%)"_s;

} // namespace

double SolarFractionBar(double fraction)
{
    if (!std::isfinite(fraction))
        return 0.0;
    return std::trunc(fraction * 1000.0) / 10.0; // percent
}

CFormViewSchemeIIAnalyseResult::CFormViewSchemeIIAnalyseResult()
    : CFormViewSchemeIIBasic(kPage)
{
    setObjectName(u"FormViewSchemeIIAnalyseResult"_s);
}

void CFormViewSchemeIIAnalyseResult::OnInitialUpdate()
{
    if (!CreateCaptionBar())
        return;
    auto* frame = new QGroupBox(this);
    m_chart = new CResultChartView(frame);
    m_chart->setObjectName(u"SolarFractionChart"_s);
    m_chart->setFocusPolicy(Qt::StrongFocus);
    auto* frameLayout = new QVBoxLayout(frame);
    frameLayout->addWidget(m_chart);

    m_comboPeriod = new QComboBox(this);
    m_comboPeriod->setObjectName(u"PeriodCombo"_s);
    m_comboPeriod->addItems({u"年"_s, u"季度"_s, u"月份"_s});
    m_comboPeriod->setCurrentIndex(PeriodMonth);
    m_comboPeriod->setMinimumWidth(100);

    auto* body = new QVBoxLayout;
    body->addWidget(frame, 1);
    m_prev = MakePrevButton();
    m_finish = MakePageButton(u"结束"_s, u"FinishButton"_s);
    m_report = MakePageButton(u"生成报告书"_s, u"ReportButton"_s);
    SetPageLayout(body, {m_comboPeriod}, {m_prev, m_finish, m_report}, false);
    setTabOrder(m_chart, m_prev);

    connect(m_comboPeriod, &QComboBox::activated, this, [this] { OnPeriodChanged(); });
    connect(m_prev, &QPushButton::clicked, this, [this] { OnPrev(); });
    connect(m_finish, &QPushButton::clicked, this, [this] { OnFinish(); });
    connect(m_report, &QPushButton::clicked, this, [this] { OnReport(); });
    ResetChart();
}

void CFormViewSchemeIIAnalyseResult::_EnableControls(bool enable)
{
    for (QWidget* control : std::initializer_list<QWidget*>{m_prev, m_finish, m_report, m_comboPeriod})
        control->setEnabled(enable);
}

bool CFormViewSchemeIIAnalyseResult::StartSimulation()
{
    CSimulationRunner& runner = GetSimulationRunner();
    if (runner.IsRunning())
        return false;
    // Nothing on the page answers until the run is over.
    _EnableControls(false);
    ResetChart();

    CMainFrame* frame = GetMainFrame();
    if (frame) {
        frame->SetReportProgressText(u"模型导入"_s, u"正在导入模型……"_s);
        frame->ShowReportProgress();
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    const bool built = GetSolarApplication()->GetSchemeControl()->SetToProject();
    if (frame)
        frame->HideReportProgress();
    // A design that could not be built (the kernel has said why) is not
    // simulated.
    if (!built || !runner.Start(this)) {
        _EnableControls(true);
        return false;
    }
    return true;
}

void StartWizardSimulation()
{
    if (auto* page = GetWizardPage<CFormViewSchemeIIAnalyseResult>())
        page->StartSimulation();
}

void CFormViewSchemeIIAnalyseResult::OnSimulateStart()
{
    setCursor(Qt::WaitCursor);
    m_chart->setCursor(Qt::WaitCursor);
    _EnableControls(false);
}

void CFormViewSchemeIIAnalyseResult::OnSimulateStep()
{
    _EnableControls(false);
}

void CFormViewSchemeIIAnalyseResult::OnSimulateEnd(bool resultValid)
{
    unsetCursor();
    m_chart->unsetCursor();
    _EnableControls(true);
    if (!resultValid) {
        ResetChart();
        ShowMessage(u"没有有效的模拟结果"_s, MessageButtons::Ok, MessageIcon::Warning);
        return;
    }
    m_comboPeriod->setCurrentIndex(PeriodMonth);
    DrawSolarFractionChart(PeriodMonth);
}

void CFormViewSchemeIIAnalyseResult::_Draw(const QStringList& labels, const std::vector<double>& values,
                                           const QString& axisX)
{
    ResultChart chart;
    chart.kind = ResultChartKind::Bars;
    chart.title = kTitle;
    chart.categories = labels;
    chart.axisX.title = axisX;
    chart.axisY.title = kAxisY;
    ResultChartSeries& series = chart.series.emplace_back();
    series.color = SeriesPaletteColor(5);
    series.values = values;
    m_chart->Draw(chart);
}

void CFormViewSchemeIIAnalyseResult::DrawSolarFractionChart(int period)
{
    SolarSimulationCal* simulation = GetSolarApplication()->GetSimulationCal();
    QStringList labels;
    std::vector<double> values;
    if (simulation->IsResultValid()) {
        auto* total = simulation->GetSimulateResultTotal();
        switch (period) {
        case PeriodYear:
            labels << u"年"_s;
            values.push_back(SolarFractionBar(total->GetYearResult()->CalSolarFraction()));
            break;
        case PeriodQuarter: {
            const QString quarters[] = {u"春季"_s, u"夏季"_s, u"秋季"_s, u"冬季"_s};
            for (int quarter = 1; quarter <= 4; ++quarter) {
                labels << quarters[quarter - 1];
                values.push_back(SolarFractionBar(total->GetQuarterResult(quarter)->CalSolarFraction()));
            }
            break;
        }
        case PeriodMonth:
            for (int month = 1; month <= 12; ++month) {
                labels << Format("%d月", month);
                values.push_back(SolarFractionBar(total->GetMonthResult(month)->CalSolarFraction()));
            }
            break;
        default:
            break;
        }
    }
    _Draw(labels, values, m_comboPeriod->itemText(period));
}

void CFormViewSchemeIIAnalyseResult::ResetChart()
{
    m_comboPeriod->setCurrentIndex(PeriodMonth);
    _Draw(QStringList(), std::vector<double>(), m_comboPeriod->itemText(PeriodMonth));
}

void CFormViewSchemeIIAnalyseResult::OnPeriodChanged()
{
    DrawSolarFractionChart(m_comboPeriod->currentIndex());
}

void CFormViewSchemeIIAnalyseResult::OnPrev()
{
    ResetChart();
    ShowWizardPumpPage(0);
}

void CFormViewSchemeIIAnalyseResult::OnFinish()
{
    ResetChart();
    // The task panel lists the components the design put into the project.
    if (CMainFrame* frame = GetMainFrame())
        frame->RebuildTaskPanel();
    ShowMainViewFromWizard();
}

void CFormViewSchemeIIAnalyseResult::OnReport()
{
    if (CMainFrame* frame = GetMainFrame())
        frame->OnReport();
}

std::vector<double> CFormViewSchemeIIAnalyseResult::GetBarValues() const
{
    const ResultChart& chart = m_chart->GetDescription();
    return chart.series.empty() ? std::vector<double>() : chart.series.front().values;
}

QStringList CFormViewSchemeIIAnalyseResult::GetBarLabels() const
{
    return m_chart->GetDescription().categories;
}
