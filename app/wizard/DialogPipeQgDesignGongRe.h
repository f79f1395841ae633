#pragma once

#include "design/SolarUsingWaterEquitmentInfo.h"
#include "settings/SettingsDialog.h"
#include "wizard/WizardCalc.h"

#include <list>

class QLineEdit;
class QPushButton;
class QTableWidget;

// "计算参考——供热": the supply pipe's design second flow from the scheme's
// user groups: probability of simultaneous outflow U, its coefficient, the
// load equivalents Ng and the flow qg. The fixtures of a group are edited
// here (stored in the scheme control at once) and the Kh table is shown.
class CDialogPipeQgDesignGongRe : public CSettingsDialog
{
    Q_OBJECT
public:
    explicit CDialogPipeQgDesignGongRe(QWidget* parent = nullptr);

    const WizardCalc::DesignFlowFigures& GetFigures() const { return m_figures; }

    QTableWidget* GetGroupGrid() const { return m_grid; }
    QLineEdit* GetUEdit() const { return m_editU; }
    QLineEdit* GetAcEdit() const { return m_editAc; }
    QLineEdit* GetNgEdit() const { return m_editNg; }
    QLineEdit* GetQgEdit() const { return m_editQg; }
    QPushButton* GetFixtureButton() const { return m_fixtures; }
    QPushButton* GetKhButton() const { return m_kh; }

    void FillGroupReport();
    void CalcDesignFlow();
    void OnFixtures();
    void OnKhTable();

private:
    std::list<CSolarUsingWaterEquitmentInfo> m_groups;
    WizardCalc::DesignFlowFigures m_figures;
    QTableWidget* m_grid = nullptr;
    QLineEdit* m_editU = nullptr;
    QLineEdit* m_editAc = nullptr;
    QLineEdit* m_editNg = nullptr;
    QLineEdit* m_editQg = nullptr;
    QPushButton* m_fixtures = nullptr;
    QPushButton* m_kh = nullptr;
};
