#include "support/AppTestHarness.h"

#include "ImportTestUtil.h"

#include "settings/DialogModelReadDxfFile.h"
#include "settings/DxfOutlineReader.h"

#include "model/SolarApplication.h"
#include "model/SolarModel.h"

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// A DXF drawing with one LWPOLYLINE: its layer, its vertex count (group 90)
// and the vertices written. Lines end with CRLF, as drawing programs write.
QByteArray Dxf(const QByteArray& layer, int count, const QList<QPointF>& vertices,
               const QByteArray& before = QByteArray())
{
    QByteArray text = "  0\nSECTION\n  2\nHEADER\n  9\n$INSUNITS\n 70\n4\n  0\nENDSEC\n"
                      "  0\nSECTION\n  2\nENTITIES\n" + before;
    text += "  0\nLWPOLYLINE\n  5\n2F\n100\nAcDbEntity\n  8\n" + layer
        + "\n100\nAcDbPolyline\n 90\n" + QByteArray::number(count) + "\n 70\n1\n 43\n0.0\n";
    for (const QPointF& v : vertices)
        text += " 10\n" + QByteArray::number(v.x(), 'f', 1) + "\n 20\n"
            + QByteArray::number(v.y(), 'f', 1) + "\n";
    text += "  0\nLINE\n  8\n0\n 10\n0\n 20\n0\n 11\n1\n 21\n1\n  0\nENDSEC\n  0\nEOF\n";
    text.replace("\n", "\r\n");
    return text;
}

const QList<QPointF> kRectangle = {{0, 0}, {10000, 0}, {10000, 20000}, {0, 20000}};
const QList<QPointF> kLShape = {{0, 0}, {20000, 0}, {20000, 10000},
                                {10000, 10000}, {10000, 20000}, {0, 20000}};

CSolarModel* Model()
{
    return GetSolarApplication()->GetModel();
}

} // namespace

