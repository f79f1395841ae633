#include "report/RTFDocument.h"
#include "report/RTFTable.h"
#include "report/RTFTableSolar.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <vector>

using namespace Qt::StringLiterals;

namespace {

struct Cell
{
    QString merge;     // "", "\clvmgf " or "\clvmrg "
    QString definition;
    int rightEdge = 0;
    QString paragraph; // empty when the cell has none
    QString text;      // the cell text, as written in the paragraph
};

using Rows = std::vector<std::vector<Cell>>;

// The rows and cells of a table written by CRTFTable::write.
Rows ParseTable(const QString& rtf)
{
    static const QRegularExpression cellPattern(
        uR"((\\clvm(?:gf|rg) )?\n([^\n]*\\cellx(\d+))(\n\\pard[^\n]*)?\n\\cell )"_s);
    static const QRegularExpression textPattern(uR"(\\dbch\\f\d+ (.*)\}$)"_s);
    Rows rows;
    const QStringList parts = rtf.split(u"\n\\trowd"_s);
    for (qsizetype i = 1; i < parts.size(); ++i) {
        std::vector<Cell> cells;
        auto it = cellPattern.globalMatch(parts[i]);
        while (it.hasNext()) {
            const QRegularExpressionMatch m = it.next();
            Cell cell{m.captured(1), m.captured(2), m.captured(3).toInt(), m.captured(4), QString()};
            const QRegularExpressionMatch t = textPattern.match(cell.paragraph);
            if (t.hasMatch())
                cell.text = t.captured(1);
            cells.push_back(cell);
        }
        rows.push_back(cells);
    }
    return rows;
}

QString Written(CRTFDocument& doc)
{
    QString out;
    doc.getRtfString(out);
    return out;
}

struct TableCase
{
    const char* name;
    int rows;
    int cols;
    std::vector<int> widths;
    std::vector<QString> texts;
    std::vector<MergeInfo> rowMerges;
    std::vector<MergeInfo> colMerges;
    // Expected per row: right edges, texts ("-" for a cell without paragraph).
    std::vector<std::vector<int>> edges;
    std::vector<std::vector<QString>> cellTexts;
    std::vector<std::vector<QString>> merges;
};

TEST(RTFTable, CellsTextsWidthsAndMerges)
{
    const QString A = u"A"_s, B = u"B"_s, C = u"C"_s, D = u"D"_s, E = u"E"_s, F = u"F"_s;
    const TableCase cases[] = {
        {"2 x 2 with widths", 2, 2, {3000, 5255}, {A, B, C, D}, {}, {},
         {{3000, 8255}, {3000, 8255}}, {{A, B}, {C, D}}, {{u""_s, u""_s}, {u""_s, u""_s}}},
        {"three texts for four cells", 2, 2, {3000, 5255}, {A, B, C}, {}, {},
         {{3000, 8255}, {3000, 8255}}, {{A, B}, {C, u""_s}}, {{u""_s, u""_s}, {u""_s, u""_s}}},
        {"six texts for five cells", 5, 1, {8800}, {A, B, C, D, E, F}, {}, {},
         {{8800}, {8800}, {8800}, {8800}, {8800}}, {{A}, {B}, {C}, {D}, {E}},
         {{u""_s}, {u""_s}, {u""_s}, {u""_s}, {u""_s}}},
        {"no widths", 1, 3, {}, {A, B, C}, {}, {}, {{4000, 8000, 12000}}, {{A, B, C}}, {{u""_s, u""_s, u""_s}}},
        {"a row merge", 2, 2, {3000, 5255}, {A, B, C}, {{0, 0, 1}}, {},
         {{8255}, {3000, 8255}}, {{A}, {B, C}}, {{u""_s}, {u""_s, u""_s}}},
        {"a column merge", 2, 2, {3000, 5255}, {A, B, C}, {}, {{0, 0, 1}},
         {{3000, 8255}, {3000, 8255}}, {{A, B}, {u"-"_s, C}},
         {{u"\\clvmgf "_s, u""_s}, {u"\\clvmrg "_s, u""_s}}},
    };
    for (const TableCase& c : cases) {
        CRTFDocument doc;
        doc.setUseString();
        CRTFTable table(&doc, c.rows, c.cols);
        table.columnWidths = c.widths;
        table.cellTexts = c.texts;
        for (const MergeInfo& m : c.rowMerges)
            table.mergeRow(m.index, m.first, m.last);
        for (const MergeInfo& m : c.colMerges)
            table.mergeCol(m.index, m.first, m.last);
        table.write();
        const Rows rows = ParseTable(Written(doc));
        ASSERT_EQ(rows.size(), c.edges.size()) << c.name;
        for (std::size_t r = 0; r < rows.size(); ++r) {
            ASSERT_EQ(rows[r].size(), c.edges[r].size()) << c.name << " row " << r;
            for (std::size_t k = 0; k < rows[r].size(); ++k) {
                const Cell& cell = rows[r][k];
                EXPECT_EQ(cell.rightEdge, c.edges[r][k]) << c.name << " " << r << "," << k;
                if (c.cellTexts[r][k] == u"-"_s)
                    EXPECT_TRUE(cell.paragraph.isEmpty()) << c.name << " " << r << "," << k;
                else
                    EXPECT_EQ(cell.text, c.cellTexts[r][k]) << c.name << " " << r << "," << k;
                EXPECT_EQ(cell.merge, c.merges[r][k]) << c.name << " " << r << "," << k;
            }
        }
        // The cells' paragraphs are in the table; the paragraph after it is not.
        EXPECT_FALSE(doc.paragraphFormat.inTable) << c.name;
        EXPECT_TRUE(Written(doc).contains(u"\n\\pard\\intbl\\ql"_s)) << c.name;
    }
}

TEST(RTFTableSolar, KindSevenHasOnlyATopRuleOnTheFirstRow)
{
    CRTFDocument doc;
    doc.setUseString();
    CRTFTableSolar table(&doc, 7);
    table.setSize(3, 2);
    table.cellTexts = {u"a"_s, u"b"_s, u"c"_s, u"d"_s, u"e"_s, u"f"_s};
    table.write();
    const Rows rows = ParseTable(Written(doc));
    ASSERT_EQ(rows.size(), 3u);
    for (std::size_t r = 0; r < rows.size(); ++r) {
        for (const Cell& cell : rows[r]) {
            EXPECT_EQ(cell.definition.contains(u"\\clbrdrt"_s), r == 0) << r;
            EXPECT_FALSE(cell.definition.contains(u"\\clbrdrb"_s) || cell.definition.contains(u"\\clbrdrl"_s)
                         || cell.definition.contains(u"\\clbrdrr"_s))
                << r;
        }
    }
}

TEST(RTFTableSolar, KindsSetBordersBoldAndAlignment)
{
    struct Expect
    {
        bool bold;
        bool centred;
    };
    struct Case
    {
        int kind;
        bool borders;
        int fontSize;
        // (0,0), (0,1), (1,0), (1,1)
        Expect cells[4];
    };
    const Case cases[] = {
        {4, true, 21, {{true, true}, {true, true}, {true, false}, {false, false}}},
        {5, true, 20, {{true, true}, {true, true}, {true, false}, {false, false}}},
        {6, true, 21, {{true, false}, {false, false}, {true, false}, {false, false}}},
        {8, true, 21, {{false, false}, {false, false}, {false, false}, {false, false}}},
        {2, false, 24, {{true, false}, {false, false}, {true, false}, {false, false}}},
        {3, false, 21, {{false, false}, {false, false}, {false, false}, {false, false}}},
    };
    for (const Case& c : cases) {
        CRTFDocument doc;
        doc.setUseString();
        doc.paragraphFormat.bold = true; // left over from a heading
        doc.paragraphFormat.alignment = 1;
        CRTFTableSolar table(&doc, c.kind);
        table.cellTexts = {u"a"_s, u"b"_s, u"c"_s, u"d"_s};
        table.write();
        const Rows rows = ParseTable(Written(doc));
        ASSERT_EQ(rows.size(), 2u) << c.kind;
        EXPECT_TRUE(Written(doc).contains(u"\\trqc"_s)) << c.kind;
        for (int i = 0; i < 4; ++i) {
            const Cell& cell = rows[i / 2][i % 2];
            EXPECT_EQ(cell.definition.contains(u"\\clbrdrl\\brdrs\\brdrw5"_s), c.borders) << c.kind << " " << i;
            EXPECT_EQ(cell.paragraph.contains(u"\\b\\caps0"_s), c.cells[i].bold) << c.kind << " " << i;
            EXPECT_EQ(cell.paragraph.contains(u"\\intbl\\qc"_s), c.cells[i].centred) << c.kind << " " << i;
            EXPECT_TRUE(cell.paragraph.contains(u"\\fs"_s + QString::number(c.fontSize) + u"\\"_s)) << c.kind << " " << i;
        }
    }
}

TEST(RTFTableSolar, CellRulesOfTheOptionalMembers)
{
    CRTFDocument doc;
    doc.setUseString();
    CRTFTableSolar table(&doc, 8);
    table.setSize(3, 2);
    table.centerRows = {1};
    table.boldRowFirst = 2;
    table.boldRowLast = 2;
    table.redCells = {{0, 1}};
    table.cellTexts = {u"a"_s, u"b"_s, u"c"_s, u"d"_s, u"e"_s, u"f"_s};
    table.write();
    const Rows rows = ParseTable(Written(doc));
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_TRUE(rows[0][1].paragraph.contains(u"\\cf1\\b\\caps0"_s));
    EXPECT_TRUE(rows[0][0].paragraph.contains(u"\\cf0\\b0"_s));
    EXPECT_TRUE(rows[1][0].paragraph.contains(u"\\intbl\\qc"_s));
    EXPECT_TRUE(rows[2][1].paragraph.contains(u"\\intbl\\ql"_s));
    EXPECT_TRUE(rows[2][1].paragraph.contains(u"\\cf0\\b\\caps0"_s));
}

} // namespace
