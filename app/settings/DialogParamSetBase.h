#pragma once

#include "settings/SettingsDialog.h"

#include <QImage>
#include <QString>
#include <QWidget>

#include <array>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;

// The page of the basic parameter dialog: province and city with the
// city's climate and its solar resource zone map. It writes the project's
// location and climate on OK of its frame.
class CDialogParamSetBaseChild : public QWidget
{
    Q_OBJECT
public:
    explicit CDialogParamSetBaseChild(QWidget* parent = nullptr);

    // Fills the page; the opener's province and city win over the
    // project's when given.
    void OnInitDialog(const QString& openerProvince, const QString& openerCity, bool fromWizard);

    void OnSelchangeProvince();
    void OnSelchangeCity();
    void OnSelchangeBuildUse();
    // Writes the location into the project; false, with the page's
    // message, when the city cannot be taken.
    bool OnOK();

    QComboBox* GetProvinceCombo() const { return m_comboProvince; }
    QComboBox* GetCityCombo() const { return m_comboCity; }
    QComboBox* GetBuildUseCombo() const { return m_comboBuildUse; }
    QComboBox* GetFacilityCombo() const { return m_comboFacility; }
    QComboBox* GetClimateZoneCombo() const { return m_comboClimateZone; }
    QLabel* GetMapLabel() const { return m_labelMap; }
    // The zone as the page shows it ("I" to "V").
    QString GetResourceZoneText() const;

    // "I" to "V" for zones 1 to 5, empty for any other.
    static QString ZoneNumeral(int zone);

private:
    void _FillBuildingCombos(bool fromWizard);
    // Members to controls.
    void _UpdateData();

    QComboBox* m_comboProvince = nullptr;
    QComboBox* m_comboCity = nullptr;
    QLineEdit* m_editLongitude = nullptr;
    QLineEdit* m_editLatitude = nullptr;
    QLineEdit* m_editSunshine = nullptr;
    QLineEdit* m_editRadiation = nullptr;
    QLineEdit* m_editTemperature = nullptr;
    QLineEdit* m_editZone = nullptr;
    QComboBox* m_comboClimateZone = nullptr;
    QComboBox* m_comboBuildUse = nullptr;
    QComboBox* m_comboFacility = nullptr;
    QGroupBox* m_groupTarget = nullptr;
    QComboBox* m_comboBuildType = nullptr;
    QComboBox* m_comboUseTime = nullptr;
    QLabel* m_labelMap = nullptr;
    std::array<QImage, 4> m_maps;

    QString m_strProvince;
    QString m_strCity;
    double m_dLongitude = 0.0;   // degrees
    double m_dLatitude = 0.0;    // degrees
    double m_dSunshine = 0.0;    // h per day
    double m_dRadiation = 0.0;   // MJ/m2 per year
    double m_dTemperature = 0.0; // degC
    int m_nZone = 0;
    bool m_bCityFound = false;
};

// "参数设置": the basic parameter dialog. OK lets the page write the project
// and closes; Cancel writes nothing.
class CDialogParamSetBase : public CSettingsDialog
{
    Q_OBJECT
public:
    explicit CDialogParamSetBase(QWidget* parent = nullptr);

    // Sets the page up with the opener's choices, then runs modally.
    int DoModal();

    CDialogParamSetBaseChild* GetPage() const { return m_page; }

    // Set by the opener before DoModal.
    QString m_strProvince;
    QString m_strCity;
    int m_nFromWizard = 0;

protected:
    void OnOK() override;

private:
    CDialogParamSetBaseChild* m_page = nullptr;
};
