#pragma once

#include "settings/WaterUseDialog.h"
#include "widgets/FieldCheck.h"

#include <array>

class CCheckedCellDelegate;
class QPushButton;
class QStandardItem;
class QStandardItemModel;
class QTreeView;

// The yearly hot-water demand: the stages of the year with their household
// types in one grid grouped by stage; add a stage or a household type,
// delete one, edit the values in place.
class CDialogSetUsingWaterParam : public CWaterUseDialog
{
    Q_OBJECT

public:
    explicit CDialogSetUsingWaterParam(QWidget* parent = nullptr);

    // The numeric columns 2 to 5: households, persons per household, litres
    // per person and day, use temperature.
    static const std::array<FieldSpec, 4>& Fields();

    QTreeView* GetGrid() const { return m_grid; }
    QStandardItemModel* GetModel() const { return m_model; }
    QPushButton* GetAddStageButton() const { return m_addStage; }
    QPushButton* GetAddHouseholdButton() const { return m_addHousehold; }
    QPushButton* GetDeleteButton() const { return m_delete; }

    void OnAddStage();
    void OnAddHousehold();
    void OnDeleteHousehold();

protected:
    bool CheckBeforeWriting() override;

private:
    void _FillRows();
    void _OnCellChanged(QStandardItem* item);
    DemandUnit* _Unit(int stage, int unit);

    QTreeView* m_grid = nullptr;
    QStandardItemModel* m_model = nullptr;
    CCheckedCellDelegate* m_delegate = nullptr;
    QPushButton* m_addStage = nullptr;
    QPushButton* m_addHousehold = nullptr;
    QPushButton* m_delete = nullptr;
    bool m_filling = false;
};
