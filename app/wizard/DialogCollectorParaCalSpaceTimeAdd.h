#pragma once

#include "design/SolarSchemeRecords.h"
#include "settings/SettingsDialog.h"

class QComboBox;
class QDateEdit;

// "添加遮挡考虑时刻": one moment at which the row spacing is checked: an
// ordinary day of the reference year or one of the four solar terms, at a
// whole hour from 9 to 15.
class CDialogCollectorParaCalSpaceTimeAdd : public CSettingsDialog
{
    Q_OBJECT
public:
    explicit CDialogCollectorParaCalSpaceTimeAdd(QWidget* parent = nullptr);

    // The moment: its name ("3/21", "冬至") and time.
    const ShelterConsiderDay& GetMoment() const { return m_day; }

    QComboBox* GetTermCombo() const { return m_comboTerm; }
    QDateEdit* GetDatePicker() const { return m_date; }
    QComboBox* GetHourCombo() const { return m_comboHour; }

protected:
    void OnOK() override;

private:
    void _OnTermChanged(int index);
    void _OnHourChanged(int index);
    int _Hour() const;

    ShelterConsiderDay m_day;
    QComboBox* m_comboTerm = nullptr;
    QDateEdit* m_date = nullptr;
    QComboBox* m_comboHour = nullptr;
};
