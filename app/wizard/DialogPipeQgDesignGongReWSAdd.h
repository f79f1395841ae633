#pragma once

#include "design/SolarUsingWaterEquitmentInfo.h"
#include "settings/SettingsDialog.h"
#include "widgets/FieldCheck.h"

#include <list>

class QComboBox;
class QLineEdit;

// "增加卫生器具": one sanitary fixture of the design database's defaults,
// with its load equivalent and count, to add to a household.
class CDialogPipeQgDesignGongReWSAdd : public CSettingsDialog
{
    Q_OBJECT
public:
    explicit CDialogPipeQgDesignGongReWSAdd(QWidget* parent = nullptr);

    static const FieldSpec& EquivalentField();
    static const FieldSpec& CountField();

    // The fixture to add, after OK.
    const CSolarSanitaryFixture& GetFixture() const { return m_fixture; }

    QComboBox* GetNameCombo() const { return m_comboName; }
    QLineEdit* GetEquivalentEdit() const { return m_editEquivalent; }
    QLineEdit* GetCountEdit() const { return m_editCount; }

    // The default fixture of the chosen name (the last of that name) with
    // its figures.
    void SelectFixture();

protected:
    void OnOK() override;

private:
    std::list<CSolarSanitaryFixture> m_defaults;
    CSolarSanitaryFixture m_fixture;
    QComboBox* m_comboName = nullptr;
    QLineEdit* m_editEquivalent = nullptr;
    QLineEdit* m_editCount = nullptr;
};
