#pragma once

#include "model/SolarParam.h"
#include "settings/SettingsDialog.h"
#include "widgets/FieldCheck.h"

#include <list>

class QComboBox;
class QLabel;
class QLineEdit;

// The fields of "经济分析参数", with their limits (percent where the dialog
// shows "%"): efficiency, price, heat value, maintenance, fuel price rise,
// discount.
extern const FieldSpec kEconomicFields[6];

// "经济分析参数": the conventional energy the system saves (kind,
// efficiency, price, heat value) and the yearly maintenance, fuel price
// rise and discount rates. It opens on the project's kind and figures; a
// kind chosen in the list shows that kind's figures from the design
// database. OK checks every field, then takes the chosen kind's record
// with the edited figures and marks the results out of date when anything
// changed.
class CDialogEconomicAnalysisSetParam : public CSettingsDialog
{
    Q_OBJECT

public:
    explicit CDialogEconomicAnalysisSetParam(QWidget* parent = nullptr);

    QComboBox* GetEnergyBox() const { return m_energy; }
    // 0 efficiency, 1 price, 2 heat value, 3 maintenance, 4 fuel price
    // rise, 5 discount.
    QLineEdit* GetField(int index) const { return m_fields[index]; }
    QLabel* GetPriceUnit() const { return m_priceUnit; }

protected:
    void OnOK() override;

private:
    void _OnEnergyChosen();
    void _ShowEnergy(const EnergyStruct& energy);
    void _Show(int field, double value);
    // The figure of field: as typed, or as given when untouched.
    double _Figure(int field, double typed, double given, double scale) const;

    QComboBox* m_energy = nullptr;
    QLineEdit* m_fields[6] = {};
    QLabel* m_priceUnit = nullptr;
    std::list<EnergyStruct> m_energies;
    CSolarParamEconomic m_economic; // working copy
    // The kind whose figures the fields were given: the project's own at
    // first, a database kind once one is chosen.
    EnergyStruct m_shownEnergy;
    // What each field was given: an untouched field keeps its figure
    // exactly.
    QString m_shownText[6];
};
