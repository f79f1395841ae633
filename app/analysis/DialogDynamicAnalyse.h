#pragma once

#include "analysis/SimulationRunDialog.h"

class CDialogDynamicAnalyzeControlInfo;
class CDialogDynamicAnalyzeHeat;
class CDialogDynamicAnalyzeSunlight;
class CDialogDynamicAnalyzeTemperature;
class CDialogDynamicAnalyzeTotal;
class QPushButton;
class QTabWidget;

// "动态分析": the simulated year in five tabs ("温度分析", "热量分析",
// "综合分析", "太阳光热分析", "控制信息分析"). The pages are made and drawn
// from the kernel's current results first; once the dialog is shown it
// asks for a run. While the run lasts the dialog is disabled and "退出",
// the close box and Escape do nothing; at its end every page redraws.
class CDialogDynamicAnalyse : public CSimulationRunDialog
{
    Q_OBJECT

public:
    explicit CDialogDynamicAnalyse(QWidget* parent = nullptr);

    QTabWidget* GetTabs() const { return m_tabs; }
    CDialogDynamicAnalyzeTemperature* GetTemperaturePage() const { return m_temperature; }
    CDialogDynamicAnalyzeHeat* GetHeatPage() const { return m_heat; }
    CDialogDynamicAnalyzeTotal* GetTotalPage() const { return m_total; }
    CDialogDynamicAnalyzeSunlight* GetSunlightPage() const { return m_sunlight; }
    CDialogDynamicAnalyzeControlInfo* GetControlInfoPage() const { return m_controlInfo; }
    QPushButton* GetExitButton() const { return m_exit; }

protected:
    // Every page redraws.
    void OnRunEnded(bool resultValid) override;

private:
    QTabWidget* m_tabs = nullptr;
    CDialogDynamicAnalyzeTemperature* m_temperature = nullptr;
    CDialogDynamicAnalyzeHeat* m_heat = nullptr;
    CDialogDynamicAnalyzeTotal* m_total = nullptr;
    CDialogDynamicAnalyzeSunlight* m_sunlight = nullptr;
    CDialogDynamicAnalyzeControlInfo* m_controlInfo = nullptr;
    QPushButton* m_exit = nullptr;
};
