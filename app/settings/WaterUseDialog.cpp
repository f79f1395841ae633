#include "settings/WaterUseDialog.h"

#include "model/SolarApplication.h"
#include "settings/DialogSetWaterStage.h"
#include "settings/WaterUseTable.h"

CWaterUseDialog::CWaterUseDialog(const QString& title, QWidget* parent)
    : CSettingsDialog(title, parent)
    , m_table(GetSolarApplication()->GetParam()->UsingWater)
{
}

bool CWaterUseDialog::RunAddStage()
{
    CDialogSetWaterStage stage(this);
    if (stage.DoModal() != QDialog::Accepted)
        return false;
    AddWaterStage(m_table, DayOfYear(stage.GetFirstMonth(), stage.GetFirstDay()),
                  DayOfYear(stage.GetLastMonth(), stage.GetLastDay()));
    return true;
}

void CWaterUseDialog::OnOK()
{
    if (!CheckBeforeWriting())
        return;
    CSolarParamUsingWater& project = GetSolarApplication()->GetParam()->UsingWater;
    project.Spans = m_table.Spans;
    project.StartDay = m_table.StartDay;
    project.EndDay = m_table.EndDay;
    MarkSimulationDirty();
    accept();
}
