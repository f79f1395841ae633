#include "model/ContructGraph.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace {

using Quad = ContructGraph::Quadrilateral;

// Collects the squares a figure asks to invert.
class RecordingPainter : public TrackerPainter
{
public:
    void InvertRect(const QRect& rect) override { rects.push_back(rect); }
    std::vector<QRect> rects;
};

ContructGraph FigureOf(std::initializer_list<Quad> quads)
{
    ContructGraph graph;
    for (const Quad& q : quads)
        graph.AddQuadrilateral(q);
    return graph;
}

const Quad kRectangle{QPoint(0, 0), QPoint(100, 0), QPoint(100, 50), QPoint(0, 50)};
// Parallelogram with slanted edges (100,0)-(150,50) and (50,50)-(0,0).
const Quad kParallelogram{QPoint(0, 0), QPoint(100, 0), QPoint(150, 50), QPoint(50, 50)};
// Slim parallelogram whose slanted edges hold points for which Heron's
// formula in doubles takes the root of a negative number: (106,6), (4,4).
const Quad kSlim{QPoint(0, 0), QPoint(100, 0), QPoint(110, 10), QPoint(10, 10)};

struct HitCase
{
    const char* what;
    Quad quad;
    QPoint point;
    bool hit;
};

void PrintTo(const HitCase& c, std::ostream* os)
{
    *os << c.what;
}

class ContructGraphHitTest : public ::testing::TestWithParam<HitCase>
{
};

TEST_P(ContructGraphHitTest, SingleQuadrilateral)
{
    const HitCase& c = GetParam();
    ContructGraph graph = FigureOf({c.quad});
    EXPECT_EQ(graph.HitTest(c.point), c.hit) << c.what;
    EXPECT_EQ(graph.GetPositionIndex(), 1) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    ContructGraph, ContructGraphHitTest,
    ::testing::Values(
        HitCase{"inside", kRectangle, QPoint(50, 25), true},
        HitCase{"on the right edge", kRectangle, QPoint(100, 25), true},
        HitCase{"on a corner", kRectangle, QPoint(0, 0), true},
        // One pixel beyond the right edge: the four triangles exceed the
        // area by 1 x 50 = 50 square pixels, far over the tolerance of 5.
        HitCase{"one pixel right of the edge", kRectangle, QPoint(101, 25), false},
        HitCase{"far outside", kRectangle, QPoint(-40, 300), false},
        HitCase{"inside the parallelogram", kParallelogram, QPoint(75, 25), true},
        // Points on the slanted edges make a flat triangle.
        HitCase{"on a slanted edge, Heron undefined", kSlim, QPoint(106, 6), true},
        HitCase{"on the left slanted edge, Heron undefined", kSlim, QPoint(4, 4), true},
        HitCase{"on a slanted edge", kParallelogram, QPoint(120, 20), true},
        HitCase{"on the other slanted edge", kParallelogram, QPoint(25, 25), true},
        HitCase{"on the middle of a slanted edge", kParallelogram, QPoint(125, 25), true},
        // 5 pixels right of the slanted edge, inside the bounding box.
        HitCase{"right of a slanted edge", kParallelogram, QPoint(130, 25), false},
        HitCase{"left of a slanted edge", kParallelogram, QPoint(10, 40), false},
        // Flat figures hold no point, not even one on their outline.
        HitCase{"on a collinear quadrilateral",
                Quad{QPoint(0, 0), QPoint(10, 10), QPoint(20, 20), QPoint(30, 30)}, QPoint(15, 15), false},
        HitCase{"on the line beyond a collinear quadrilateral",
                Quad{QPoint(0, 0), QPoint(10, 10), QPoint(20, 20), QPoint(30, 30)}, QPoint(90, 90), false},
        HitCase{"anywhere near a single-point quadrilateral",
                Quad{QPoint(7, 7), QPoint(7, 7), QPoint(7, 7), QPoint(7, 7)}, QPoint(500, -20), false},
        HitCase{"far-apart corners stay exact",
                Quad{QPoint(-2000000, -2000000), QPoint(2000000, -2000000),
                     QPoint(2000000, 2000000), QPoint(-2000000, 2000000)},
                QPoint(2000000, 1999999), true}));

TEST(ContructGraph, FigureWithoutQuadrilateralsIsNeverHit)
{
    ContructGraph graph;
    graph.AddGratingPoint(QPoint(5, 5));
    EXPECT_FALSE(graph.HitTest(QPoint(5, 5)));
    EXPECT_EQ(graph.GetPositionIndex(), 0);
}

TEST(ContructGraph, HitTestNumbersTheQuadrilateralHit)
{
    const Quad second{QPoint(200, 0), QPoint(300, 0), QPoint(300, 80), QPoint(200, 80)};
    const Quad overlapping{QPoint(50, 0), QPoint(250, 0), QPoint(250, 50), QPoint(50, 50)};
    ContructGraph graph = FigureOf({kRectangle, second, overlapping});

    EXPECT_TRUE(graph.HitTest(QPoint(250, 70)));  // in the second only
    EXPECT_EQ(graph.GetPositionIndex(), 2);

    EXPECT_TRUE(graph.HitTest(QPoint(60, 10)));  // in the first and third: first wins
    EXPECT_EQ(graph.GetPositionIndex(), 1);

    EXPECT_TRUE(graph.HitTest(QPoint(150, 40)));  // in the third only
    EXPECT_EQ(graph.GetPositionIndex(), 3);

    EXPECT_FALSE(graph.HitTest(QPoint(150, 70)));  // between them
    EXPECT_EQ(graph.GetPositionIndex(), 3);
}

