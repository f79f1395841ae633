#include "wizard/FormViewSchemeIIWaterTankJiRe.h"

#include "database/SolarDataAdoCity.h"
#include "design/SolarSchemeControl.h"
#include "design/SolarWizardSizing.h"
#include "model/SolarApplication.h"
#include "platform/Format.h"
#include "platform/MessageHook.h"
#include "platform/PathUtil.h"
#include "settings/CityClimate.h"
#include "settings/SettingsDialog.h"
#include "wizard/DialogWaterTankJiReAreaDesign.h"
#include "wizard/WizardCalc.h"
#include "wizard/WizardPageForms.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

CSolarSchemeControl* Control()
{
    return GetSolarApplication()->GetSchemeControl();
}

} // namespace

const FieldSpec& CFormViewSchemeIIWaterTankJiRe::GetField(Field field)
{
    static const FieldSpec fields[] = {
        {u"容积"_s, FieldRange::Above(0)},
        {u"水箱高"_s, FieldRange::Above(0)},
        {u"保温厚度"_s, FieldRange::AtLeast(0)},
        {u"辅助加热功率"_s, FieldRange::Above(0)},
    };
    return fields[field];
}

CFormViewSchemeIIWaterTankJiRe::CFormViewSchemeIIWaterTankJiRe()
    : CFormViewSchemeIIBasic(kPage)
{
    setObjectName(u"FormViewSchemeIIWaterTankJiRe"_s);
}

void CFormViewSchemeIIWaterTankJiRe::OnInitialUpdate()
{
    if (!CreateCaptionBar())
        return;

    m_comboTank = MakeListCombo(this, u"TankCombo"_s);
    m_picture = MakePagePicture(this, u"TankPicture"_s, QSize(400, 300), u"//images//水箱.bmp"_s);
    QGroupBox* choice = MakeChoiceGroup(this, {{u"选择类型:"_s, m_comboTank}}, m_picture);

    m_editVolume = MakePageEdit(this, u"VolumeEdit"_s, false);
    m_editHeight = MakePageEdit(this, u"HeightEdit"_s, false);
    m_comboInsulation = MakeListCombo(this, u"InsulationCombo"_s);
    m_editThickness = MakePageEdit(this, u"ThicknessEdit"_s, false);
    m_comboEnergy = MakeListCombo(this, u"EnergyCombo"_s);
    m_editPower = MakePageEdit(this, u"PowerEdit"_s, false);
    QGroupBox* design = MakeFormGroup(this, u"设计参数"_s,
                                      {{u"容积:"_s, m_editVolume, u"L"_s},
                                       {u"水箱高:"_s, m_editHeight, u"m"_s},
                                       {u"保温材料:"_s, m_comboInsulation, QString()},
                                       {u"保温厚度:"_s, m_editThickness, u"mm"_s},
                                       {u"辅助加热源:"_s, m_comboEnergy, QString()},
                                       {u"辅助加热功率:"_s, m_editPower, u"kW"_s}});
    QBoxLayout* body = MakeTwoGroupBody(choice, design);

    QPushButton* volume = MakePageButton(u"容积设计参考"_s, u"VolumeDesignButton"_s);
    QPushButton* prev = MakePrevButton();
    QPushButton* next = MakeNextButton();
    SetPageLayout(body, {volume, prev, next});
    setTabOrder(m_comboTank, m_editVolume);
    setTabOrder(m_editVolume, m_editHeight);
    setTabOrder(m_editHeight, m_comboInsulation);
    setTabOrder(m_comboInsulation, m_editThickness);
    setTabOrder(m_editThickness, m_comboEnergy);
    setTabOrder(m_comboEnergy, m_editPower);
    setTabOrder(m_editPower, volume);

    connect(m_comboTank, &QComboBox::activated, this, [this] { OnSelchangeTankType(); });
    connect(m_comboInsulation, &QComboBox::activated, this, [this] { OnSelchangeInsulation(); });
    connect(m_editVolume, &QLineEdit::textEdited, this, [this] { _OnVolumeChanged(); });
    connect(volume, &QPushButton::clicked, this, [this] { OnVolumeDesign(); });
    connect(prev, &QPushButton::clicked, this, [this] { OnPrev(); });
    connect(next, &QPushButton::clicked, this, [this] { OnNext(); });

    if (!GetSolarApplication()->GetAdoCity()->GetAllTypeWaterTank(m_tanks))
        ShowMessage(u"read data failed"_s, MessageButtons::Ok, MessageIcon::Warning);
    ReloadTankPage();
    m_comboTank->setFocus();
}

