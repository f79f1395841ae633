#pragma once

#include "analysis/SimulationRunDialog.h"

#include <QStringList>

class QLabel;
class QLineEdit;
class QPushButton;
struct SolarEconomyResult;

// The six figures of "经济分析结果" as the dialog shows them: annual energy
// saving (MJ), annual money saving (元), static payback (年), saving over
// the service life (元), dynamic payback (年), CO2 reduction over the
// service life (吨, the kernel's kg / 1000); each "%.2f", a payback never
// reached "无法回收".
QStringList EconomicResultTexts(const SolarEconomyResult& result);

// "经济分析结果": asks for a run once shown, is disabled while it lasts
// and then shows the six economic figures of the kernel's results, or "—"
// with "没有有效的模拟结果" when the results are not current.
class CDialogEconomicAnalysisResult : public CSimulationRunDialog
{
    Q_OBJECT

public:
    explicit CDialogEconomicAnalysisResult(QWidget* parent = nullptr);

    // 0 .. 5 in the order above.
    QLineEdit* GetField(int index) const { return m_fields[index]; }
    QLabel* GetStatus() const { return m_status; }
    QPushButton* GetExitButton() const { return m_exit; }

    // Fills the fields from the kernel's economic result.
    void ShowEconomicResults();

protected:
    void OnRunEnded(bool resultValid) override;

private:
    QLineEdit* m_fields[6] = {};
    QLabel* m_status = nullptr;
    QPushButton* m_exit = nullptr;
};
