#include "analysis/DialogEconomicAnalysisSetParam.h"

#include "database/SolarDataAdoCity.h"
#include "model/SolarApplication.h"
#include "platform/Format.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

using namespace Qt::StringLiterals;

const FieldSpec kEconomicFields[6] = {
    {u"常规能源效率"_s, FieldRange::AboveTo(0.0, 100.0)},
    {u"常规能源价格"_s, FieldRange::AtLeast(0.0)},
    {u"常规能源热值"_s, FieldRange::Above(0.0)},
    {u"每年维护费用"_s, FieldRange::Closed(0.0, 100.0)},
    {u"年燃料价格上涨率"_s, FieldRange::Closed(-50.0, 100.0)},
    {u"年市场折现率"_s, FieldRange::Closed(-50.0, 100.0)},
};

namespace {

QString Number(double value)
{
    return Format("%g", value);
}

} // namespace

CDialogEconomicAnalysisSetParam::CDialogEconomicAnalysisSetParam(QWidget* parent)
    : CSettingsDialog(u"经济分析参数"_s, parent)
{
    auto* form = new QWidget(this);
    auto* grid = new QGridLayout(form);
    m_energy = new QComboBox(form);
    auto* energyLabel = new QLabel(u"常规能源类型："_s, form);
    energyLabel->setBuddy(m_energy);
    grid->addWidget(energyLabel, 0, 0);
    grid->addWidget(m_energy, 0, 1);

    const QString labels[6] = {u"常规能源效率："_s, u"常规能源价格："_s, u"常规能源热值："_s,
                               u"每年维护费用："_s, u"年燃料价格上涨率："_s, u"年市场折现率："_s};
    const QString units[6] = {u"%"_s, u"元/千瓦"_s, u"MJ / Kw"_s, u"%"_s, u"%"_s, u"%"_s};
    QList<QWidget*> chain{m_energy};
    for (int i = 0; i < 6; ++i) {
        m_fields[i] = new QLineEdit(form);
        auto* label = new QLabel(labels[i], form);
        label->setBuddy(m_fields[i]);
        auto* unit = new QLabel(units[i], form);
        if (i == 1)
            m_priceUnit = unit;
        grid->addWidget(label, i + 1, 0);
        grid->addWidget(m_fields[i], i + 1, 1);
        grid->addWidget(unit, i + 1, 2);
        chain << m_fields[i];
    }
    grid->setColumnMinimumWidth(1, 160);
    grid->setColumnMinimumWidth(2, 70);
    LayOutWithButtons(form);
    SetTabChain(chain << GetOkButton() << GetCancelButton());

    GetSolarApplication()->GetAdoCity()->GetEnergyStruct(m_energies);
    m_economic = GetSolarApplication()->GetParam()->Economic;

    // The project's kind by name, else the first of the database.
    int chosen = -1;
    int index = 0;
    for (const EnergyStruct& energy : m_energies) {
        m_energy->addItem(energy.EnergyType);
        if (chosen < 0 && energy.EnergyType == m_economic.Energy.EnergyType)
            chosen = index;
        ++index;
    }
    if (m_energies.empty()) {
        // Without kinds in the database the project's own stays editable.
        m_energy->addItem(m_economic.Energy.EnergyType);
        chosen = 0;
    }
    {
        const QSignalBlocker blocker(m_energy);
        m_energy->setCurrentIndex(chosen >= 0 ? chosen : 0);
    }
    if (chosen >= 0)
        _ShowEnergy(m_economic.Energy);
    else
        _OnEnergyChosen();
    _Show(3, m_economic.MaintenanceCosts * 100.0);
    _Show(4, m_economic.FuelPriceIncreaseRate * 100.0);
    _Show(5, m_economic.DiscountrRate * 100.0);

    connect(m_energy, &QComboBox::currentIndexChanged, this, [this] { _OnEnergyChosen(); });
}

void CDialogEconomicAnalysisSetParam::_Show(int field, double value)
{
    m_shownText[field] = Number(value);
    m_fields[field]->setText(m_shownText[field]);
}

void CDialogEconomicAnalysisSetParam::_ShowEnergy(const EnergyStruct& energy)
{
    m_shownEnergy = energy;
    _Show(0, energy.Efficiency * 100.0);
    _Show(1, energy.EnergyPrice);
    m_priceUnit->setText(u"元/"_s + energy.PriceUnitEng);
    _Show(2, energy.EnergyHeatValue);
}

void CDialogEconomicAnalysisSetParam::_OnEnergyChosen()
{
    // The kind's own figures, read again from the database.
    const QString name = m_energy->currentText();
    std::list<EnergyStruct> energies;
    GetSolarApplication()->GetAdoCity()->GetEnergyStruct(energies);
    for (const EnergyStruct& energy : energies) {
        if (energy.EnergyType == name) {
            _ShowEnergy(energy);
            return;
        }
    }
    if (name == m_economic.Energy.EnergyType)
        _ShowEnergy(m_economic.Energy);
}

double CDialogEconomicAnalysisSetParam::_Figure(int field, double typed, double given, double scale) const
{
    return m_fields[field]->text() != m_shownText[field] ? typed / scale : given;
}

void CDialogEconomicAnalysisSetParam::OnOK()
{
    double values[6] = {};
    for (int i = 0; i < 6; ++i) {
        if (!ReadCheckedField(m_fields[i], kEconomicFields[i], values[i]))
            return;
    }
    CSolarParamEconomic economic = m_economic;
    economic.Energy = m_shownEnergy;
    economic.Energy.Efficiency = _Figure(0, values[0], m_shownEnergy.Efficiency, 100.0);
    economic.Energy.EnergyPrice = _Figure(1, values[1], m_shownEnergy.EnergyPrice, 1.0);
    economic.Energy.EnergyHeatValue = _Figure(2, values[2], m_shownEnergy.EnergyHeatValue, 1.0);
    economic.MaintenanceCosts = _Figure(3, values[3], m_economic.MaintenanceCosts, 100.0);
    economic.FuelPriceIncreaseRate = _Figure(4, values[4], m_economic.FuelPriceIncreaseRate, 100.0);
    economic.DiscountrRate = _Figure(5, values[5], m_economic.DiscountrRate, 100.0);

    CSolarParamEconomic& project = GetSolarApplication()->GetParam()->Economic;
    if (!(economic == project)) {
        project = economic;
        MarkSimulationDirty();
    }
    accept();
}
