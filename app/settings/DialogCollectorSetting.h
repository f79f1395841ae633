#pragma once

#include "settings/CollectorArrays.h"
#include "settings/SettingsDialog.h"

#include <list>

class QPushButton;
class QStandardItemModel;
class QTableView;

// The list of the collector arrays, one row each: collector kind, count,
// array, orientation and area. A double click changes a row's collector
// type. It edits its rows only; the collector setting dialog writes them.
class CDialogChildCollectorArrange : public QWidget
{
    Q_OBJECT

public:
    explicit CDialogChildCollectorArrange(QWidget* parent = nullptr);

    QTableView* GetGrid() const { return m_grid; }
    std::list<CollectorArrayRow>& GetRows() { return m_rows; }
    // The row of the grid's current record; null when there is none.
    CollectorArrayRow* GetSelectedRow();
    // Whether the list was made from the building's arrays.
    bool IsFromArrays() const { return m_fromArrays; }

    void RefreshArrayRows();

signals:
    // A double click on a row, and Enter in the list.
    void rowActivated(CollectorArrayRow* row);
    void enterPressed();

protected:
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    std::list<CollectorArrayRow> m_rows;
    bool m_fromArrays = false;
    QTableView* m_grid = nullptr;
    QStandardItemModel* m_model = nullptr;
};

// The collector arrays on the roof of the design building: add, change and
// delete arrays and change their collector type; "确定" writes them into
// the model as collector entities and their area into every collector
// component. Nothing reaches the project before "确定".
class CDialogCollectorSetting : public CSettingsDialog
{
    Q_OBJECT

public:
    explicit CDialogCollectorSetting(QWidget* parent = nullptr);

    CDialogChildCollectorArrange* GetList() const { return m_list; }
    QPushButton* GetAddButton() const { return m_add; }
    QPushButton* GetModifyButton() const { return m_modify; }
    QPushButton* GetDeleteButton() const { return m_delete; }

    void OnAddArray();
    void OnModifyArray();
    void OnDeleteArray();
    void OnChangeType(CollectorArrayRow* row);

protected:
    void OnOK() override;

private:
    CDialogChildCollectorArrange* m_list = nullptr;
    QPushButton* m_add = nullptr;
    QPushButton* m_modify = nullptr;
    QPushButton* m_delete = nullptr;
    // The collector components take their data from the model on "确定".
    bool m_componentsFromModel = false;
};
