#pragma once

#include "design/SolarUsingWaterEquitmentInfo.h"
#include "wizard/FormViewSchemeIIBasic.h"

#include <QStringList>

#include <list>

class QLabel;
class QTableWidget;
class QTableWidgetItem;

// The five daily water-use laws the hours cells offer, in their order.
QStringList PageWaterLawNames();
// Loads the law of that name into the scheme control's hourly profile; a
// name that is none of the laws changes nothing.
void ApplyWaterLaw(const QString& name);

// Wizard page 3: the hot-water user groups of the chosen scheme with their
// quota, households and people, and the daily total. Next hands the groups
// to the scheme control and shows the collector page.
class CFormViewSchemeIIWaterUsingState : public CFormViewSchemeIIBasic
{
    Q_OBJECT
public:
    static constexpr WizardPage kPage = WizardPage::WaterUsingState;

    CFormViewSchemeIIWaterUsingState();

    void OnInitialUpdate() override;
    void ReloadPage() override { ReloadUsingWater(); }

    // The rows from the scheme control's groups.
    void ReloadUsingWater();
    // The daily total of the page's groups into the footer.
    void UpdateTotalWater();

    void OnAdd();
    void OnDelete();
    void OnPrev();
    void OnNext();

    QTableWidget* GetGrid() const { return m_grid; }
    QLabel* GetFooter() const { return m_footer; }
    const std::list<CSolarUsingWaterEquitmentInfo>& GetGroups() const { return m_listInfos; }
    double GetTotalWater() const { return m_dTotalWater; }
    // 1 when the total moved at the last update.
    int GetChangedFlag() const { return m_nChanged; }

private:
    void _SetupGrid();
    void _AddRow(const CSolarUsingWaterEquitmentInfo& group, const QString& hours);
    // A cell was edited: the group takes the value.
    void _OnCellEdited(QTableWidgetItem* item);
    CSolarUsingWaterEquitmentInfo* _Group(int row);
    // Shows a number cell's value as the page does.
    void _SetNumber(int row, int column, double value);

    QTableWidget* m_grid = nullptr;
    QLabel* m_footer = nullptr;
    std::list<CSolarUsingWaterEquitmentInfo> m_listInfos;
    QString m_strBuildUse;
    double m_dTotalWater = 0.0; // L per day
    int m_nChanged = 1;
    bool m_bUpdateEveryStep = false;
    bool m_bFilling = false;
};
