#pragma once

#include "design/SolarUsingWaterEquitmentInfo.h"
#include "settings/SettingsDialog.h"
#include "widgets/FieldCheck.h"

#include <list>

class CCheckedCellDelegate;
class QPushButton;
class QTableWidget;
class QTableWidgetItem;

// "卫生器具设置": the sanitary fixtures of one household of a user group.
// Counts are edited in place; fixtures are deleted and added. The opener
// reads the list back after OK.
class CDialogPipeQgDesignGongReWS : public CSettingsDialog
{
    Q_OBJECT
public:
    explicit CDialogPipeQgDesignGongReWS(const std::list<CSolarSanitaryFixture>& fixtures,
                                         QWidget* parent = nullptr);

    enum Column { ColumnName, ColumnEquivalent, ColumnCount };

    static const FieldSpec& CountField();

    const std::list<CSolarSanitaryFixture>& GetFixtures() const { return m_fixtures; }

    QTableWidget* GetGrid() const { return m_grid; }
    QPushButton* GetDeleteButton() const { return m_delete; }
    QPushButton* GetAddButton() const { return m_add; }

    void FillFixtureReport();
    void OnDelete();
    void OnAdd();

protected:
    void OnOK() override;

private:
    void _OnItemChanged(QTableWidgetItem* item);
    CSolarSanitaryFixture* _Fixture(int row);

    std::list<CSolarSanitaryFixture> m_fixtures;
    QTableWidget* m_grid = nullptr;
    CCheckedCellDelegate* m_delegate = nullptr;
    QPushButton* m_delete = nullptr;
    QPushButton* m_add = nullptr;
    bool m_bFilling = false;
};
