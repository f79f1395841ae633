#pragma once

#include "design/SolarSchemeContext.h"
#include "wizard/FormViewSchemeIIBasic.h"

#include <list>
#include <vector>

class QComboBox;
class QModelIndex;
class QStandardItem;
class QStandardItemModel;
class QTableView;

// One row of the scheme grid with its own copy of the scheme.
struct CXTPReportRecordScheme
{
    CSolarSchemeContext scheme;
};

// Wizard page 2: the scheme library as a grid with one ticked row, a
// filter by building use and the scheme search. Next hands the ticked
// scheme to the scheme control and shows the hot-water use.
class CFormViewSchemeIISelect : public CFormViewSchemeIIBasic
{
    Q_OBJECT
public:
    static constexpr WizardPage kPage = WizardPage::Select;

    CFormViewSchemeIISelect();

    void OnInitialUpdate() override;
    void ReloadPage() override { OnSelchangeSchemeFilter(); }

    // The filter's change handler: the library, limited to the current
    // building use unless the filter shows all schemes.
    void OnSelchangeSchemeFilter();
    // The filter back to its first entry, then the filter change.
    void ResetSchemeFilter();
    // The grid from the shown list, first row ticked.
    void FillSchemeReport();
    // Ticks the row at index and clears every other.
    void CheckOnlyRow(int index);
    // Hands the first ticked row's scheme to the scheme control; null, with
    // nothing changed, when no row is ticked.
    const CXTPReportRecordScheme* ApplySelectedScheme();

    void OnSchemeSearch();
    void OnPrev();
    void OnNext();

    QTableView* GetSchemeGrid() const { return m_grid; }
    QStandardItemModel* GetSchemeModel() const { return m_model; }
    QComboBox* GetFilterCombo() const { return m_comboFilter; }
    const std::list<CSolarSchemeContext>& GetShownSchemes() const { return m_listShown; }
    // The index of the first ticked row, or -1.
    int GetCheckedRow() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void _SetupGrid();

    QTableView* m_grid = nullptr;
    QStandardItemModel* m_model = nullptr;
    QComboBox* m_comboFilter = nullptr;
    std::list<CSolarSchemeContext> m_listShown;
    std::list<CSolarSchemeContext> m_listCached;
    std::vector<CXTPReportRecordScheme> m_records;
    bool m_bChecking = false;

    // The scheme this page last handed to the scheme control.
    bool m_bApplied = false;
    CSolarSchemeContext m_applied;
};