// The DXF outline import: the reader, and the dialog driven as a user would.
class DxfImportTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        AppTest::UseProgramFolder();
        Model()->ClearShelterBuilds();
    }

    void readsTheFirstPolylineOnItsLayer_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("corners");
        QTest::addColumn<double>("area");
        const int read = int(DxfOutlineResult::Read);
        const int none = int(DxfOutlineResult::NoOutline);
        QTest::newRow("10 m x 20 m") << Dxf("DxfPolyLine", 4, kRectangle) << read << 4 << 2e8;
        QTest::newRow("L shape") << Dxf("DxfPolyLine", 6, kLShape) << read << 6 << 3e8;
        QTest::newRow("after one on another layer")
            << Dxf("DxfPolyLine", 4, kRectangle,
                   "  0\nLWPOLYLINE\n  8\nWalls\n 90\n3\n 10\n0\n 20\n0\n 10\n5\n 20\n0\n 10\n5\n 20\n5\n")
            << read << 4 << 2e8;
        QTest::newRow("another layer") << Dxf("Walls", 4, kRectangle) << none << 0 << 0.0;
        QTest::newRow("layer in other case") << Dxf("dxfpolyline", 4, kRectangle) << none << 0 << 0.0;
        QTest::newRow("truncated vertex list")
            << Dxf("DxfPolyLine", 4, kRectangle.mid(0, 3)) << none << 0 << 0.0;
        QTest::newRow("two vertices") << Dxf("DxfPolyLine", 2, kRectangle.mid(0, 2)) << none << 0 << 0.0;
        QTest::newRow("count beyond the file")
            << Dxf("DxfPolyLine", 2000000000, kRectangle) << none << 0 << 0.0;
        QTest::newRow("not a drawing") << QByteArray("<html>hello</html>\r\n") << none << 0 << 0.0;
        QTest::newRow("empty") << QByteArray() << none << 0 << 0.0;
    }
    void readsTheFirstPolylineOnItsLayer()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, result);
        QFETCH(int, corners);
        QFETCH(double, area);
        SPolygon outline;
        outline.points.push_back(SPoint(1, 2, 3)); // replaced
        QCOMPARE(int(ReadDxfPolylineOutlineFromBytes(bytes, outline)), result);
        QCOMPARE(int(outline.points.size()), corners);
        QCOMPARE(outline.GetArea(), area);
        for (const SPoint& p : outline.points)
            QCOMPARE(p.z, 0.0);
    }

    void fileThatCannotBeOpened()
    {
        QTemporaryDir dir;
        SPolygon outline;
        QCOMPARE(ReadDxfPolylineOutline(dir.filePath(u"无.dxf"_s), outline),
                 DxfOutlineResult::CannotOpen);
        QCOMPARE(ReadDxfPolylineOutline(QString(), outline), DxfOutlineResult::CannotOpen);
        QCOMPARE(ReadDxfPolylineOutline(dir.path(), outline), DxfOutlineResult::CannotOpen);
    }

    void heightsMustBeNumbersAboveZero()
    {
        std::vector<double> heights{1.0};
        QCOMPARE(CheckShelterHeights({u"30"_s, u"12.5"_s, u"0,5"_s}, heights), -1);
        QCOMPARE(heights, (std::vector<double>{30000, 12500, 500}));
        for (const QString& bad : {u"0"_s, u"-3"_s, u"abc"_s, QString(), u"30m"_s}) {
            heights = {1.0};
            QCOMPARE(CheckShelterHeights({u"30"_s, bad}, heights), 1);
            QCOMPARE(heights, std::vector<double>{1.0});
        }
        QCOMPARE(ShelterHeightMessage(1), u"第2行的高度(m)必须是大于0的数字！"_s);
    }

    // Typed path, extraction, the grid, the import: one shelter of 30 m.
    void importsTheOutlineAsAShelterBuilding()
    {
        QTemporaryDir dir;
        const QString path = WriteFixture(dir, u"outline 10x20.dxf"_s, Dxf("DxfPolyLine", 4, kRectangle));
        QVERIFY(AppTest::LoadSimulatedDefaultProject());
        AppTest::MessageCapture messages;
        CDialogModelReadDxfFile dialog;
        QCOMPARE(dialog.windowTitle(), u"读取dxf文件"_s);
        dialog.show();
        QTest::keyClicks(dialog.GetPathEdit(), path);
        QTest::mouseClick(dialog.GetExtractButton(), Qt::LeftButton);
        QCOMPARE(messages.texts(), QStringList{u"Dxf文件转换成功！"_s});

        QTableWidget* grid = dialog.GetGrid();
        QCOMPARE(grid->columnCount(), 3);
        QCOMPARE(grid->horizontalHeaderItem(0)->text(), u"序号"_s);
        QCOMPARE(grid->horizontalHeaderItem(1)->text(), u"高度(m)"_s);
        QCOMPARE(grid->horizontalHeaderItem(2)->text(), u"面积(㎡)"_s);
        QCOMPARE(grid->rowCount(), 1);
        QCOMPARE(grid->item(0, 0)->text(), u"1"_s);
        QCOMPARE(grid->item(0, 1)->text(), u"30"_s);
        QCOMPARE(grid->item(0, 2)->text(), u"200"_s);
        QVERIFY(!(grid->item(0, 0)->flags() & Qt::ItemIsEditable));
        QVERIFY(grid->item(0, 1)->flags() & Qt::ItemIsEditable);
        QVERIFY(!(grid->item(0, 2)->flags() & Qt::ItemIsEditable));

        QVERIFY(dialog.grab().save(AppTest::OutputFolder() + u"dxf-import.png"_s));

        // A second extraction replaces the row, so row 1 stays outline 1.
        QTest::mouseClick(dialog.GetExtractButton(), Qt::LeftButton);
        QCOMPARE(grid->rowCount(), 1);

        QTest::mouseClick(dialog.GetImportButton(), Qt::LeftButton);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(Model()->GetShelterBuilds().size(), size_t(1));
        SPolygon footprint;
        double height = 0;
        Model()->GetShelterBuilds().front().GetShelterInfo(footprint, height);
        QCOMPARE(height, 30000.0);
        QCOMPARE(footprint.GetArea(), 2e8);
        QCOMPARE(Model()->GetShelterBuilds().front().GetType(), CSolarBuilding::BuildShelter);
        QVERIFY(!ResultsCurrent());
    }

    void editedHeightIsTaken()
    {
        QTemporaryDir dir;
        const QString path = WriteFixture(dir, u"L形 轮廓.dxf"_s, Dxf("DxfPolyLine", 6, kLShape));
        AppTest::MessageCapture messages;
        CDialogModelReadDxfFile dialog;
        dialog.show();
        dialog.GetPathEdit()->setText(path);
        dialog.GetExtractButton()->click();
        QCOMPARE(dialog.GetGrid()->item(0, 2)->text(), u"300"_s);
        dialog.GetGrid()->item(0, 1)->setText(u"12.5"_s);
        dialog.GetImportButton()->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        SPolygon footprint;
        double height = 0;
        Model()->GetShelterBuilds().front().GetShelterInfo(footprint, height);
        QCOMPARE(height, 12500.0);
    }

    void badHeightAddsNothing()
    {
        QTemporaryDir dir;
        const QString path = WriteFixture(dir, u"r.dxf"_s, Dxf("DxfPolyLine", 4, kRectangle));
        QVERIFY(AppTest::LoadSimulatedDefaultProject());
        AppTest::MessageCapture messages;
        CDialogModelReadDxfFile dialog;
        dialog.show();
        dialog.GetPathEdit()->setText(path);
        dialog.GetExtractButton()->click();
        messages.clear();
        for (const QString& bad : {u"0"_s, u"abc"_s, u"-1"_s}) {
            dialog.GetGrid()->item(0, 1)->setText(bad);
            dialog.GetImportButton()->click();
            QCOMPARE(messages.texts(), QStringList{u"第1行的高度(m)必须是大于0的数字！"_s});
            messages.clear();
            QVERIFY(dialog.isVisible());
            QCOMPARE(dialog.GetGrid()->currentRow(), 0);
            QCOMPARE(dialog.GetGrid()->currentColumn(), 1);
        }
        QVERIFY(Model()->GetShelterBuilds().empty());
        QVERIFY(ResultsCurrent());
    }

    void badFilesAreToldAndLeaveNothingToImport_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("exists");
        QTest::addColumn<QString>("message");
        const QString none = u"dxf文件中没有找到图层DxfPolyLine上的多段线轮廓！"_s;
        QTest::newRow("missing") << QByteArray() << false << u"文件打开出错！"_s;
        QTest::newRow("another layer") << Dxf("0", 4, kRectangle) << true << none;
        QTest::newRow("truncated") << Dxf("DxfPolyLine", 4, kRectangle.mid(0, 3)) << true << none;
    }
    void badFilesAreToldAndLeaveNothingToImport()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, exists);
        QFETCH(QString, message);
        QTemporaryDir dir;
        const QString good = WriteFixture(dir, u"good.dxf"_s, Dxf("DxfPolyLine", 4, kRectangle));
        const QString path =
            exists ? WriteFixture(dir, u"bad.dxf"_s, bytes) : dir.filePath(u"missing.dxf"_s);
        AppTest::MessageCapture messages;
        CDialogModelReadDxfFile dialog;
        dialog.show();
        // A good extraction first: the bad one must not leave its row behind.
        dialog.GetPathEdit()->setText(good);
        dialog.GetExtractButton()->click();
        messages.clear();
        dialog.GetPathEdit()->setText(path);
        dialog.GetExtractButton()->click();
        QCOMPARE(messages.texts(), QStringList{message});
        QCOMPARE(dialog.GetGrid()->rowCount(), 0);
        dialog.GetImportButton()->click();
        QVERIFY(dialog.isVisible());
        QVERIFY(Model()->GetShelterBuilds().empty());
    }

    void browseFillsThePathAndCancelAddsNothing()
    {
        QTemporaryDir dir;
        const QString path = WriteFixture(dir, u"chosen.dxf"_s, Dxf("DxfPolyLine", 4, kRectangle));
        AppTest::ScriptedPrompts prompts;
        prompts.AnswerOpenFile(path).AnswerOpenFile(QString());
        CDialogModelReadDxfFile dialog;
        dialog.show();
        dialog.GetBrowseButton()->click();
        QCOMPARE(dialog.GetPathEdit()->text(), path);
        QCOMPARE(prompts.questions().at(0).request.filter, u"dxf Files (*.dxf)"_s);
        QCOMPARE(prompts.questions().at(0).request.defaultSuffix, u"dxf"_s);
        // A cancelled chooser keeps the path.
        dialog.GetBrowseButton()->click();
        QCOMPARE(dialog.GetPathEdit()->text(), path);

        prompts.AnswerMessage(MessageResult::Ok);
        dialog.GetExtractButton()->click();
        QCOMPARE(dialog.GetGrid()->rowCount(), 1);
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QVERIFY(Model()->GetShelterBuilds().empty());
        QVERIFY(prompts.failures().isEmpty());
    }
};

TESMORA_APP_TEST(DxfImportTest);

#include "DxfImportTest.moc"
