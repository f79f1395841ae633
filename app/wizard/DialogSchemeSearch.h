#pragma once

#include "design/SolarSchemeContext.h"

#include "settings/SettingsDialog.h"

#include <QString>

#include <list>

class QComboBox;
class QLineEdit;
class QPushButton;

// The text of a criterion that does not limit the search.
inline const QString kSchemeSearchAny = QStringLiteral("不限");

// A numeric range of the search; strict at both ends.
struct SchemeSearchRange
{
    bool active = false;
    double minimum = 0.0;
    double maximum = 0.0;

    // True while inactive; otherwise minimum < value < maximum.
    bool Passes(double value) const { return !active || (minimum < value && value < maximum); }
};

// What the scheme search asks for. A text criterion of "不限" lets every
// scheme pass; any other text must equal the scheme's exactly.
struct SchemeSearchCriteria
{
    QString name = kSchemeSearchAny;
    QString buildUse = kSchemeSearchAny;
    QString solarFraction = kSchemeSearchAny; // as SolarFractionText writes it
    QString collectorFeatures = kSchemeSearchAny;
    QString waterFeatures = kSchemeSearchAny;
    QString systemName = kSchemeSearchAny;
    SchemeSearchRange tankVolume;    // L
    SchemeSearchRange collectorArea; // m2, the recommended area
    SchemeSearchRange dailyWater;    // L per day of the scheme's user group
};

// A scheme's target solar fraction as the search offers it: "%.2f".
QString SolarFractionText(double percent);
// The name of the scheme's system (its control's name); empty without one.
QString SchemeSystemName(const CSolarSchemeContext& scheme);
// The daily hot water of the scheme's user group: quota lower bound x
// people per household x households.
double SchemeDailyWater(const CSolarSchemeContext& scheme); // L/day

// Clears result and appends, in order, a copy of every scheme that passes
// every criterion.
void FilterSchemeList(const std::list<CSolarSchemeContext>& schemes, const SchemeSearchCriteria& criteria,
                      std::list<CSolarSchemeContext>& result);

// A number typed into a range edit: the prompt characters "_" dropped and
// the rest read as a decimal number; an empty text gives 0.
double ParseRangeValue(const QString& text);

// "方案搜索": the criteria of a search over a scheme list, which the opener
// filters with FilterSchemeList after OK.
class CDialogSchemeSearch : public CSettingsDialog
{
    Q_OBJECT
public:
    // schemes must outlive the dialog; it is not copied.
    explicit CDialogSchemeSearch(const std::list<CSolarSchemeContext>& schemes, QWidget* parent = nullptr);

    // Clears result and appends the schemes of the dialog's list that meet
    // the criteria of the last OK.
    void FilterSchemeList(std::list<CSolarSchemeContext>& result) const;

    const SchemeSearchCriteria& GetCriteria() const { return m_criteria; }

    // The controls, for the tests.
    QComboBox* GetNameCombo() const { return m_comboName; }
    QComboBox* GetBuildUseCombo() const { return m_comboBuildUse; }
    QComboBox* GetSolarFractionCombo() const { return m_comboSolarFraction; }
    QComboBox* GetSystemNameCombo() const { return m_comboSystemName; }
    QComboBox* GetCollectorFeaturesCombo() const { return m_comboCollectorFeatures; }
    QComboBox* GetWaterFeaturesCombo() const { return m_comboWaterFeatures; }
    QLineEdit* GetCollectorAreaEdit() const { return m_editCollectorArea; }
    QLineEdit* GetTankVolumeEdit() const { return m_editTankVolume; }
    QLineEdit* GetDailyWaterEdit() const { return m_editDailyWater; }
    QPushButton* GetCollectorAreaButton() const { return m_buttonCollectorArea; }
    QPushButton* GetTankVolumeButton() const { return m_buttonTankVolume; }
    QPushButton* GetDailyWaterButton() const { return m_buttonDailyWater; }

protected:
    void OnOK() override;

private:
    void OnInitDialog();
    void OnRangeButton(QPushButton* button, QLineEdit* edit);

    const std::list<CSolarSchemeContext>& m_schemes;
    SchemeSearchCriteria m_criteria;

    QComboBox* m_comboName = nullptr;
    QComboBox* m_comboBuildUse = nullptr;
    QComboBox* m_comboSolarFraction = nullptr;
    QComboBox* m_comboSystemName = nullptr;
    QComboBox* m_comboCollectorFeatures = nullptr;
    QComboBox* m_comboWaterFeatures = nullptr;
    QLineEdit* m_editCollectorArea = nullptr;
    QLineEdit* m_editTankVolume = nullptr;
    QLineEdit* m_editDailyWater = nullptr;
    QPushButton* m_buttonCollectorArea = nullptr;
    QPushButton* m_buttonTankVolume = nullptr;
    QPushButton* m_buttonDailyWater = nullptr;
};
