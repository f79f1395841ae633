#include "report/RTFTable.h"

#include "report/RTFDocument.h"

CRTFTable::CRTFTable(CRTFDocument* doc, int rows, int cols)
    : document(doc)
    , rows(rows)
    , cols(cols)
{
}

void CRTFTable::setSize(int rows, int cols)
{
    this->rows = rows;
    this->cols = cols;
}

int CRTFTable::getColWidth(int col) const
{
    if (col >= 0 && col < static_cast<int>(columnWidths.size()))
        return columnWidths[col];
    return defaultWidth;
}

void CRTFTable::mergeRow(int row, int first, int last)
{
    rowMerges.push_back({row, first, last});
}

void CRTFTable::mergeCol(int col, int first, int last)
{
    colMerges.push_back({col, first, last});
}

void CRTFTable::clearMergeInfo()
{
    rowMerges.clear();
    colMerges.clear();
}

namespace {

bool Covers(const std::list<MergeInfo>& merges, int index, int a, int b)
{
    for (const MergeInfo& m : merges) {
        if (m.index == index && m.first <= a && a <= m.last && m.first <= b && b <= m.last)
            return true;
    }
    return false;
}

} // namespace

bool CRTFTable::_findMergeRow(int row, int a, int b) const
{
    return Covers(rowMerges, row, a, b);
}

bool CRTFTable::_findMergeCol(int col, int a, int b) const
{
    return Covers(colMerges, col, a, b);
}

bool CRTFTable::isCellMergeLeft(int row, int col) const
{
    return _findMergeRow(row, col, col - 1);
}

bool CRTFTable::isCellMergeRight(int row, int col) const
{
    return _findMergeRow(row, col, col + 1);
}

bool CRTFTable::isCellMergeTop(int row, int col) const
{
    return _findMergeCol(col, row, row - 1);
}

bool CRTFTable::isCellMergeBottom(int row, int col) const
{
    return _findMergeCol(col, row, row + 1);
}

bool CRTFTable::hasCellText(int row, int col) const
{
    return !isCellMergeLeft(row, col) && !isCellMergeTop(row, col);
}

bool CRTFTable::isLeftCell(int row, int col) const
{
    return col == 0 || _findMergeRow(row, 0, col);
}

bool CRTFTable::isTopCell(int row, int col) const
{
    return row == 0 || _findMergeCol(col, 0, row);
}

bool CRTFTable::isRightCell(int row, int col) const
{
    return col + 1 == cols || _findMergeRow(row, cols - 1, col);
}

bool CRTFTable::isBottomCell(int row, int col) const
{
    return row + 1 == rows || _findMergeCol(col, rows - 1, row);
}

void CRTFTable::write()
{
    CRTFDocument* D = document;
    D->setUp(0);
    D->paragraphFormat.inTable = true;
    std::size_t T = 0;
    for (int r = 0; r < rows; ++r) {
        beforeStartRow(r);
        D->rtf_start_tablerow();
        for (int c = 0; c < cols; ++c) {
            // A cell that continues a horizontal merge is no cell of its own.
            if (_findMergeRow(r, c, c - 1))
                continue;
            const bool continuesDown = _findMergeCol(c, r, r - 1);
            if (_findMergeCol(c, r, r + 1) && !continuesDown)
                D->rtf_write_clvmgf();
            if (continuesDown)
                D->rtf_write_clvmrg();
            int k = c;
            while (_findMergeRow(r, k, k + 1))
                ++k;
            int rightEdge = 0;
            for (int i = 0; i <= k; ++i)
                rightEdge += getColWidth(i);
            beforeStartCell(r, c);
            D->rtf_start_tablecell(rightEdge);
            if (!continuesDown) {
                beforeWriteCell(r, c);
                if (T < cellTexts.size())
                    D->rtf_start_paragraph(cellTexts[T], false, true);
                ++T;
            }
            D->rtf_end_tablecell();
        }
        D->rtf_end_tablerow();
    }
    D->paragraphFormat.inTable = false;
    D->setUp(0);
}

void CRTFTable::beforeStartRow(int)
{
}

void CRTFTable::beforeStartCell(int, int)
{
}

void CRTFTable::beforeWriteCell(int, int)
{
}
