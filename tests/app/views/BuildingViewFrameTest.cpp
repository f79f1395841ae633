#include "support/AppTestHarness.h"

#include "settings/DialogModelDynamicWatch.h"
#include "settings/DialogModelReadDxfFile.h"
#include "settings/DialogModelReadXMLFile.h"
#include "shell/CommandIds.h"
#include "shell/MainFrame.h"
#include "views/SolarViewBuilding.h"
#include "views/TesmoraView.h"

#include "model/SolarApplication.h"
#include "model/SolarModel.h"

#include <QDateEdit>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QOpenGLWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeEdit>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// A DXF drawing with a closed 10 m x 20 m outline on layer DxfPolyLine.
const QByteArray kRectangleDxf =
    "  0\r\nSECTION\r\n  2\r\nENTITIES\r\n  0\r\nLWPOLYLINE\r\n  8\r\nDxfPolyLine\r\n"
    "100\r\nAcDbPolyline\r\n 90\r\n4\r\n 70\r\n1\r\n 43\r\n0.0\r\n"
    " 10\r\n0.0\r\n 20\r\n0.0\r\n 10\r\n10000.0\r\n 20\r\n0.0\r\n"
    " 10\r\n10000.0\r\n 20\r\n20000.0\r\n 10\r\n0.0\r\n 20\r\n20000.0\r\n"
    "  0\r\nENDSEC\r\n  0\r\nEOF\r\n";

} // namespace

