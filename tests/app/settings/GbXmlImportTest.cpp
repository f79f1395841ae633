#include "support/AppTestHarness.h"

#include "ImportTestUtil.h"

#include "settings/DialogModelReadXMLFile.h"

#include "model/SolarApplication.h"
#include "model/SolarModel.h"

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// One flat roof of 12 m x 6 m at 9 m.
const QByteArray kGbRoof =
    "<gbXML xmlns=\"http://www.gbxml.org/schema\"><Campus>\n"
    "  <Surface surfaceType=\"Roof\"><RectangularGeometry><Tilt>0</Tilt></RectangularGeometry>\n"
    "    <PlanarGeometry><PolyLoop>\n"
    "      <CartesianPoint><Coordinate>0</Coordinate><Coordinate>0</Coordinate><Coordinate>9</Coordinate></CartesianPoint>\n"
    "      <CartesianPoint><Coordinate>12</Coordinate><Coordinate>0</Coordinate><Coordinate>9</Coordinate></CartesianPoint>\n"
    "      <CartesianPoint><Coordinate>12</Coordinate><Coordinate>6</Coordinate><Coordinate>9</Coordinate></CartesianPoint>\n"
    "      <CartesianPoint><Coordinate>0</Coordinate><Coordinate>6</Coordinate><Coordinate>9</Coordinate></CartesianPoint>\n"
    "    </PolyLoop></PlanarGeometry>\n"
    "  </Surface>\n"
    "</Campus></gbXML>\n";

CSolarBuilding* Design()
{
    return GetSolarApplication()->GetModel()->GetDesignBuild();
}

} // namespace

// The gbXML import dialog: a read replaces the design building and the
// dialog stays for the next; a bad file keeps the building.
class GbXmlImportTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        AppTest::UseProgramFolder();
        Design()->Clear();
        LoadDefaultSolarModel();
    }

    void readReplacesTheDesignBuildingAndStaysOpen()
    {
        QTemporaryDir dir;
        const QString path = WriteFixture(dir, u"roof one.xml"_s, kGbRoof);
        QVERIFY(AppTest::LoadSimulatedDefaultProject());
        AppTest::MessageCapture messages;
        CDialogModelReadXMLFile dialog;
        QCOMPARE(dialog.windowTitle(), u"读取XML文件"_s);
        QSignalSpy changed(&dialog, &CDialogModelReadXMLFile::ModelChanged);
        dialog.show();
        QTest::keyClicks(dialog.GetPathEdit(), path);
        QTest::mouseClick(dialog.GetReadButton(), Qt::LeftButton);
        QCOMPARE(messages.texts(), QStringList());
        QCOMPARE(changed.count(), 1);
        QVERIFY(dialog.grab().save(AppTest::OutputFolder() + u"gbxml-import.png"_s));
        QVERIFY(Design()->m_Walls.empty());
        QCOMPARE(Design()->m_Roofs.size(), size_t(1));
        QVERIFY(dialog.isVisible());
        QVERIFY(!ResultsCurrent());

        // A second file in a row, its name in Chinese.
        Design()->Clear();
        LoadDefaultSolarModel();
        dialog.GetPathEdit()->setText(WriteFixture(dir, u"屋顶 二.xml"_s, kGbRoof));
        dialog.GetReadButton()->click();
        QCOMPARE(messages.texts(), QStringList());
        QCOMPARE(changed.count(), 2);
        QCOMPARE(Design()->m_Roofs.size(), size_t(1));
    }

    void badFileIsToldAndKeepsTheBuilding_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("exists");
        QTest::newRow("missing") << QByteArray() << false;
        QTest::newRow("not XML") << QByteArray("<gbXML><Campus>") << true;
        QTest::newRow("not gbXML") << QByteArray("<Model><Walls/></Model>") << true;
    }
    void badFileIsToldAndKeepsTheBuilding()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, exists);
        QTemporaryDir dir;
        const QString path = exists ? WriteFixture(dir, u"bad.xml"_s, bytes) : dir.filePath(u"none.xml"_s);
        QVERIFY(AppTest::LoadSimulatedDefaultProject());
        const size_t walls = Design()->m_Walls.size();
        AppTest::MessageCapture messages;
        CDialogModelReadXMLFile dialog;
        QSignalSpy changed(&dialog, &CDialogModelReadXMLFile::ModelChanged);
        dialog.show();
        dialog.GetPathEdit()->setText(path);
        dialog.GetReadButton()->click();
        QVERIFY(!messages.texts().isEmpty());
        QCOMPARE(messages.texts().last(), u"读取建筑模型失败: "_s + path);
        QCOMPARE(changed.count(), 0);
        QCOMPARE(Design()->m_Walls.size(), walls);
        QVERIFY(dialog.isVisible());
        QVERIFY(ResultsCurrent());
    }

    void browseFillsThePathAndExitCloses()
    {
        AppTest::ScriptedPrompts prompts;
        prompts.AnswerOpenFile(u"/data/楼.xml"_s);
        CDialogModelReadXMLFile dialog;
        dialog.show();
        dialog.GetBrowseButton()->click();
        QCOMPARE(dialog.GetPathEdit()->text(), u"/data/楼.xml"_s);
        QCOMPARE(prompts.questions().at(0).request.filter, u"xml Files (*.xml)"_s);
        QCOMPARE(prompts.questions().at(0).request.defaultSuffix, u"xml"_s);
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QVERIFY(prompts.failures().isEmpty());
    }
};

TESMORA_APP_TEST(GbXmlImportTest);

#include "GbXmlImportTest.moc"
