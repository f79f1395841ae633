#include "support/AppTestHarness.h"

#include "analysis/SimulateRunner.h"

#include "design/SolarSchemeControl.h"
#include "model/SolarApplication.h"
#include "model/SolarConstructUsrDemand.h"
#include "shell/ChildFrame.h"
#include "shell/MainFrame.h"
#include "shell/XTPExplorerPane.h"
#include "views/SolarViewSystem.h"
#include "views/TesmoraView.h"

#include <QApplication>
#include <QDialog>
#include <QFileInfo>
#include <QMenu>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolTip>

using namespace Qt::StringLiterals;

namespace {

CSolarSystem* System()
{
    return GetSolarApplication()->GetSolarSystem();
}

CSolarConstruct* Named(const QString& name)
{
    return CMainFrame::FindConstructByName(name);
}

// A point that hits construct first: the centre of one of its quadrilaterals.
QPoint PointOn(CSolarConstruct* construct)
{
    for (const ContructGraph::Quadrilateral& q : construct->GetContructGraph()->GetQuadrilaterals()) {
        const QPoint centre((q[0].x() + q[2].x()) / 2, (q[0].y() + q[2].y()) / 2);
        if (CSolarViewSystem::HitTestConstruct(centre) == construct)
            return centre;
    }
    return QPoint(-1, -1);
}

const QPoint kBlank(660, 30);
const QPoint kCollector(150, 80);

QStringList MenuTexts(const QMenu* menu)
{
    QStringList texts;
    for (QAction* action : menu->actions())
        texts << (action->isSeparator() ? u"-"_s : action->text());
    return texts;
}

bool InsideAnyLabel(QPoint point)
{
    for (CSolarConstruct* construct : *System()->GetContructList()) {
        if (construct->GetContructGraph()->GetTextPoint().adjusted(-2, -2, 2, 30).contains(point))
            return true;
    }
    return false;
}

int DarkPixels(const QImage& image, const QRect& rect)
{
    int dark = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) {
            if (image.rect().contains(x, y) && qGray(image.pixel(x, y)) < 128)
                ++dark;
        }
    }
    return dark;
}

// Keeps leave events from a widget: the pointer stays on it while a menu
// is up, as on a real display.
class KeepPointerInside : public QObject
{
public:
    explicit KeepPointerInside(QWidget* widget) { widget->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override { return event->type() == QEvent::Leave; }
};

} // namespace