// The building view in the started program: tab 1 of the main view, the
// sun view and the two imports through the frame.
class BuildingViewFrameTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_program = std::make_unique<AppTest::ScriptedProgram>();
        QVERIFY(m_program->started());
        m_prompts = &m_program->prompts();
        m_frame = m_program->frame();
        m_view = qobject_cast<CSolarViewBuilding*>(m_frame->GetBuildingView());
        QVERIFY(m_view);
    }

    void cleanup()
    {
        m_program->CloseProgram();
        QVERIFY(m_prompts->failures().isEmpty());
        m_program.reset();
    }

    // Tab 1 holds the view; a window on a platform without OpenGL windows
    // shows the notice instead and still opens.
    void tabOneHoldsTheBuildingView()
    {
        CTesmoraView* main = m_frame->GetMainView();
        QCOMPARE(main->GetTabControl()->widget(1), static_cast<QWidget*>(m_view));
        QCOMPARE(main->GetTabControl()->tabText(1), u"建筑示意图"_s);
        QCOMPARE(m_view->GetGlWidget() != nullptr, CanCreateBuildingViewContext());
        QCOMPARE(m_view->GetNotice() != nullptr, !CanCreateBuildingViewContext());

        m_frame->resize(1100, 750);
        m_frame->ActivateFrameView(main, false);
        m_frame->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_frame));
        QVERIFY(m_frame->ExecuteCommand(CommandId::ViewBuildSouthEast));
        QCOMPARE(main->GetTabControl()->currentIndex(), 1);
        QTest::qWait(50);
        QVERIFY(m_frame->grab().save(AppTest::OutputFolder() + u"main-frame-building.png"_s));
        QCOMPARE(m_prompts->questions().size(), size_t(0));
        if (!m_view->GetGlWidget())
            return;
        QVERIFY(m_view->IsDrawingReady());

        // The window shows what the view draws: nothing of the window shines
        // through the shadows or the background.
        const QImage drawn = m_view->GetGlWidget()->grabFramebuffer();
        const QImage shown = m_frame->grab().toImage();
        const QPoint offset = m_view->GetGlWidget()->mapTo(m_frame, QPoint(0, 0));
        int same = 0;
        int compared = 0;
        for (int y = 0; y < drawn.height(); y += 3) {
            for (int x = 0; x < drawn.width(); x += 3) {
                ++compared;
                same += (drawn.pixel(x, y) & 0xFFFFFF) == (shown.pixel(offset + QPoint(x, y)) & 0xFFFFFF);
            }
        }
        QVERIFY2(same > compared * 99 / 100, qPrintable(u"%1 of %2"_s.arg(same).arg(compared)));
    }

    // "动态观察" opens one modeless dialog, kept for the next time, that
    // lights this view.
    void sunViewDialogLightsTheView()
    {
        QVERIFY(m_frame->ExecuteCommand(CommandId::ModelDynamicWatch));
        auto* dialog = qobject_cast<CDialogModelDynamicWatch*>(m_frame->GetDialogModelDynamicWatch());
        QVERIFY(dialog);
        QVERIFY(dialog->isVisible());
        QVERIFY(!dialog->isModal());
        dialog->GetDatePicker()->setDate(QDate(1999, 6, 21));
        dialog->GetTimePicker()->setTime(QTime(12, 0));
        m_view->SetSunLight(-1.0, 0.0);
        dialog->GetViewButton()->click();
        QVERIFY(m_view->GetDraw()->GetLightPos().z > 0.9);
        dialog->GetExitButton()->click();
        QVERIFY(!dialog->isVisible());
        QVERIFY(m_frame->ExecuteCommand(CommandId::ModelDynamicWatch));
        QCOMPARE(m_frame->GetDialogModelDynamicWatch(), static_cast<QDialog*>(dialog));
        QVERIFY(dialog->isVisible());
        QCOMPARE(dialog->GetDatePicker()->date(), QDate(1999, 6, 21));
        dialog->GetAnimateButton()->click();
        QVERIFY(m_view->IsSunAnimating());
    }

    void gbXmlImportReplacesTheDesignBuilding()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"roof.xml"_s);
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("<gbXML xmlns=\"http://www.gbxml.org/schema\"><Campus><Surface surfaceType=\"Roof\">"
                       "<RectangularGeometry><Tilt>0</Tilt></RectangularGeometry><PlanarGeometry><PolyLoop>"
                       "<CartesianPoint><Coordinate>0</Coordinate><Coordinate>0</Coordinate><Coordinate>9</Coordinate></CartesianPoint>"
                       "<CartesianPoint><Coordinate>12</Coordinate><Coordinate>0</Coordinate><Coordinate>9</Coordinate></CartesianPoint>"
                       "<CartesianPoint><Coordinate>12</Coordinate><Coordinate>6</Coordinate><Coordinate>9</Coordinate></CartesianPoint>"
                       "</PolyLoop></PlanarGeometry></Surface></Campus></gbXML>");
        }
        m_prompts->AnswerDialog([path](QDialog& d) {
            auto* dialog = qobject_cast<CDialogModelReadXMLFile*>(&d);
            QVERIFY(dialog);
            dialog->GetPathEdit()->setText(path);
            dialog->GetReadButton()->click();
            QVERIFY(dialog->isVisible());
            dialog->reject();
        });
        QVERIFY(m_frame->ExecuteCommand(CommandId::ModelReadGbXml));
        const CSolarBuilding* design = GetSolarApplication()->GetModel()->GetDesignBuild();
        QVERIFY(design->m_Walls.empty());
        QCOMPARE(design->m_Roofs.size(), size_t(1));
    }

    void dxfImportAddsAShelterAndShowsTheBuildingTab()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"outline.dxf"_s);
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(kRectangleDxf);
        }
        m_prompts->AnswerDialog([this, path](QDialog& d) {
            auto* dialog = qobject_cast<CDialogModelReadDxfFile*>(&d);
            QVERIFY(dialog);
            dialog->GetPathEdit()->setText(path);
            m_prompts->AnswerMessage(MessageResult::Ok); // "Dxf文件转换成功！"
            dialog->GetExtractButton()->click();
            dialog->GetGrid()->item(0, 1)->setText(u"45"_s);
            dialog->GetImportButton()->click();
        });
        CModelSizeBefore before;
        QVERIFY(m_frame->ExecuteCommand(CommandId::ModelReadDxf));
        const std::list<CSolarBuilding>& shelters = GetSolarApplication()->GetModel()->GetShelterBuilds();
        QCOMPARE(shelters.size(), before.shelters + 1);
        SPolygon footprint;
        double height = 0;
        shelters.back().GetShelterInfo(footprint, height);
        QCOMPARE(height, 45000.0);
        QCOMPARE(m_frame->GetMainView()->GetTabControl()->currentIndex(), 1);
    }

private:
    struct CModelSizeBefore
    {
        size_t shelters = GetSolarApplication()->GetModel()->GetShelterBuilds().size();
    };

    std::unique_ptr<AppTest::ScriptedProgram> m_program;
    AppTest::ScriptedPrompts* m_prompts = nullptr; // the program's
    CMainFrame* m_frame = nullptr;
    CSolarViewBuilding* m_view = nullptr;
};

TESMORA_APP_TEST(BuildingViewFrameTest);

#include "BuildingViewFrameTest.moc"
