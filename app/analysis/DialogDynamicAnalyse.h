#pragma once

#include "analysis/SimulateRunner.h"

#include <QDialog>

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
class CDialogDynamicAnalyse : public QDialog, public CExcuteSimulateListenner
{
    Q_OBJECT

public:
    explicit CDialogDynamicAnalyse(QWidget* parent = nullptr);

    int DoModal();

    QTabWidget* GetTabs() const { return m_tabs; }
    CDialogDynamicAnalyzeTemperature* GetTemperaturePage() const { return m_temperature; }
    CDialogDynamicAnalyzeHeat* GetHeatPage() const { return m_heat; }
    CDialogDynamicAnalyzeTotal* GetTotalPage() const { return m_total; }
    CDialogDynamicAnalyzeSunlight* GetSunlightPage() const { return m_sunlight; }
    CDialogDynamicAnalyzeControlInfo* GetControlInfoPage() const { return m_controlInfo; }
    QPushButton* GetExitButton() const { return m_exit; }

    // Whether the run of this dialog has been asked for, and whether it is
    // under way.
    bool IsRunStarted() const { return m_runStarted; }
    bool IsRunning() const { return m_running; }

    void OnSimulateStart() override;
    void OnSimulateEnd(bool resultValid) override;

    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void _StartRun();

    QTabWidget* m_tabs = nullptr;
    CDialogDynamicAnalyzeTemperature* m_temperature = nullptr;
    CDialogDynamicAnalyzeHeat* m_heat = nullptr;
    CDialogDynamicAnalyzeTotal* m_total = nullptr;
    CDialogDynamicAnalyzeSunlight* m_sunlight = nullptr;
    CDialogDynamicAnalyzeControlInfo* m_controlInfo = nullptr;
    QPushButton* m_exit = nullptr;
    bool m_runStarted = false;
    bool m_running = false;
};
