#pragma once

#include "settings/SettingsDialog.h"
#include "widgets/FieldCheck.h"

class QLineEdit;

// "水箱容积估算": the tank volume by the day's hot water and by the collector
// area times litres per m2 of collector. OK stores the ratio in the scheme
// control; the tank page then works out its default volume from both.
class CDialogWaterTankJiReAreaDesign : public CSettingsDialog
{
    Q_OBJECT
public:
    explicit CDialogWaterTankJiReAreaDesign(QWidget* parent = nullptr);

    static const FieldSpec& RatioField();

    // The ratio as OK read it (L per m2).
    double GetRatio() const { return m_dRatio; }
    double GetDesignArea() const { return m_dDesignArea; }

    QLineEdit* GetAreaEdit() const { return m_editArea; }
    QLineEdit* GetDemandEdit() const { return m_editDemand; }
    QLineEdit* GetRatioEdit() const { return m_editRatio; }
    QLineEdit* GetEstimateEdit() const { return m_editEstimate; }

protected:
    void OnOK() override;

private:
    void _OnRatioChanged();

    double m_dDesignArea = 0.0; // m2
    double m_dRatio = 0.0;      // L per m2
    QLineEdit* m_editArea = nullptr;
    QLineEdit* m_editDemand = nullptr;
    QLineEdit* m_editRatio = nullptr;
    QLineEdit* m_editEstimate = nullptr;
};
