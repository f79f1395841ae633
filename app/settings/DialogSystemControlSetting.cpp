#include "settings/DialogSystemControlSetting.h"

#include "design/SolarSystemControl.h"
#include "model/SolarApplication.h"
#include "platform/Format.h"
#include "platform/MessageHook.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

using Field = SystemControlValues::Field;

namespace {

const QString kPumpGroup = u"集热循环水泵P1"_s;
const QString kValveGroup = u"补水电磁阀M1"_s;
const QString kLevelGroup = u"水位"_s;
const QString kHeaterGroup = u"辅助加热"_s;

SystemControlField Temperature(Field field, const QString& group, const QString& label)
{
    return {field, group, {label, FieldRange::Closed(-50, 150)}, u"℃"_s};
}

SystemControlField Level(Field field, const QString& label)
{
    return {field, kLevelGroup, {label, FieldRange::Closed(0, 100)}, u"m"_s};
}

SystemControlField Delay(Field field, const QString& group, const QString& label)
{
    return {field, group, {label, FieldRange::Whole(0, 86400)}, u"s"_s};
}

// Copies between a set-point block and the values (read: block to values).
template <class Block>
void Exchange(Block& block, SystemControlValues& v, bool read)
{
    const auto number = [&](Field field, double& member) {
        if (read)
            v[field] = member;
        else
            member = v[field];
    };
    const auto whole = [&](Field field, int& member) {
        if (read)
            v[field] = member;
        else
            member = static_cast<int>(v[field]);
    };
    number(SystemControlValues::RangeP1On, block.RangeP1On);
    number(SystemControlValues::RangeP1Off, block.RangeP1Off);
    if constexpr (requires { block.LowCircleSetting; })
        number(SystemControlValues::LowCircleSetting, block.LowCircleSetting);
    number(SystemControlValues::HighCircleOverHeatOn, block.HighCircleOverHeatOn);
    number(SystemControlValues::HighCircleOverHeatOff, block.HighCircleOverHeatOff);
    number(SystemControlValues::M1TurnOn, block.M1TurnOn);
    number(SystemControlValues::M1TurnOff, block.M1TurnOff);
    whole(SystemControlValues::TimeDelayM1, block.TimeDelayM1);
    number(SystemControlValues::WaterLevelMinRun, block.WaterLevelMinRun);
    number(SystemControlValues::WaterLevelProtected, block.WaterLevelProtected);
    number(SystemControlValues::WaterLevelMax, block.WaterLevelMax);
    number(SystemControlValues::AssistHeatTurnOn, block.AssistHeatTurnOn);
    number(SystemControlValues::AssistHeatTurnOff, block.AssistHeatTurnOff);
    if constexpr (requires { block.TimeDelayAssistHeat; })
        whole(SystemControlValues::TimeDelayAssistHeat, block.TimeDelayAssistHeat);
}

CSolarSystemControl& CurrentControl()
{
    return GetSolarApplication()->GetSolarSystem()->GetSchemeContext()->SystemControl;
}

} // namespace

const std::vector<SystemControlField>& SystemControlFields()
{
    static const std::vector<SystemControlField> fields{
        Temperature(SystemControlValues::RangeP1On, kPumpGroup, u"启动温差"_s),
        Temperature(SystemControlValues::RangeP1Off, kPumpGroup, u"关闭温差"_s),
        Temperature(SystemControlValues::LowCircleSetting, kPumpGroup, u"温度设定值"_s),
        Temperature(SystemControlValues::HighCircleOverHeatOn, kPumpGroup, u"防过热启动温度"_s),
        Temperature(SystemControlValues::HighCircleOverHeatOff, kPumpGroup, u"防过热停止温度"_s),
        Temperature(SystemControlValues::M1TurnOn, kValveGroup, u"启动控制温度"_s),
        Temperature(SystemControlValues::M1TurnOff, kValveGroup, u"关闭控制温度"_s),
        Delay(SystemControlValues::TimeDelayM1, kValveGroup, u"开启延迟时间"_s),
        Level(SystemControlValues::WaterLevelMinRun, u"最低运行水位"_s),
        Level(SystemControlValues::WaterLevelProtected, u"保护水位"_s),
        Level(SystemControlValues::WaterLevelMax, u"满水位"_s),
        Temperature(SystemControlValues::AssistHeatTurnOn, kHeaterGroup, u"启动温度"_s),
        Temperature(SystemControlValues::AssistHeatTurnOff, kHeaterGroup, u"关闭温度"_s),
        Delay(SystemControlValues::TimeDelayAssistHeat, kHeaterGroup, u"启动延迟时间"_s),
    };
    return fields;
}

