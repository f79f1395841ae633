#pragma once

#include "model/SolarParamUsingWater.h"
#include "settings/SettingsDialog.h"

// Base of the water demand and time table dialogs: both edit a working
// copy of the project's hot-water use table, add stages through the stage
// dialog, and on OK put the copy in place of the project's table.
class CWaterUseDialog : public CSettingsDialog
{
    Q_OBJECT

public:
    explicit CWaterUseDialog(const QString& title, QWidget* parent = nullptr);

    const CSolarParamUsingWater& GetWorkingCopy() const { return m_table; }

protected:
    // Runs the stage dialog and adds its stage; false when it is cancelled.
    bool RunAddStage();
    // Whether the grid's values may be written (an open edit committed,
    // every value in its range); the check shows what is wrong.
    virtual bool CheckBeforeWriting() = 0;
    void OnOK() override;

    CSolarParamUsingWater m_table;
};
