#pragma once

#include "database/WarmType.h"
#include "model/ConstructType.h"
#include "model/SolarParam.h"
#include "widgets/FieldCheck.h"
#include "wizard/FormViewSchemeIIBasic.h"

#include <list>

class QComboBox;
class QLabel;
class QLineEdit;

// Wizard page 5: the collector loop's tank from the catalogue with its
// volume, height and insulation, and the auxiliary heater's energy and
// power. Next writes tank and heater into the scheme control and the
// energy into the project, then shows the pipe page.
class CFormViewSchemeIIWaterTankJiRe : public CFormViewSchemeIIBasic
{
    Q_OBJECT
public:
    static constexpr WizardPage kPage = WizardPage::WaterTankJiRe;

    CFormViewSchemeIIWaterTankJiRe();

    // The fields Next checks, with their limits.
    enum Field { Volume, Height, Thickness, Power };
    static const FieldSpec& GetField(Field field);

    void OnInitialUpdate() override;
    void ReloadPage() override { ReloadTankPage(); }

    // The lists and values from the scheme control.
    void ReloadTankPage();
    // The volume from the day's hot water and the collector area.
    void CalcDefaultTankVolume();
    void OnSelchangeTankType();
    void OnSelchangeInsulation();
    void OnVolumeDesign();
    void OnPrev();
    void OnNext();

    QComboBox* GetTankCombo() const { return m_comboTank; }
    QComboBox* GetInsulationCombo() const { return m_comboInsulation; }
    QComboBox* GetEnergyCombo() const { return m_comboEnergy; }
    QLineEdit* GetVolumeEdit() const { return m_editVolume; }
    QLineEdit* GetHeightEdit() const { return m_editHeight; }
    QLineEdit* GetThicknessEdit() const { return m_editThickness; }
    QLineEdit* GetPowerEdit() const { return m_editPower; }
    QLabel* GetPicture() const { return m_picture; }
    double GetRatio() const { return m_dRatio; }

private:
    // The volume's handler: height and power follow a valid volume.
    void _OnVolumeChanged();
    // Members into the edits.
    void _ShowMembers();

    QComboBox* m_comboTank = nullptr;
    QComboBox* m_comboInsulation = nullptr;
    QComboBox* m_comboEnergy = nullptr;
    QLineEdit* m_editVolume = nullptr;
    QLineEdit* m_editHeight = nullptr;
    QLineEdit* m_editThickness = nullptr;
    QLineEdit* m_editPower = nullptr;
    QLabel* m_picture = nullptr;

    std::list<ConstructTypeWaterTank> m_tanks;
    std::list<WarmType> m_materials;
    std::list<EnergyStruct> m_energies;
    ConstructTypeWaterTank m_chosen;
    double m_dThickness = 0.0;   // mm
    double m_dPower = 2.0;       // kW
    double m_dVolume = 0.0;      // L
    double m_dHeight = 0.0;      // m
    double m_dRatio = 40.0;      // L per m2 of collector
    double m_dConductivity = 0.0; // W/(m K), of the insulation shown
};
