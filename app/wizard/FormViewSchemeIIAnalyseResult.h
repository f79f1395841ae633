#pragma once

#include "analysis/SimulateRunner.h"
#include "wizard/FormViewSchemeIIBasic.h"

#include <vector>

class CResultChartView;
class QComboBox;
class QPushButton;

// Wizard page 8: the design goes into the project, the year is simulated
// on the runner's worker, and the solar fraction of the designed system is
// shown as bars by month, by quarter or for the year. The page's controls
// are off while the run lasts.
class CFormViewSchemeIIAnalyseResult : public CFormViewSchemeIIBasic, public CExcuteSimulateListenner
{
    Q_OBJECT
public:
    static constexpr WizardPage kPage = WizardPage::AnalyseResult;

    // The entries of the period list.
    enum Period { PeriodYear, PeriodQuarter, PeriodMonth };

    CFormViewSchemeIIAnalyseResult();

    void OnInitialUpdate() override;

    // Hands the design to the project and starts the year. False, with
    // the controls on again, when a run is under way or the project could
    // not be built.
    bool StartSimulation();

    void OnSimulateStart() override;
    void OnSimulateStep() override;
    void OnSimulateEnd(bool resultValid) override;

    // The bars of the kernel's results for a period; none without valid
    // results.
    void DrawSolarFractionChart(int period);
    // The period back to months and the bars gone.
    void ResetChart();

    void OnPeriodChanged();
    void OnPrev();
    void OnFinish();
    void OnReport();

    // The bars shown: the solar fraction in percent, cut to one decimal.
    std::vector<double> GetBarValues() const;
    QStringList GetBarLabels() const;

    CResultChartView* GetChart() const { return m_chart; }
    QComboBox* GetPeriodCombo() const { return m_comboPeriod; }
    QPushButton* GetPrevButton() const { return m_prev; }
    QPushButton* GetFinishButton() const { return m_finish; }
    QPushButton* GetReportButton() const { return m_report; }

private:
    void _EnableControls(bool enable);
    // The chart with these bars.
    void _Draw(const QStringList& labels, const std::vector<double>& values, const QString& axisX);

    CResultChartView* m_chart = nullptr;
    QComboBox* m_comboPeriod = nullptr;
    QPushButton* m_prev = nullptr;
    QPushButton* m_finish = nullptr;
    QPushButton* m_report = nullptr;
};

// Page 7's Next, once page 8 is shown: the run of page 8.
void StartWizardSimulation();

// A solar fraction as the bars show it: percent, cut to one decimal.
double SolarFractionBar(double fraction);
