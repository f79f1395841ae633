#include "report/RTFTableSolar.h"

#include "report/RTFDocument.h"

#include <algorithm>

CRTFTableSolar::CRTFTableSolar(CRTFDocument* doc, int kind)
    : CRTFTable(doc, 2, 2)
{
    applyStyle(kind);
}

void CRTFTableSolar::applyStyle(int kind)
{
    this->kind = kind;
    CRTFDocument* D = document;
    D->paragraphFormat.fontSize = 21;
    D->tableRowFormat.paddingLeft = 120;
    D->tableRowFormat.paddingRight = 120;
    D->tableRowFormat.rowAlignment = 1;
    bool borders = true;
    switch (kind) {
    case 1:
    case 2:
    case 3:
    case 7:
        borders = false;
        break;
    case 5:
        D->paragraphFormat.fontSize = 20;
        break;
    default:
        break;
    }
    RTF_TABLECELL_FORMAT& cell = D->tableCellFormat;
    cell.borderLeft.on = borders;
    cell.borderRight.on = borders;
    cell.borderTop.on = borders;
    cell.borderBottom.on = borders;
}

void CRTFTableSolar::beforeStartCell(int row, int col)
{
    if (kind == 7)
        document->tableCellFormat.borderTop.on = row == 0 || _findMergeCol(col, 0, row);
}

void CRTFTableSolar::beforeWriteCell(int row, int col)
{
    RTF_PARAGRAPH_FORMAT& P = document->paragraphFormat;
    const bool firstColumn = col == 0 || _findMergeRow(row, 0, col);
    const bool firstRow = row == 0 || _findMergeCol(col, 0, row);
    P.bold = false;
    P.fontColor = 0;
    P.alignment = 0;
    if (std::find(centerRows.begin(), centerRows.end(), row) != centerRows.end())
        P.alignment = 1;
    switch (kind) {
    case 2:
        P.fontSize = 24;
        if (firstColumn)
            P.bold = true;
        break;
    case 4:
    case 5:
        if (firstColumn)
            P.bold = true;
        if (firstRow) {
            P.alignment = 1;
            P.bold = true;
        }
        break;
    case 6:
        if (firstColumn)
            P.bold = true;
        break;
    default:
        break;
    }
    if (centerFirstColumn && firstColumn)
        P.alignment = 1;
    if (boldRowFirst <= row && row <= boldRowLast)
        P.bold = true;
    if (smallRowFirst <= row && row <= smallRowLast)
        P.fontSize = 18;
    if (std::find(redCells.begin(), redCells.end(), std::make_pair(row, col)) != redCells.end()) {
        P.bold = true;
        P.fontColor = 1;
    }
}
