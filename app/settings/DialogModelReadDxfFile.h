#pragma once

#include "model/Geometry.h"

#include <QDialog>
#include <QString>
#include <QStringList>

#include <list>
#include <vector>

class CSolarModel;
class QLineEdit;
class QPushButton;
class QTableWidget;

// The heights of the grid rows, metres as typed, into heights as
// millimetres. Each must be a number above 0. Returns the index of the
// first that is not, heights untouched, or -1 when all are.
int CheckShelterHeights(const QStringList& texts, std::vector<double>& heights);
// "第N行的高度(m)必须是大于0的数字！" for the row of that index.
QString ShelterHeightMessage(int index);

// One shelter building per outline, of the height at the same index (mm).
void AddShelterBuildings(CSolarModel& model, const std::list<SPolygon>& outlines,
                         const std::vector<double>& heights);

// "读取dxf文件": reads a building outline from a DXF file, takes its height
// in the grid and adds it to the model as a shelter building.
class CDialogModelReadDxfFile : public QDialog
{
    Q_OBJECT

public:
    explicit CDialogModelReadDxfFile(QWidget* parent = nullptr);

    // The outline of the file named in the edit, as the one outline of the
    // list; 1 when read, 0 otherwise (with its message shown).
    int ReadDxfOutline();
    // One row per outline: number, height "30", area in m2 ("%g"). Earlier
    // rows go, so row i belongs to outline i.
    void FillOutlineGrid();

    QLineEdit* GetPathEdit() const { return m_pathEdit; }
    QTableWidget* GetGrid() const { return m_grid; }
    QPushButton* GetBrowseButton() const { return m_browse; }
    QPushButton* GetExtractButton() const { return m_extract; }
    QPushButton* GetImportButton() const { return m_import; }
    const std::list<SPolygon>& GetOutlines() const { return m_Outlines; }

private:
    void OnBrowse();
    void OnExtract();
    void OnImport();

    std::list<SPolygon> m_Outlines;
    QLineEdit* m_pathEdit = nullptr;
    QPushButton* m_browse = nullptr;
    QTableWidget* m_grid = nullptr;
    QPushButton* m_extract = nullptr;
    QPushButton* m_import = nullptr;
    QPushButton* m_cancel = nullptr;
};
