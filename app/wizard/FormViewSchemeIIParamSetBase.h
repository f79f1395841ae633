#pragma once

#include "wizard/FormViewSchemeIIBasic.h"

#include <QString>

class QComboBox;
class QLineEdit;

// Wizard page 1: where the building stands and what it is used for. Next
// writes the location and climate into the project and the building use
// into the scheme context, then shows the scheme selection.
class CFormViewSchemeIIParamSetBase : public CFormViewSchemeIIBasic
{
    Q_OBJECT
public:
    static constexpr WizardPage kPage = WizardPage::ParamSetBase;

    CFormViewSchemeIIParamSetBase();

    void OnInitialUpdate() override;
    void ReloadPage() override { ReloadFromProject(); }

    // Selects the project's province and city and the scheme context's
    // building use.
    void ReloadFromProject();

    // Handlers of the controls (also run by the page after it selects in
    // code).
    void OnSelchangeProvince();
    void OnSelchangeCity();
    void OnSelchangeBuildUse();
    void OnDetailParam();
    void OnNext();

    QComboBox* GetProvinceCombo() const { return m_comboProvince; }
    QComboBox* GetCityCombo() const { return m_comboCity; }
    QComboBox* GetBuildUseCombo() const { return m_comboBuildUse; }

private:
    // Shows the climate of the remembered city; empty fields when it has
    // no record.
    void _ShowCityClimate();

    QComboBox* m_comboProvince = nullptr;
    QComboBox* m_comboCity = nullptr;
    QComboBox* m_comboBuildUse = nullptr;
    QLineEdit* m_editRadiation = nullptr;
    QLineEdit* m_editSunshine = nullptr;
    QLineEdit* m_editTemperature = nullptr;

    double m_dRadiation = 0.0;   // MJ/m2 per year
    double m_dSunshine = 0.0;    // h per day
    double m_dTemperature = 0.0; // degC
    bool m_bCityFound = false;

    QString m_strProvince;
    QString m_strCity;
    QString m_strBuildUse;
};