// The system schematic: its drawing, selection with the task panel, the
// double-click and context menu actions, tips and the exported picture.
class SchematicViewTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // The screens a figure opens are rejected as they come up.
        m_program = std::make_unique<AppTest::ScriptedProgram>(true);
        QVERIFY(m_program->started());
        m_prompts = &m_program->prompts();
        m_frame = m_program->frame();
        m_frame->ActivateFrameView(m_frame->GetMainView(), false);
        m_view = m_frame->GetSystemView();
        QVERIFY(m_view);
    }

    void cleanup()
    {
        m_program.reset();
    }

    // The picture at its own size at the top left on white; labels and the
    // system name drawn on it.
    void drawsThePictureWithLabelsAndName()
    {
        const QImage picture = m_view->GetSchemePicture();
        QCOMPARE(picture.size(), QSize(700, 400));
        const QImage image = m_view->RenderSchematic(QSize(950, 620));
        int same = 0;
        int compared = 0;
        for (int y = 0; y < 400; y += 3) {
            for (int x = 0; x < 700; x += 3) {
                if (InsideAnyLabel(QPoint(x, y)))
                    continue;
                ++compared;
                same += image.pixel(x, y) == picture.pixel(x, y) ? 1 : 0;
            }
        }
        QCOMPARE(same, compared);
        QCOMPARE(image.pixel(800, 100), qRgb(255, 255, 255));
        QCOMPARE(image.pixel(940, 610), qRgb(255, 255, 255));

        // Every label shows in its box.
        for (CSolarConstruct* construct : *System()->GetContructList()) {
            if (construct->GetWrittingText().isEmpty())
                continue;
            const QRect box = construct->GetContructGraph()->GetTextPoint();
            QVERIFY2(DarkPixels(image, box.adjusted(0, 0, 0, 14)) > 5,
                     qPrintable(construct->GetContructName()));
        }
        // The name of the system in its band below the picture, 24 px high.
        const QRect band = CSolarViewSystem::SystemNameRect();
        QCOMPARE(band, QRect(100, 400, 800, 180));
        QVERIFY(DarkPixels(image, QRect(100, 400, 800, 30)) > 50);
        QCOMPARE(QFontInfo(CSolarViewSystem::NameFont()).pixelSize(), 24);
        QCOMPARE(QFontInfo(CSolarViewSystem::LabelFont()).pixelSize(), 12);
    }

    // A long label wraps inside its box's width and runs on below it.
    void longLabelsWrapAndAreNotClipped()
    {
        CSolarConstruct* users = Named(u"用户"_s);
        QVERIFY(users);
        const QRect box = users->GetContructGraph()->GetTextPoint();
        users->SetDialogText(u"用户用水点一二三四五六七八九十甲乙丙丁"_s);
        const QImage image = m_view->RenderSchematic(QSize(900, 600));
        QVERIFY(DarkPixels(image, QRect(box.left(), box.bottom() + 1, box.width(), 30)) > 10);
        QCOMPARE(DarkPixels(image, QRect(box.right() + 3, box.top(), 1, 40)), 0);
    }

    void withoutComponentsTheViewIsWhite()
    {
        System()->ClearAllConstruct();
        m_frame->RebuildTaskPanel();
        const QImage image = m_view->RenderSchematic(QSize(800, 600));
        QImage white(image.size(), image.format());
        white.fill(Qt::white);
        QCOMPARE(image, white);
    }

    // A control without a set-point block has no name to draw.
    void controlWithoutParametersDrawsNoName()
    {
        System()->GetSchemeContext()->SystemControl.SetType(CSolarSystemControl::TypeNone);
        QVERIFY(!System()->GetSchemeContext()->SystemControl.GetParam());
        const QImage image = m_view->RenderSchematic(QSize(900, 600));
        QCOMPARE(DarkPixels(image, QRect(100, 400, 800, 180)), 0);
    }

    // A missing picture leaves white under the handles and labels.
    void missingPictureStillDrawsLabels()
    {
        System()->GetSchemeContext()->SystemPicture = u"\\images\\system\\没有.bmp"_s;
        QVERIFY(m_view->GetSchemePicture().isNull());
        const QImage image = m_view->RenderSchematic(QSize(900, 600));
        QCOMPARE(image.pixel(kCollector), qRgb(255, 255, 255));
        QVERIFY(DarkPixels(image, Named(u"集热器"_s)->GetContructGraph()->GetTextPoint()) > 5);
    }

    // A click selects the component here (handles) and in the task panel; a
    // blank click drops the handles.
    void clickSelectsHereAndInThePanel()
    {
        CSolarConstruct* collector = Named(u"集热器"_s);
        QCOMPARE(CSolarViewSystem::HitTestConstruct(kCollector), collector);
        QTest::mouseClick(m_view, Qt::LeftButton, {}, kCollector);
        ContructGraph* graph = collector->GetContructGraph();
        QCOMPARE(m_view->GetSelectedFigure(), graph);
        QCOMPARE(graph->GetSelState(), TrackerSelected);
        CTaskPanel* panel = m_frame->GetComponentsPane()->GetTaskPanel();
        QCOMPARE(static_cast<CTaskPanelItem*>(panel->currentItem())->GetCaption(), u"集热器"_s);

        // Handles invert the picture at the figure's grating points.
        const QImage picture = m_view->GetSchemePicture();
        const QImage image = m_view->RenderSchematic(QSize(900, 600));
        const QPoint corner = graph->GetGratingPoints().front();
        QCOMPARE(image.pixel(corner) & 0xFFFFFF, ~picture.pixel(corner) & 0xFFFFFF);

        CSolarConstruct* pipe = Named(u"集热管2"_s);
        QTest::mouseClick(m_view, Qt::LeftButton, {}, PointOn(pipe));
        QCOMPARE(graph->GetSelState(), TrackerNone);
        QCOMPARE(m_view->GetSelectedFigure(), pipe->GetContructGraph());
        QCOMPARE(static_cast<CTaskPanelItem*>(panel->currentItem())->GetCaption(), u"集热管2"_s);

        QTest::mouseClick(m_view, Qt::LeftButton, {}, kBlank);
        QCOMPARE(pipe->GetContructGraph()->GetSelState(), TrackerNone);
        QCOMPARE(m_view->GetSelectedFigure(), pipe->GetContructGraph());
        QCOMPARE(m_view->RenderSchematic(QSize(900, 600)).pixel(corner), picture.pixel(corner));
    }

    // The double-click opens by kind; penstock and heat exchanger nothing.
    void doubleClickOpensByKind_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("screen");
        QTest::addColumn<bool>("forTheComponent");
        QTest::newRow("collector") << u"集热器"_s << u"CDialogCollectorSetting"_s << false;
        QTest::newRow("tank") << u"集热水箱"_s << u"CDialogWaterTankSetting"_s << true;
        QTest::newRow("pipe") << u"供热管1"_s << u"CDialogWaterPipeSetting"_s << true;
        QTest::newRow("pump") << u"供热泵"_s << u"CDialogWaterPumpSetting"_s << true;
        QTest::newRow("users") << u"用户"_s << u"CDialogSetUsingWaterParam"_s << false;
        QTest::newRow("heater") << u"电辅助加热"_s << u"CDialogAssistHeatPowerSetting"_s << true;
        QTest::newRow("penstock") << u"补水阀"_s << QString() << false;
    }

    void doubleClickOpensByKind()
    {
        QFETCH(QString, name);
        QFETCH(QString, screen);
        QFETCH(bool, forTheComponent);
        CSolarConstruct* construct = Named(name);
        QVERIFY(construct);
        const QPoint point = PointOn(construct);
        QVERIFY(point.x() >= 0);
        QTest::mouseDClick(m_view, Qt::LeftButton, {}, point);
        const std::vector<FrameScreenRequest>& requests = m_frame->GetScreenRequests();
        if (screen.isEmpty()) {
            QVERIFY(requests.empty());
            return;
        }
        QCOMPARE(requests.size(), size_t(1));
        QCOMPARE(requests.front().screen, screen);
        QCOMPARE(requests.front().construct, forTheComponent ? construct : nullptr);
    }

    void contextMenuByWhatIsUnderTheCursor()
    {
        std::unique_ptr<QMenu> menu = m_view->CreateContextMenu(kCollector);
        QCOMPARE(MenuTexts(menu.get()), QStringList{u"编辑"_s});
        menu = m_view->CreateContextMenu(PointOn(Named(u"集热管3"_s)));
        QCOMPARE(MenuTexts(menu.get()), QStringList({u"编辑"_s, u"长度"_s}));
        menu = m_view->CreateContextMenu(kBlank);
        QCOMPARE(MenuTexts(menu.get()),
                 QStringList({u"经济分析参数"_s, u"控制参数"_s, u"-"_s, u"经济分析"_s, u"动态分析"_s}));
        QVERIFY(!m_view->CreateContextMenu(PointOn(Named(u"补水阀"_s))));
    }

    void contextCommands_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<QString>("at");
        QTest::addColumn<QString>("screen");
        QTest::newRow("编辑 component") << 32823 << u"集热水箱"_s << u"CDialogWaterTankSetting"_s;
        QTest::newRow("编辑 pipe") << 32844 << u"集热管3"_s << u"CDialogWaterPipeSetting"_s;
        QTest::newRow("长度") << 32845 << u"集热管3"_s << u"CDialogPipeLengthSetting"_s;
        QTest::newRow("经济分析参数") << 32846 << QString() << u"CDialogEconomicAnalysisSetParam"_s;
        QTest::newRow("控制参数") << 32847 << QString() << u"CDialogSystemControlSetting"_s;
        QTest::newRow("经济分析") << 32848 << QString() << u"CDialogEconomicAnalysisResult"_s;
        QTest::newRow("动态分析") << 32849 << QString() << u"CDialogDynamicAnalyse"_s;
    }

    void contextCommands()
    {
        QFETCH(int, command);
        QFETCH(QString, at);
        QFETCH(QString, screen);
        CSolarConstruct* construct = at.isEmpty() ? nullptr : Named(at);
        // A screen that is built opens; it is closed once a run it starts
        // is over.
        if (CMainFrame::IsScreenBuilt(screen)) {
            m_prompts->AnswerDialog([](QDialog& dialog) {
                GetSimulationRunner().WaitForIdle();
                dialog.reject();
            });
        }
        m_view->RunContextCommand(command, construct ? PointOn(construct) : kBlank);
        QCOMPARE(m_frame->GetScreenRequests().size(), size_t(1));
        QCOMPARE(m_frame->GetScreenRequests().front().screen, screen);
        if (construct && construct->GetKind() != ContructKindCollect)
            QCOMPARE(m_frame->GetScreenRequests().front().construct, construct);
    }

    void controlParametersForOtherTypesOpenNothing()
    {
        System()->GetSchemeContext()->SystemControl.SetType(CSolarSystemControl::TypeNone);
        m_view->RunContextCommand(32847, kBlank);
        QVERIFY(m_frame->GetScreenRequests().empty());
        System()->GetSchemeContext()->SystemControl.SetType(CSolarSystemControl::TypeSystem2);
        m_view->RunContextCommand(32847, kBlank);
        QCOMPARE(m_frame->GetScreenRequests().front().screen, u"CDialogSystemControlSettingOther"_s);
    }

    // The right button really shows the menu; its "长度" opens the length
    // dialog for that pipe, and "编辑" of the component menu is the view's
    // own command, not the menu's "成本分析".
    void rightClickRunsTheChosenCommand()
    {
        m_frame->resize(1000, 700);
        m_frame->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_frame));
        CSolarConstruct* pipe = Named(u"集热管4"_s);
        const auto choose = [](const QString& text) {
            QTimer::singleShot(50, [text] {
                auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                if (!menu)
                    return;
                for (QAction* action : menu->actions()) {
                    if (action->text() == text)
                        menu->setActiveAction(action);
                }
                QTest::keyClick(menu, Qt::Key_Return);
            });
        };
        choose(u"长度"_s);
        QTest::mouseClick(m_view, Qt::RightButton, {}, PointOn(pipe));
        QTRY_COMPARE(m_frame->GetScreenRequests().size(), size_t(1));
        QCOMPARE(m_frame->GetScreenRequests().front().screen, u"CDialogPipeLengthSetting"_s);
        QCOMPARE(m_frame->GetScreenRequests().front().construct, pipe);

        m_frame->ClearScreenRequests();
        choose(u"编辑"_s);
        QTest::mouseClick(m_view, Qt::RightButton, {}, PointOn(Named(u"集热循环泵"_s)));
        QTRY_COMPARE(m_frame->GetScreenRequests().size(), size_t(1));
        QCOMPARE(m_frame->GetScreenRequests().front().screen, u"CDialogWaterPumpSetting"_s);

        // Escape dismisses the menu; nothing runs.
        m_frame->ClearScreenRequests();
        QTimer::singleShot(50, [] {
            if (QWidget* menu = QApplication::activePopupWidget())
                QTest::keyClick(menu, Qt::Key_Escape);
        });
        QTest::mouseClick(m_view, Qt::RightButton, {}, kBlank);
        QTest::qWait(100);
        QVERIFY(m_frame->GetScreenRequests().empty());
    }

    void tipShowsNameAndTipText()
    {
        QString title;
        QString text;
        QRect rect;
        CSolarConstruct* pipe = Named(u"集热管1"_s);
        QVERIFY(CSolarViewSystem::TipAt(PointOn(pipe), title, text, rect));
        QCOMPARE(title, u"集热管1"_s);
        QCOMPARE(text, pipe->GetTooltip());
        QVERIFY(rect.contains(PointOn(pipe)));
        QVERIFY(!CSolarViewSystem::TipAt(kBlank, title, text, rect));

        // Hovering shows it after a short wait.
        m_frame->resize(1000, 700);
        m_frame->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_frame));
        // No button held from a test before (a double click leaves one).
        QTest::mouseRelease(m_view, Qt::LeftButton, {}, kBlank);
        QTest::mouseMove(m_view, PointOn(pipe));
        QTRY_VERIFY(QToolTip::isVisible());
        QVERIFY(QToolTip::text().contains(u"集热管1"_s));
        QVERIFY(QToolTip::text().contains(u"长度"_s));
        QTest::mouseMove(m_view, kBlank);
        QTRY_VERIFY(!QToolTip::isVisible());
    }

    // The tip a hover has started does not come up over the menu of the
    // right click that follows.
    void rightClickLeavesNoTipOverTheMenu()
    {
        m_frame->resize(1000, 700);
        m_frame->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_frame));
        QTest::mouseRelease(m_view, Qt::LeftButton, {}, kBlank);
        QToolTip::hideText();
        const QPoint onPipe = PointOn(Named(u"集热管1"_s));
        KeepPointerInside inside(m_view);
        bool menuShown = false;
        bool tipOverMenu = false;
        QTimer::singleShot(600, [&] {
            QWidget* menu = QApplication::activePopupWidget();
            menuShown = menu != nullptr;
            tipOverMenu = QToolTip::isVisible();
            if (menu)
                QTest::keyClick(menu, Qt::Key_Escape);
        });
        QTest::mouseMove(m_view, onPipe);
        QTest::mouseClick(m_view, Qt::RightButton, {}, onPipe);
        QTRY_VERIFY(menuShown);
        QVERIFY(!tipOverMenu);
    }

    // Always 700 x 450, whatever the window's size; no encoder, no file.
    void exportWritesTheWholeSchematic()
    {
        QTemporaryDir dir;
        m_view->resize(300, 200);
        const QString path = dir.filePath(u"系统图.bmp"_s);
        QCOMPARE(m_view->ExportSchematicBitmap(path), 1);
        const QImage written(path);
        QCOMPARE(written.size(), QSize(700, 450));
        QCOMPARE(written.convertToFormat(QImage::Format_RGB32),
                 m_view->RenderSchematic(QSize(700, 450)));
        QVERIFY(DarkPixels(written, QRect(100, 400, 600, 30)) > 50);

        QCOMPARE(m_view->ExportSchematicBitmap(dir.filePath(u"图.xyz"_s)), 0);
        QVERIFY(!QFileInfo::exists(dir.filePath(u"图.xyz"_s)));
        QCOMPARE(m_view->ExportSchematicBitmap(dir.filePath(u"无/图.bmp"_s)), 0);
    }

    // Keyboard: Enter opens the selected component.
    void enterOpensTheSelectedComponent()
    {
        m_view->SelectAt(PointOn(Named(u"集热水箱"_s)));
        m_view->setFocus();
        QTest::keyClick(m_view, Qt::Key_Return);
        QCOMPARE(m_frame->GetScreenRequests().size(), size_t(1));
        QCOMPARE(m_frame->GetScreenRequests().front().screen, u"CDialogWaterTankSetting"_s);
    }

    // After the system is replaced the old figure is only forgotten.
    void rebuildForgetsTheSelectedFigure()
    {
        m_view->SelectAt(kCollector);
        QVERIFY(m_view->GetSelectedFigure());
        m_frame->RebuildTaskPanel();
        QVERIFY(!m_view->GetSelectedFigure());
    }

private:
    std::unique_ptr<AppTest::ScriptedProgram> m_program;
    AppTest::ScriptedPrompts* m_prompts = nullptr; // the program's
    CMainFrame* m_frame = nullptr;
    CSolarViewSystem* m_view = nullptr;
};

TESMORA_APP_TEST(SchematicViewTest);

#include "SchematicViewTest.moc"
