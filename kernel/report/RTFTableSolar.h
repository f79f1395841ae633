#pragma once

#include <list>
#include <utility>

#include "KelvarnGlobal.h"
#include "report/RTFTable.h"

// The design report's table: a table style chosen by kind, applied to the
// document's current formats at construction (and again by applyStyle),
// and per-cell text rules.
//
// kind 1, 2, 3: no borders (2: 12 pt text, first column bold); 7: no
// borders but a top border on the first row; 5: borders, 10 pt text,
// first column and first row bold, first row centred; 4: as 5 in 10.5 pt;
// 6: borders, first column bold; 8 and any other: borders, plain text.
class KELVARN_API CRTFTableSolar : public CRTFTable
{
public:
    CRTFTableSolar(CRTFDocument* doc, int kind);

    void applyStyle(int kind);

    void beforeStartCell(int row, int col) override;
    void beforeWriteCell(int row, int col) override;

    int kind = 0;
    bool centerFirstColumn = false;
    std::list<int> centerRows;
    int boldRowFirst = -1;
    int boldRowLast = -1;
    int smallRowFirst = -1; // rows in the range get 9 pt text
    int smallRowLast = -1;
    std::list<std::pair<int, int>> redCells; // (row, column), bold in colour 1
};