TEST(ContructGraph, FlatQuadrilateralDoesNotHideTheNextOne)
{
    const Quad flat{QPoint(3, 3), QPoint(3, 3), QPoint(3, 3), QPoint(3, 3)};
    ContructGraph graph = FigureOf({flat, kRectangle});
    EXPECT_TRUE(graph.HitTest(QPoint(50, 25)));
    EXPECT_EQ(graph.GetPositionIndex(), 2);
}

TEST(ContructGraph, PositionFollowsTheLastHitTest)
{
    // Corners deliberately not a rectangle: left from corner 1, top from
    // corner 2, right and bottom from corner 3.
    const Quad skewed{QPoint(200, 12), QPoint(260, 10), QPoint(270, 90), QPoint(195, 85)};
    ContructGraph graph = FigureOf({kRectangle, skewed});

    EXPECT_TRUE(graph.GetPositon().isNull());  // before any hit test

    ASSERT_TRUE(graph.HitTest(QPoint(50, 25)));
    const QRect first = graph.GetPositon();
    EXPECT_EQ(first.left(), 0);
    EXPECT_EQ(first.top(), 0);
    EXPECT_EQ(first.right(), 100);
    EXPECT_EQ(first.bottom(), 50);
    EXPECT_EQ(graph.GetPosition(), first);

    ASSERT_TRUE(graph.HitTest(QPoint(230, 50)));
    const QRect second = graph.GetPositon();
    EXPECT_EQ(second.left(), 200);
    EXPECT_EQ(second.top(), 10);
    EXPECT_EQ(second.right(), 270);
    EXPECT_EQ(second.bottom(), 90);
    EXPECT_EQ(graph.GetPosition(), second);

    // A miss leaves the index on the last quadrilateral.
    ASSERT_FALSE(graph.HitTest(QPoint(-5, -5)));
    EXPECT_EQ(graph.GetPositon(), second);
}

TEST(ContructGraph, PositionOfAStaleIndexIsNull)
{
    ContructGraph graph = FigureOf({kRectangle});
    graph.SetPositionIndex(4);  // e.g. read from a file for a smaller figure
    EXPECT_TRUE(graph.GetPositon().isNull());
    EXPECT_TRUE(graph.GetPosition().isNull());
}

TEST(ContructGraph, SelectedFigureInvertsASquareAroundEachGratingPoint)
{
    ContructGraph graph = FigureOf({kRectangle});
    graph.AddGratingPoint(QPoint(10, 20));
    graph.AddGratingPoint(QPoint(100, 50));

    RecordingPainter painter;
    graph.DrawTracker(&painter, TrackerSelected);
    ASSERT_EQ(painter.rects.size(), 2u);
    // 7 x 7 pixels with the top-left corner at (x - 3, y - 3).
    EXPECT_EQ(painter.rects[0], QRect(7, 17, 7, 7));
    EXPECT_EQ(painter.rects[0].right(), 13);
    EXPECT_EQ(painter.rects[0].bottom(), 23);
    EXPECT_EQ(painter.rects[1], QRect(97, 47, 7, 7));
}

TEST(ContructGraph, OnlyTheSelectedStateDrawsHandles)
{
    ContructGraph graph;
    graph.AddGratingPoint(QPoint(10, 20));
    graph.SetSelState(TrackerSelected);  // the figure's own state is not used

    RecordingPainter painter;
    graph.DrawTracker(&painter, TrackerNone);
    graph.DrawTracker(&painter, static_cast<TrackerState>(2));
    EXPECT_TRUE(painter.rects.empty());

    graph.DrawTracker(nullptr, TrackerSelected);  // no surface: nothing to do
}

TEST(ContructGraph, StartsEmptyAndUnselected)
{
    ContructGraph graph;
    EXPECT_TRUE(graph.GetQuadrilaterals().empty());
    EXPECT_TRUE(graph.GetGratingPoints().empty());
    EXPECT_EQ(graph.GetPositionIndex(), 0);
    EXPECT_EQ(graph.GetSelState(), TrackerNone);
}

TEST(ContructGraph, TextRectangleKeepsItsEdges)
{
    ContructGraph graph;
    QRect text;
    text.setCoords(10, 20, 110, 60);  // left, top, right, bottom
    graph.SetTextPoint(text);
    const QRect back = graph.GetTextPoint();
    EXPECT_EQ(back.left(), 10);
    EXPECT_EQ(back.top(), 20);
    EXPECT_EQ(back.right(), 110);
    EXPECT_EQ(back.bottom(), 60);
}

TEST(ContructGraph, CopyIsIndependent)
{
    ContructGraph source = FigureOf({kRectangle});
    source.AddGratingPoint(QPoint(1, 2));
    source.SetSelState(TrackerSelected);
    ASSERT_TRUE(source.HitTest(QPoint(50, 25)));

    ContructGraph copy = source;
    copy.AddQuadrilateral(kParallelogram);
    copy.ClearGratingPoints();
    copy.SetSelState(TrackerNone);

    EXPECT_EQ(source.GetQuadrilaterals().size(), 1u);
    EXPECT_EQ(source.GetGratingPoints().size(), 1u);
    EXPECT_EQ(source.GetSelState(), TrackerSelected);
    EXPECT_EQ(copy.GetPositionIndex(), 1);
    EXPECT_EQ(copy.GetQuadrilaterals().size(), 2u);
}

} // namespace