void CFormViewSchemeIIWaterTankJiRe::ReloadTankPage()
{
    CSolarDataAdoCity* database = GetSolarApplication()->GetAdoCity();
    m_comboTank->clear();
    for (const ConstructTypeWaterTank& tank : m_tanks)
        m_comboTank->addItem(tank.Name);
    m_comboTank->setCurrentIndex(m_tanks.empty() ? -1 : 0);

    m_materials.clear();
    if (!database->GetWaterTankWarmType(m_materials))
        ShowMessage(u"read data failed"_s, MessageButtons::Ok, MessageIcon::Warning);
    m_comboInsulation->clear();
    for (const WarmType& material : m_materials)
        m_comboInsulation->addItem(material.WarmMaterial);
    m_comboInsulation->setCurrentIndex(m_materials.empty() ? -1 : 0);
    m_dConductivity = m_materials.empty() ? 0.0 : m_materials.front().HeatConductingFactor;

    m_energies.clear();
    database->GetEnergyStruct(m_energies);
    m_comboEnergy->clear();
    for (const EnergyStruct& energy : m_energies)
        m_comboEnergy->addItem(energy.EnergyType);
    m_comboEnergy->setCurrentIndex(m_energies.empty() ? -1 : 0);

    const CSolarSchemeControl* control = Control();
    if (control->IsUpdateEveryStep()) {
        OnSelchangeTankType();
        CalcDefaultTankVolume();
        return;
    }
    m_chosen = control->GetWaterTank();
    SelectComboItem(m_chosen.Name, m_comboTank);
    if (SelectComboItem(m_chosen.WarmMaterial, m_comboInsulation))
        OnSelchangeInsulation();
    SelectComboItem(control->GetAssistHeatEnergy().EnergyType, m_comboEnergy);
    m_dThickness = m_chosen.Thickness;
    m_dVolume = m_chosen.Capacity;
    m_dPower = control->GetAssistHeatPower();
    m_dHeight = m_chosen.dHeight / 1000.0;
    _ShowMembers();
}

void CFormViewSchemeIIWaterTankJiRe::_ShowMembers()
{
    m_editVolume->setText(WizardCalc::GText(m_dVolume));
    m_editHeight->setText(WizardCalc::GText(m_dHeight));
    m_editThickness->setText(WizardCalc::GText(m_dThickness));
    m_editPower->setText(WizardCalc::GText(m_dPower));
}

void CFormViewSchemeIIWaterTankJiRe::CalcDefaultTankVolume()
{
    const CSolarSchemeControl* control = Control();
    const double volume = WizardSizing::CalcDefaultTankVolume(control->CalcQrdFromEquitmentInfos(),
                                                              control->GetCollectAreaRecommend(), m_dRatio);
    // As the field shows it, six digits.
    m_dVolume = WizardCalc::ReadShown(WizardCalc::GText(volume));
    _ShowMembers();
    _OnVolumeChanged();
}

void CFormViewSchemeIIWaterTankJiRe::_OnVolumeChanged()
{
    const std::optional<double> volume = GetField(Volume).Check(m_editVolume->text());
    if (!volume)
        return;
    m_dVolume = *volume;
    m_dHeight = WizardSizing::TankHeight(m_dVolume);
    m_editHeight->setText(Format("%.1f", m_dHeight));
    m_dPower = WizardSizing::AuxiliaryHeatPower(m_dVolume);
    m_editPower->setText(WizardCalc::GText(m_dPower));
}

void CFormViewSchemeIIWaterTankJiRe::OnSelchangeTankType()
{
    const QString name = m_comboTank->currentText();
    for (const ConstructTypeWaterTank& tank : m_tanks) {
        if (tank.Name == name) {
            m_chosen = tank;
            m_dThickness = tank.Thickness;
            m_editThickness->setText(WizardCalc::GText(m_dThickness));
            return;
        }
    }
}

void CFormViewSchemeIIWaterTankJiRe::OnSelchangeInsulation()
{
    const QString name = m_comboInsulation->currentText();
    for (const WarmType& material : m_materials) {
        if (material.WarmMaterial == name) {
            m_dConductivity = material.HeatConductingFactor;
            return;
        }
    }
}

void CFormViewSchemeIIWaterTankJiRe::OnVolumeDesign()
{
    CDialogWaterTankJiReAreaDesign dialog(this);
    if (dialog.DoModal() != QDialog::Accepted)
        return;
    m_dRatio = dialog.GetRatio();
    CalcDefaultTankVolume();
}

void CFormViewSchemeIIWaterTankJiRe::OnPrev()
{
    ShowWizardPage(WizardPage::HeatCollectorPara, false);
}

void CFormViewSchemeIIWaterTankJiRe::OnNext()
{
    double volume = 0.0;
    double height = 0.0;
    double thickness = 0.0;
    double power = 0.0;
    if (!ReadCheckedField(m_editVolume, GetField(Volume), volume) || !ReadCheckedField(m_editHeight, GetField(Height), height)
        || !ReadCheckedField(m_editThickness, GetField(Thickness), thickness)
        || !ReadCheckedField(m_editPower, GetField(Power), power))
        return;
    m_dVolume = volume;
    m_dHeight = height;
    m_dThickness = thickness;
    m_dPower = power;

    ConstructTypeWaterTank tank = m_chosen;
    tank.Capacity = volume;
    tank.WarmMaterial = m_comboInsulation->currentText();
    tank.Thickness = thickness;
    tank.InsideDiameter = WizardSizing::TankInnerDiameter(volume, height);
    tank.OutsideDiameter = tank.InsideDiameter + 2.0 * thickness + 10.0;
    tank.dHeight = height * 1000.0; // mm
    tank.HeatConductingFactor = m_dConductivity;
    m_chosen = tank;
    CSolarSchemeControl* control = Control();
    control->SetAssistHeatPower(power);
    control->SetWaterTank(tank);

    // The heater's energy into the project's economics and the design, so
    // that the page shows it again.
    if (!m_energies.empty()) {
        const int index = std::max(m_comboEnergy->currentIndex(), 0);
        const EnergyStruct& energy = *std::next(m_energies.begin(), index);
        GetSolarApplication()->GetParam()->Economic.Energy = energy;
        control->SetAssistHeatEnergy(energy);
        MarkSimulationDirty();
    }
    ShowWizardPage(WizardPage::Pipe, true);
}
