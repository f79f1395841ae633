#pragma once

#include "settings/SettingsDialog.h"
#include "widgets/FieldCheck.h"

class CSolarConstructAssistHeat;
class CSolarConstructWaterPipe;
class QComboBox;
class QLineEdit;

// Picks one of the system's pipes (list kind 0), tanks (1) or pumps (2) by
// its display name, in the system's order.
class CDialogSelConstructSetting : public CSettingsDialog
{
    Q_OBJECT

public:
    explicit CDialogSelConstructSetting(int listKind, QWidget* parent = nullptr);

    // The name chosen on OK; empty when the list was empty.
    QString GetChosenText() const { return m_chosen; }
    QComboBox* GetCombo() const { return m_combo; }

protected:
    void OnOK() override;

private:
    QComboBox* m_combo = nullptr;
    QString m_chosen;
};

// The length of one pipe, shown in metres and kept in millimetres.
class CDialogPipeLengthSetting : public CSettingsDialog
{
    Q_OBJECT

public:
    explicit CDialogPipeLengthSetting(CSolarConstructWaterPipe* pipe, QWidget* parent = nullptr);

    static const FieldSpec& LengthField();
    CSolarConstructWaterPipe* GetPipe() const { return m_pipe; }
    QLineEdit* GetNameEdit() const { return m_name; }
    QLineEdit* GetLengthEdit() const { return m_length; }

protected:
    void OnOK() override;

private:
    CSolarConstructWaterPipe* m_pipe;
    QLineEdit* m_name = nullptr;
    QLineEdit* m_length = nullptr;
};

// The power of the auxiliary heater in watts.
class CDialogAssistHeatPowerSetting : public CSettingsDialog
{
    Q_OBJECT

public:
    explicit CDialogAssistHeatPowerSetting(CSolarConstructAssistHeat* heater, QWidget* parent = nullptr);

    static const FieldSpec& PowerField();
    CSolarConstructAssistHeat* GetHeater() const { return m_heater; }
    QLineEdit* GetPowerEdit() const { return m_power; }

protected:
    void OnOK() override;

private:
    CSolarConstructAssistHeat* m_heater;
    QLineEdit* m_power = nullptr;
};
