#pragma once

#include "settings/SettingsDialog.h"
#include "widgets/FieldCheck.h"

#include <QString>

#include <array>
#include <optional>
#include <vector>

class CSolarSystemControl;
class QLineEdit;

// The set points of the system controller, one member a field (delays in
// whole seconds). Dialog 261 edits all of them (block of control type 0),
// dialog 1188 all but LowCircleSetting and TimeDelayAssistHeat (type 1).
struct SystemControlValues
{
    enum Field : int {
        RangeP1On,
        RangeP1Off,
        LowCircleSetting,
        HighCircleOverHeatOn,
        HighCircleOverHeatOff,
        M1TurnOn,
        M1TurnOff,
        TimeDelayM1,
        WaterLevelMinRun,
        WaterLevelProtected,
        WaterLevelMax,
        AssistHeatTurnOn,
        AssistHeatTurnOff,
        TimeDelayAssistHeat,
        FieldCount
    };

    std::array<double, FieldCount> values{};

    double& operator[](Field field) { return values[field]; }
    double operator[](Field field) const { return values[field]; }
};

// One field of the dialogs: its group, label, unit, range and whether it is
// a whole number.
struct SystemControlField
{
    SystemControlValues::Field field;
    QString group; // the first dialog's group box
    FieldSpec spec;
    QString unit;
};
const std::vector<SystemControlField>& SystemControlFields();

// The first failing check of the set points, in the fixed order, with its
// message and the field that takes the focus.
struct SystemControlFailure
{
    QString message;
    SystemControlValues::Field focus;
};
std::optional<SystemControlFailure> ValidateSystemControlParams(const SystemControlValues& values);

// The set points of the block of control type 0 or 1 held by control;
// false (values untouched) when control holds no block of that type.
bool ReadSystemControlValues(CSolarSystemControl& control, int type, SystemControlValues& values);

// The two dialogs "系统控制设置"; type 0 edits the block of control type 0,
// type 1 that of type 1, of the current system's scheme context.
class CDialogSystemControlSettingBase : public CSettingsDialog
{
    Q_OBJECT

public:
    QLineEdit* GetEdit(SystemControlValues::Field field) const;
    // Whether the dialog shows the field.
    bool Shows(SystemControlValues::Field field) const;

protected:
    explicit CDialogSystemControlSettingBase(int controlType, QWidget* parent);
    void OnOK() override;

private:
    static void _WriteBlock(CSolarSystemControl& control, int type, const SystemControlValues& values);

    int m_type;
    std::array<QLineEdit*, SystemControlValues::FieldCount> m_edits{};
};

class CDialogSystemControlSetting : public CDialogSystemControlSettingBase
{
    Q_OBJECT

public:
    explicit CDialogSystemControlSetting(QWidget* parent = nullptr)
        : CDialogSystemControlSettingBase(0, parent)
    {
    }
};

class CDialogSystemControlSettingOther : public CDialogSystemControlSettingBase
{
    Q_OBJECT

public:
    explicit CDialogSystemControlSettingOther(QWidget* parent = nullptr)
        : CDialogSystemControlSettingBase(1, parent)
    {
    }
};
