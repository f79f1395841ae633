#include "settings/DialogSelConstructSetting.h"

#include "model/SolarApplication.h"
#include "model/SolarConstructAssistHeat.h"
#include "model/SolarConstructWaterPipe.h"
#include "model/SolarConstructWaterPump.h"
#include "model/SolarConstructWaterTank.h"
#include "platform/Format.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace {

template <class T>
QStringList NamesOf(const std::list<T*>& components)
{
    QStringList names;
    for (const T* component : components)
        names << component->GetContructName();
    return names;
}

// A form of rows label, field, unit.
QWidget* Form(QWidget* parent, const QList<std::tuple<QString, QWidget*, QString>>& rows)
{
    auto* form = new QWidget(parent);
    auto* grid = new QGridLayout(form);
    grid->setContentsMargins(0, 0, 0, 0);
    int row = 0;
    for (const auto& [label, field, unit] : rows) {
        auto* text = new QLabel(label, form);
        text->setBuddy(field);
        grid->addWidget(text, row, 0);
        grid->addWidget(field, row, 1);
        if (!unit.isEmpty())
            grid->addWidget(new QLabel(unit, form), row, 2);
        ++row;
    }
    grid->setColumnStretch(1, 1);
    return form;
}

} // namespace

CDialogSelConstructSetting::CDialogSelConstructSetting(int listKind, QWidget* parent)
    : CSettingsDialog(u"选择"_s, parent)
{
    m_combo = new QComboBox(this);
    m_combo->setMinimumContentsLength(16);
    CSolarSystem* system = GetSolarApplication()->GetSolarSystem();
    switch (listKind) {
    case 0:
        m_combo->addItems(NamesOf(system->FindContructWaterPipe()));
        break;
    case 1:
        m_combo->addItems(NamesOf(system->FindContructWaterTank()));
        break;
    case 2:
        m_combo->addItems(NamesOf(system->FindContructWaterPump()));
        break;
    default:
        break;
    }
    m_combo->setCurrentIndex(m_combo->count() > 0 ? 0 : -1);
    LayOutWithButtons(Form(this, {{u"请选择要设置的构件："_s, m_combo, QString()}}));
    m_combo->setFocus();
}

void CDialogSelConstructSetting::OnOK()
{
    MarkSimulationDirty();
    m_chosen = m_combo->currentText();
    accept();
}

const FieldSpec& CDialogPipeLengthSetting::LengthField()
{
    static const FieldSpec field{u"管路长度"_s, FieldRange::Closed(0, 100000)};
    return field;
}

CDialogPipeLengthSetting::CDialogPipeLengthSetting(CSolarConstructWaterPipe* pipe, QWidget* parent)
    : CSettingsDialog(u"管路长度设置"_s, parent)
    , m_pipe(pipe)
{
    m_name = new QLineEdit(this);
    m_name->setReadOnly(true);
    m_length = new QLineEdit(this);
    if (m_pipe) {
        m_name->setText(m_pipe->GetContructName());
        m_length->setText(NumberToText(m_pipe->GetPipeLength() / 1000.0));
    }
    LayOutWithButtons(Form(this, {{u"管路名称"_s, m_name, QString()}, {u"管路长度"_s, m_length, u"m"_s}}));
    SetTabChain({m_name, m_length, GetOkButton(), GetCancelButton()});
    m_length->setFocus();
}

void CDialogPipeLengthSetting::OnOK()
{
    double metres = 0.0;
    if (!ReadCheckedField(m_length, LengthField(), metres))
        return;
    if (m_pipe)
        m_pipe->SetPipeLength(metres * 1000.0);
    MarkSimulationDirty();
    accept();
}

const FieldSpec& CDialogAssistHeatPowerSetting::PowerField()
{
    static const FieldSpec field{u"功率"_s, FieldRange::Closed(0, 1e9)};
    return field;
}

CDialogAssistHeatPowerSetting::CDialogAssistHeatPowerSetting(CSolarConstructAssistHeat* heater, QWidget* parent)
    : CSettingsDialog(u"辅助加热功率设置"_s, parent)
    , m_heater(heater)
{
    m_power = new QLineEdit(this);
    if (m_heater)
        m_power->setText(NumberToText(m_heater->GetPower()));
    LayOutWithButtons(Form(this, {{u"功率"_s, m_power, u"W"_s}}));
    m_power->setFocus();
}

void CDialogAssistHeatPowerSetting::OnOK()
{
    double watts = 0.0;
    if (!ReadCheckedField(m_power, PowerField(), watts))
        return;
    if (m_heater)
        m_heater->SetPower(watts);
    MarkSimulationDirty();
    accept();
}
