#pragma once

#include <QString>

#include <list>
#include <vector>

#include "KelvarnGlobal.h"

class CRTFDocument;

// An inclusive range of merged cells: in row (or column) `index`, columns
// (or rows) first..last form one cell.
struct MergeInfo
{
    int index = 0;
    int first = 0;
    int last = 0;
};

// A grid of rows and columns with column widths (twips), merged ranges
// and the texts of the cells that own one, written as RTF table rows on a
// document. Texts are RTF bodies (see CRTFDocument::rtf_start_paragraph).
// Subclasses change the document's cell and paragraph formats per row or
// cell through the three hooks.
class KELVARN_API CRTFTable
{
public:
    CRTFTable(CRTFDocument* doc, int rows, int cols);
    CRTFTable(const CRTFTable&) = default;
    CRTFTable& operator=(const CRTFTable&) = default;

    void setSize(int rows, int cols);
    // columnWidths[col], or defaultWidth past the end of the widths.
    int getColWidth(int col) const;
    void mergeRow(int row, int first, int last);
    void mergeCol(int col, int first, int last);
    void clearMergeInfo();
    bool _findMergeRow(int row, int a, int b) const;
    bool _findMergeCol(int col, int a, int b) const;

    bool isCellMergeLeft(int row, int col) const;
    bool isCellMergeRight(int row, int col) const;
    bool isCellMergeTop(int row, int col) const;
    bool isCellMergeBottom(int row, int col) const;
    // The cell owns a text: merged neither to the left nor to the top.
    bool hasCellText(int row, int col) const;
    bool isLeftCell(int row, int col) const;
    bool isTopCell(int row, int col) const;
    bool isRightCell(int row, int col) const;
    bool isBottomCell(int row, int col) const;

    // Emits the rows. Texts go in row-major order to the cells that own a
    // text; extra texts are not written, missing ones leave cells empty.
    void write();

    virtual void beforeStartRow(int row);
    virtual void beforeStartCell(int row, int col);
    virtual void beforeWriteCell(int row, int col);

    std::vector<int> columnWidths;
    std::vector<QString> cellTexts;
    CRTFDocument* document;
    int rows;
    int cols;
    int defaultWidth = 4000;
    std::list<MergeInfo> rowMerges;
    std::list<MergeInfo> colMerges;
};
