#pragma once

#include "design/SolarSchemeRecords.h"
#include "settings/SettingsDialog.h"
#include "widgets/FieldCheck.h"

#include <array>

class CCheckedCellDelegate;
class QLabel;
class QLineEdit;
class QStandardItem;
class QStandardItemModel;
class QTableView;

// "集热器面积估算": the collector area the design formula gives for each
// month on the first collector's surface, with the design solar fraction
// and pipe loss fraction, which go into the scheme control as they are
// typed. The recommendation is the largest area over the ticked months; OK
// hands it back to the collector page.
class CDialogSchemeIICollectAreaDesign : public CSettingsDialog
{
    Q_OBJECT
public:
    explicit CDialogSchemeIICollectAreaDesign(QWidget* parent = nullptr);

    enum Column { ColumnTick, ColumnMonth, ColumnRadiation, ColumnEfficiency, ColumnArea };

    static const FieldSpec& SolarFractionField();
    static const FieldSpec& LossFractionField();
    static const FieldSpec& AreaField();
    static const FieldSpec& EfficiencyField();

    // The recommended area (m2): the dialog's result on OK.
    double GetRecommendedArea() const { return m_dRecommendArea; }

    QTableView* GetGrid() const { return m_grid; }
    QStandardItemModel* GetModel() const { return m_model; }
    QLineEdit* GetDemandEdit() const { return m_editDemand; }
    QLineEdit* GetSolarFractionEdit() const { return m_editSolarFraction; }
    QLineEdit* GetLossFractionEdit() const { return m_editLossFraction; }
    QLineEdit* GetAreaEdit() const { return m_editArea; }
    QLabel* GetFormulaPicture() const { return m_picture; }

    // The grid from the scheme control's recommendation.
    void FillAreaTable();
    // The ticks into the month flags and the recommendation from them.
    void UpdateAreaChoice();

protected:
    void OnOK() override;
    void reject() override;

private:
    void _Recalculate();
    void _OnFractionEdited(QLineEdit* edit, const FieldSpec& field, bool solar);
    void _OnItemChanged(QStandardItem* item);
    void _ShowArea();

    QTableView* m_grid = nullptr;
    QStandardItemModel* m_model = nullptr;
    CCheckedCellDelegate* m_delegate = nullptr;
    QLineEdit* m_editDemand = nullptr;
    QLineEdit* m_editSolarFraction = nullptr;
    QLineEdit* m_editLossFraction = nullptr;
    QLineEdit* m_editArea = nullptr;
    QLabel* m_picture = nullptr;

    double m_dRecommendArea = 0.0; // m2
    std::array<bool, 12> m_computable{};
    bool m_bFilling = false;
    // What Cancel puts back.
    CSolarCollectAreaRecommendInfo m_savedInfo;
    double m_dSavedSolarFraction = 0.0;
    double m_dSavedLossFraction = 0.0;
};
