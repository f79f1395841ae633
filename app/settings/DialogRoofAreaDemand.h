#pragma once

#include "settings/SettingsDialog.h"

class QLineEdit;

// "建筑体量设置": offered when the collectors need more roof than the design
// building has. Shows the building's length, width and height beside new
// values and stores the new ones only when their roof (length x width)
// reaches the required area.
class CDialogRoofAreaDemand : public CSettingsDialog
{
    Q_OBJECT
public:
    // requiredArea in m2.
    explicit CDialogRoofAreaDemand(double requiredArea, QWidget* parent = nullptr);

    double GetRequiredArea() const { return m_dRequiredArea; }
    QLineEdit* GetNewLengthEdit() const { return m_editNewLength; }
    QLineEdit* GetNewWidthEdit() const { return m_editNewWidth; }
    QLineEdit* GetNewHeightEdit() const { return m_editNewHeight; }
    QLineEdit* GetOldLengthEdit() const { return m_editOldLength; }
    QLineEdit* GetOldWidthEdit() const { return m_editOldWidth; }
    QLineEdit* GetOldHeightEdit() const { return m_editOldHeight; }

protected:
    void OnOK() override;

private:
    double m_dRequiredArea; // m2
    QLineEdit* m_editOldLength = nullptr;
    QLineEdit* m_editOldWidth = nullptr;
    QLineEdit* m_editOldHeight = nullptr;
    QLineEdit* m_editNewLength = nullptr;
    QLineEdit* m_editNewWidth = nullptr;
    QLineEdit* m_editNewHeight = nullptr;
};
