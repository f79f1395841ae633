#include "support/AppTestHarness.h"

#include "design/SolarSchemeControl.h"
#include "model/SolarApplication.h"
#include "shell/ChildFrame.h"
#include "shell/MainFrame.h"
#include "shell/XTPExplorerPane.h"
#include "views/SolarViewSystem.h"
#include "views/TesmoraView.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The share of sampled pixels of picture, outside the label boxes, that
// shot shows unchanged at offset.
double Agreement(const QImage& shot, const QImage& picture, QPoint offset)
{
    int same = 0;
    int compared = 0;
    for (int y = 0; y < picture.height(); y += 2) {
        for (int x = 0; x < picture.width(); x += 2) {
            bool inLabel = false;
            for (CSolarConstruct* construct : *GetSolarApplication()->GetSolarSystem()->GetContructList())
                inLabel = inLabel || construct->GetContructGraph()->GetTextPoint().adjusted(-2, -2, 2, 30).contains(x, y);
            const QPoint at = offset + QPoint(x, y);
            if (inLabel || !shot.rect().contains(at))
                continue;
            ++compared;
            same += (shot.pixel(at) & 0xFFFFFF) == (picture.pixel(x, y) & 0xFFFFFF) ? 1 : 0;
        }
    }
    return compared ? double(same) / compared : 0.0;
}

} // namespace

// The main view: its two tabs, which view is active, and what the user sees
// of the schematic on screen.
class MainViewTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        AppTest::PrepareStart();
        m_program = std::make_unique<AppTest::StartedProgram>();
        QVERIFY(m_program->started());
        m_frame = m_program->frame();
    }

    void cleanup()
    {
        m_program.reset();
    }

    void twoTabsWithTheirViews()
    {
        CTesmoraView* view = m_frame->GetMainView();
        QVERIFY(view);
        QTabWidget* tabs = view->GetTabControl();
        QCOMPARE(tabs->count(), 2);
        QCOMPARE(tabs->tabText(0), u"太阳能系统原理图"_s);
        QCOMPARE(tabs->tabText(1), u"建筑示意图"_s);
        QVERIFY(!tabs->tabIcon(0).isNull());
        QVERIFY(!tabs->tabIcon(1).isNull());
        QCOMPARE(tabs->currentIndex(), 0);
        QCOMPARE(tabs->widget(0), static_cast<QWidget*>(view->GetSystemView()));
        QCOMPARE(tabs->widget(1), static_cast<QWidget*>(view->GetBuildingView()));
        QCOMPARE(view->GetSystemView()->GetDlgCtrlID(), 0xE900);
        QCOMPARE(view->GetBuildingView()->GetDlgCtrlID(), 0xE901);
    }

    // The shown tab's view is the child frame's active view, also when the
    // user clicks the tab or the views panel's items.
    void theShownTabsViewIsActive()
    {
        m_frame->resize(1000, 700);
        m_frame->ActivateFrameView(m_frame->GetMainView(), false);
        m_frame->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_frame));
        CTesmoraView* view = m_frame->GetMainView();
        QTabBar* bar = view->GetTabControl()->tabBar();

        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
        QCOMPARE(view->GetTabControl()->currentIndex(), 1);
        QCOMPARE(m_frame->MDIGetActive()->GetActiveView(), view->GetBuildingView());

        CTaskPanel* panel = m_frame->GetViewsPane()->GetTaskPanel();
        QCOMPARE(panel->GetGroupCount(), 1);
        CTaskPanelGroup* group = panel->GetGroup(0);
        QCOMPARE(group->GetCaption(), u"视图"_s);
        QCOMPARE(group->GetItemCount(), 2);
        CTaskPanelItem* schematic = group->GetAt(0);
        QCOMPARE(schematic->GetID(), 100);
        QCOMPARE(schematic->GetCaption(), u"太阳能系统原理图"_s);
        QCOMPARE(group->GetAt(1)->GetID(), 101);
        QCOMPARE(group->GetAt(1)->GetCaption(), u"建筑示意图"_s);
        QTest::mouseClick(panel->viewport(), Qt::LeftButton, {}, panel->visualItemRect(schematic).center());
        QCOMPARE(view->GetTabControl()->currentIndex(), 0);
        QCOMPARE(m_frame->MDIGetActive()->GetActiveView(), static_cast<CView*>(view->GetSystemView()));
        QTest::mouseClick(panel->viewport(), Qt::LeftButton, {},
                          panel->visualItemRect(group->GetAt(1)).center());
        QCOMPARE(view->GetTabControl()->currentIndex(), 1);
    }

    // What the user sees: the scheme's picture drawn unchanged in the
    // schematic tab (on a real screen under Xvfb, else the window's grab).
    void screenShowsTheSchemePicture()
    {
        m_frame->resize(1000, 700);
        m_frame->ActivateFrameView(m_frame->GetMainView(), false);
        m_frame->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_frame));
        QTest::qWait(200);
        CSolarViewSystem* schematic = m_frame->GetSystemView();
        QVERIFY(schematic->isVisible());

        QImage shot;
        QPoint offset;
        if (QGuiApplication::platformName() == u"xcb"_s) {
            shot = m_frame->screen()->grabWindow(0).toImage();
            offset = schematic->mapToGlobal(QPoint(0, 0)) - m_frame->screen()->geometry().topLeft();
        } else {
            shot = m_frame->grab().toImage();
            offset = schematic->mapTo(m_frame, QPoint(0, 0));
        }
        shot.save(AppTest::OutputFolder() + u"main-window.png"_s);
        const QImage picture = schematic->GetSchemePicture();
        QVERIFY(!picture.isNull());
        const double agreement = Agreement(shot.convertToFormat(QImage::Format_RGB32), picture, offset);
        QVERIFY2(agreement > 0.97, qPrintable(QString::number(agreement)));
    }

private:
    std::unique_ptr<AppTest::StartedProgram> m_program;
    CMainFrame* m_frame = nullptr;
};

TESMORA_APP_TEST(MainViewTest);

#include "MainViewTest.moc"