std::optional<SystemControlFailure> ValidateSystemControlParams(const SystemControlValues& v)
{
    if (v[SystemControlValues::RangeP1Off] >= v[SystemControlValues::RangeP1On])
        return SystemControlFailure{u"集热循环水泵P1中，【启动温差】必须大于【关闭温差】"_s,
                                    SystemControlValues::RangeP1On};
    if (v[SystemControlValues::HighCircleOverHeatOff] >= v[SystemControlValues::HighCircleOverHeatOn])
        return SystemControlFailure{u"集热循环水泵P1中，【防过热启动温度】必须大于【防过热停止温度】"_s,
                                    SystemControlValues::HighCircleOverHeatOn};
    if (v[SystemControlValues::M1TurnOff] >= v[SystemControlValues::M1TurnOn])
        return SystemControlFailure{u"补水电磁阀M1中，【启动控制温度】必须大于【关闭控制温度】"_s,
                                    SystemControlValues::M1TurnOn};
    if (v[SystemControlValues::WaterLevelProtected] >= v[SystemControlValues::WaterLevelMax]
        || v[SystemControlValues::WaterLevelMinRun] >= v[SystemControlValues::WaterLevelMax])
        return SystemControlFailure{u"水位中，【满水位】必须大于【最低运行水位】和【保护水位】"_s,
                                    SystemControlValues::WaterLevelMax};
    if (v[SystemControlValues::AssistHeatTurnOff] <= v[SystemControlValues::AssistHeatTurnOn])
        return SystemControlFailure{u"辅助加热中，【启动温度】必须小于【关闭温度】"_s,
                                    SystemControlValues::AssistHeatTurnOn};
    return std::nullopt;
}

CDialogSystemControlSettingBase::CDialogSystemControlSettingBase(int controlType, QWidget* parent)
    : CSettingsDialog(u"系统控制设置"_s, parent)
    , m_type(controlType)
{
    SystemControlValues values;
    ReadSystemControlValues(CurrentControl(), m_type, values);

    const bool other = m_type == 1;
    auto* groups = new QWidget(this);
    auto* grid = new QGridLayout(groups);
    grid->setContentsMargins(0, 0, 0, 0);
    const QStringList groupOrder{kPumpGroup, kValveGroup, kLevelGroup, kHeaterGroup};
    QList<QWidget*> chain;
    for (int g = 0; g < groupOrder.size(); ++g) {
        const QString title = other && groupOrder[g] == kValveGroup ? u"顶水电磁阀M1"_s : groupOrder[g];
        auto* box = new QGroupBox(title, groups);
        auto* rows = new QGridLayout(box);
        int row = 0;
        for (const SystemControlField& field : SystemControlFields()) {
            if (field.group != groupOrder[g])
                continue;
            if (other && (field.field == SystemControlValues::LowCircleSetting
                          || field.field == SystemControlValues::TimeDelayAssistHeat))
                continue;
            auto* edit = new QLineEdit(box);
            edit->setText(field.spec.range.integer ? QString::number(static_cast<int>(values[field.field]))
                                                   : NumberToText(values[field.field]));
            edit->setMinimumWidth(80);
            auto* label = new QLabel(field.spec.name, box);
            label->setBuddy(edit);
            rows->addWidget(label, row, 0);
            rows->addWidget(edit, row, 1);
            rows->addWidget(new QLabel(field.unit, box), row, 2);
            m_edits[field.field] = edit;
            chain << edit;
            ++row;
        }
        rows->setRowStretch(row, 1);
        grid->addWidget(box, g / 2, g % 2);
    }
    LayOutWithButtons(groups);
    chain << GetOkButton() << GetCancelButton();
    SetTabChain(chain);
    if (!chain.isEmpty())
        chain.front()->setFocus();
}

QLineEdit* CDialogSystemControlSettingBase::GetEdit(Field field) const
{
    return field >= 0 && field < SystemControlValues::FieldCount ? m_edits[field] : nullptr;
}

bool CDialogSystemControlSettingBase::Shows(Field field) const
{
    return GetEdit(field) != nullptr;
}

bool ReadSystemControlValues(CSolarSystemControl& control, int type, SystemControlValues& values)
{
    if (type == 0 && control.GetType() == CSolarSystemControl::TypeSystem1 && control.GetParam1()) {
        Exchange(*control.GetParam1(), values, true);
        return true;
    }
    if (type == 1 && control.GetType() == CSolarSystemControl::TypeSystem2 && control.GetParam2()) {
        Exchange(*control.GetParam2(), values, true);
        return true;
    }
    return false;
}

void CDialogSystemControlSettingBase::_WriteBlock(CSolarSystemControl& control, int type,
                                                  const SystemControlValues& values)
{
    SystemControlValues copy = values;
    if (type == 0 && control.GetParam1())
        Exchange(*control.GetParam1(), copy, false);
    else if (type == 1 && control.GetParam2())
        Exchange(*control.GetParam2(), copy, false);
}

void CDialogSystemControlSettingBase::OnOK()
{
    SystemControlValues values;
    // The block's own values stand for the fields the dialog does not show.
    const bool hasBlock = ReadSystemControlValues(CurrentControl(), m_type, values);
    for (const SystemControlField& field : SystemControlFields()) {
        QLineEdit* edit = m_edits[field.field];
        if (edit && !ReadCheckedField(edit, field.spec, values[field.field]))
            return;
    }
    if (const std::optional<SystemControlFailure> failure = ValidateSystemControlParams(values)) {
        ShowMessage(failure->message, MessageButtons::Ok, MessageIcon::Warning);
        if (QLineEdit* edit = m_edits[failure->focus]) {
            edit->setFocus(Qt::OtherFocusReason);
            edit->selectAll();
        }
        return;
    }
    if (!hasBlock) {
        reject();
        return;
    }
    _WriteBlock(CurrentControl(), m_type, values);
    MarkSimulationDirty();
    accept();
}
