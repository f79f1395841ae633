#pragma once

#include "design/SolarUsingWaterEquitmentInfo.h"

#include "settings/SettingsDialog.h"

#include <QString>

#include <list>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

// "用水定额": picks one hot-water user group of the current building use (or
// of all building uses) from the quota table, with its quota bounds and
// water temperature, which the user may change. Writes nothing; the opener
// reads the result after OK.
class CDlgSchemeIIWaterUseAdd : public CSettingsDialog
{
    Q_OBJECT
public:
    explicit CDlgSchemeIIWaterUseAdd(QWidget* parent = nullptr);

    int DoModal();

    QString GetFacilityName() const { return m_strFacilityName; }
    double GetQuotaLow() const { return m_dQuotaLow; }
    double GetQuotaHigh() const { return m_dQuotaHigh; }
    double GetTemperature() const { return m_dTemperature; }

    QLineEdit* GetBuildUseEdit() const { return m_editBuildUse; }
    QComboBox* GetNameCombo() const { return m_comboName; }
    QLineEdit* GetQuotaLowEdit() const { return m_editQuotaLow; }
    QLineEdit* GetQuotaHighEdit() const { return m_editQuotaHigh; }
    QLineEdit* GetTemperatureEdit() const { return m_editTemperature; }
    QCheckBox* GetShowAllCheck() const { return m_checkShowAll; }
    QLabel* GetQuotaLowUnit() const { return m_labelUnitLow; }
    QLabel* GetQuotaHighUnit() const { return m_labelUnitHigh; }

    void OnSelchangeName();
    void OnShowAll();

protected:
    void OnOK() override;

private:
    void OnInitDialog();
    // Takes the quota bounds, temperature and unit of group.
    void _TakeGroup(const CSolarUsingWaterEquitmentInfo& group);
    // Members to controls.
    void _UpdateData();
    const std::list<CSolarUsingWaterEquitmentInfo>& _ShownGroups() const;

    QLineEdit* m_editBuildUse = nullptr;
    QComboBox* m_comboName = nullptr;
    QLineEdit* m_editQuotaLow = nullptr;
    QLineEdit* m_editQuotaHigh = nullptr;
    QLineEdit* m_editTemperature = nullptr;
    QLabel* m_labelUnitLow = nullptr;
    QLabel* m_labelUnitHigh = nullptr;
    QCheckBox* m_checkShowAll = nullptr;

    double m_dQuotaLow = 0.0;    // L per person and use
    double m_dQuotaHigh = 0.0;   // L per person and use
    double m_dTemperature = 0.0; // degC
    std::list<CSolarUsingWaterEquitmentInfo> m_listBuildUse;
    std::list<CSolarUsingWaterEquitmentInfo> m_listAll;
    QString m_strFacilityName;
    QString m_strBuildUse;
};

// Makes this dialog the quota dialog of the water demand dialog's
// "增加户型"; done once at start.
void InstallWaterQuotaDialog();
