#pragma once

#include "settings/SettingsDialog.h"

class QDateEdit;

// The first and last day of a new stage of the hot-water use, as month and
// day of the reference year.
class CDialogSetWaterStage : public CSettingsDialog
{
    Q_OBJECT

public:
    explicit CDialogSetWaterStage(QWidget* parent = nullptr);

    int GetFirstMonth() const { return m_firstMonth; }
    int GetFirstDay() const { return m_firstDay; }
    int GetLastMonth() const { return m_lastMonth; }
    int GetLastDay() const { return m_lastDay; }

    QDateEdit* GetStartPicker() const { return m_start; }
    QDateEdit* GetEndPicker() const { return m_end; }

protected:
    void OnOK() override;

private:
    QDateEdit* m_start = nullptr;
    QDateEdit* m_end = nullptr;
    int m_firstMonth = 0;
    int m_firstDay = 0;
    int m_lastMonth = 0;
    int m_lastDay = 0;
};
