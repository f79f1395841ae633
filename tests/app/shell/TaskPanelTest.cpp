#include "support/AppTestHarness.h"

#include "design/SolarSchemeControl.h"
#include "model/SolarApplication.h"
#include "model/SolarConstructCollect.h"
#include "model/SolarConstructWaterPipe.h"
#include "model/SolarConstructWaterTank.h"
#include "settings/ComponentTypeDialogs.h"
#include "shell/MainFrame.h"
#include "shell/XTPExplorerPane.h"
#include "views/SolarViewSystem.h"
#include "views/TesmoraView.h"

#include <QDir>
#include <QComboBox>
#include <QFile>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

CSolarSystem* System()
{
    return GetSolarApplication()->GetSolarSystem();
}

struct GroupContent
{
    QString caption;
    QList<int> ids;
    QStringList captions;
    QList<int> images;
};

GroupContent Content(CTaskPanelGroup* group)
{
    GroupContent content;
    content.caption = group->GetCaption();
    for (int i = 0; i < group->GetItemCount(); ++i) {
        content.ids << group->GetAt(i)->GetID();
        content.captions << group->GetAt(i)->GetCaption();
        content.images << group->GetAt(i)->GetIconIndex();
    }
    return content;
}

} // namespace

// The task panels on the shipped template: groups, ids, icons, and what
// clicks, double-clicks and keys on their items do.
class TaskPanelTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_folder = AppTest::PrepareStart();
        // The screens the items open are rejected as they come up.
        m_prompts = std::make_unique<AppTest::ScriptedPrompts>();
        m_prompts->RejectUnscriptedDialogs();
    }

    void cleanup()
    {
        m_program.reset();
        m_prompts.reset();
    }

    void groupsListTheTemplatesComponents()
    {
        Start();
        CTaskPanel* panel = m_frame->GetComponentsPane()->GetTaskPanel();
        QCOMPARE(panel->GetGroupCount(), 5);
        const GroupContent collect = Content(m_frame->GetTaskGroup(0));
        const GroupContent tanks = Content(m_frame->GetTaskGroup(1));
        const GroupContent pumps = Content(m_frame->GetTaskGroup(2));
        const GroupContent pipes = Content(m_frame->GetTaskGroup(3));
        const GroupContent other = Content(m_frame->GetTaskGroup(4));
        QCOMPARE(collect.caption, u"集热器"_s);
        QCOMPARE(collect.ids, QList<int>{102});
        QCOMPARE(collect.images, QList<int>{2});
        QCOMPARE(tanks.caption, u"水箱"_s);
        QCOMPARE(tanks.ids, QList<int>{129});
        QCOMPARE(tanks.captions, QStringList{u"集热水箱"_s});
        QCOMPARE(tanks.images, QList<int>{4});
        QCOMPARE(pumps.caption, u"水泵"_s);
        QCOMPARE(pumps.ids, QList<int>({121, 122}));
        QCOMPARE(pumps.captions, QStringList({u"集热循环泵"_s, u"供热泵"_s}));
        QCOMPARE(pipes.caption, u"水管"_s);
        QCOMPARE(pipes.ids, QList<int>({106, 107, 108, 109, 110, 111}));
        QCOMPARE(pipes.images, QList<int>({3, 3, 3, 3, 3, 3}));
        QCOMPARE(other.caption, u"其他"_s);
        QCOMPARE(other.ids, QList<int>({137, 138, 139}));
        QCOMPARE(other.captions, QStringList({u"用户"_s, u"补水阀"_s, u"电辅助加热"_s}));
        QCOMPARE(other.images, QList<int>({6, 8, 7}));
        // The groups appear in this order.
        for (int g = 0; g < 5; ++g)
            QCOMPARE(panel->GetGroup(g), m_frame->GetTaskGroup(g));

        // The nine icons, loaded once.
        QCOMPARE(m_frame->GetImageList().size(), size_t(9));
        for (const QIcon& icon : m_frame->GetImageList())
            QVERIFY(!icon.isNull());
        m_frame->RebuildTaskPanel();
        QCOMPARE(m_frame->GetImageList().size(), size_t(9));
        QCOMPARE(m_frame->windowTitle(), u"Vantrel软件"_s);
    }

    void itemsFromIds_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("caption");
        QTest::newRow("collector") << 102 << u"集热器"_s;
        QTest::newRow("second collector") << 103 << QString();
        QTest::newRow("second pipe") << 107 << u"集热管2"_s;
        QTest::newRow("sixth pipe") << 111 << u"供热管2"_s;
        QTest::newRow("eleventh pipe") << 116 << QString();
        QTest::newRow("second pump") << 122 << u"供热泵"_s;
        QTest::newRow("tank") << 129 << u"集热水箱"_s;
        QTest::newRow("third other") << 139 << u"电辅助加热"_s;
        QTest::newRow("last id") << 142 << QString();
        QTest::newRow("beyond") << 143 << QString();
        QTest::newRow("below") << 99 << QString();
    }

    void itemsFromIds()
    {
        QFETCH(int, id);
        QFETCH(QString, caption);
        Start();
        CTaskPanelItem* item = m_frame->TaskItemFromId(id);
        QCOMPARE(item ? item->GetCaption() : QString(), caption);
        if (item)
            QCOMPARE(item->GetID(), id);
    }

    void viewIdsSwitchTabs()
    {
        Start();
        QTabWidget* tabs = m_frame->GetMainView()->GetTabControl();
        QVERIFY(!m_frame->TaskItemFromId(101));
        QCOMPARE(tabs->currentIndex(), 1);
        QVERIFY(!m_frame->TaskItemFromId(100));
        QCOMPARE(tabs->currentIndex(), 0);
    }

    // Item 107 is the second pipe: clicking it selects that pipe in the
    // schematic and drops the handles of the one before.
    void clickSelectsInTheSchematic()
    {
        Start();
        CSolarViewSystem* schematic = m_frame->GetSystemView();
        CSolarConstruct* collector = CMainFrame::FindConstructByName(u"集热器"_s);
        CSolarConstruct* pipe = *std::next(System()->FindContructWaterPipe().begin());
        QCOMPARE(pipe->GetContructName(), u"集热管2"_s);

        CTaskPanel* panel = m_frame->GetComponentsPane()->GetTaskPanel();
        QTest::mouseClick(panel->viewport(), Qt::LeftButton, {},
                          panel->visualItemRect(m_frame->TaskItemFromId(102)).center());
        QCOMPARE(schematic->GetSelectedFigure(), collector->GetContructGraph());
        QCOMPARE(collector->GetContructGraph()->GetSelState(), TrackerSelected);

        m_frame->SelectTaskItemInSchematic(107);
        QCOMPARE(schematic->GetSelectedFigure(), pipe->GetContructGraph());
        QCOMPARE(pipe->GetContructGraph()->GetSelState(), TrackerSelected);
        QCOMPARE(collector->GetContructGraph()->GetSelState(), TrackerNone);
    }

    void doubleClickOpensByKind_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("screen");
        QTest::addColumn<bool>("forTheComponent");
        QTest::newRow("collector") << 102 << u"CDialogCollectorSetting"_s << false;
        QTest::newRow("tank") << 129 << u"CDialogWaterTankSetting"_s << true;
        QTest::newRow("pump") << 122 << u"CDialogWaterPumpSetting"_s << true;
        QTest::newRow("pipe") << 108 << u"CDialogWaterPipeSetting"_s << true;
        QTest::newRow("users") << 137 << QString() << false;
        QTest::newRow("heater") << 139 << QString() << false;
    }

    void doubleClickOpensByKind()
    {
        QFETCH(int, id);
        QFETCH(QString, screen);
        QFETCH(bool, forTheComponent);
        Start();
        CTaskPanel* panel = m_frame->GetComponentsPane()->GetTaskPanel();
        CTaskPanelItem* item = m_frame->TaskItemFromId(id);
        // As a user double-clicks: a click, then the second press.
        const QPoint at = panel->visualItemRect(item).center();
        QTest::mouseClick(panel->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(panel->viewport(), Qt::LeftButton, {}, at);
        QStringList screens;
        for (const FrameScreenRequest& request : m_frame->GetScreenRequests())
            screens << request.screen;
        QCOMPARE(screens, screen.isEmpty() ? QStringList() : QStringList{screen});
        if (forTheComponent)
            QCOMPARE(m_frame->GetScreenRequests().front().construct,
                     CMainFrame::FindConstructByName(item->GetCaption()));
    }

    // A tank given another type name in its dialog is renamed after it; its
    // item reads the new name and still opens the tank.
    void renamedTankKeepsAWorkingItem()
    {
        Start();
        CSolarConstructWaterTank* tank = System()->FindContructWaterTank().front();
        m_prompts->AnswerDialog([](QDialog& dialog) {
            auto& tankDialog = static_cast<CDialogWaterTankSetting&>(dialog);
            tankDialog.GetCombo()->setEditText(u"屋顶新水箱"_s);
            tankDialog.GetOkButton()->click();
        });
        CTaskPanel* panel = m_frame->GetComponentsPane()->GetTaskPanel();
        CTaskPanelItem* item = m_frame->TaskItemFromId(129);
        const QPoint at = panel->visualItemRect(item).center();
        QTest::mouseClick(panel->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(panel->viewport(), Qt::LeftButton, {}, at);
        QVERIFY(m_prompts->failures().isEmpty());
        QCOMPARE(tank->GetContructName(), u"屋顶新水箱"_s);
        QCOMPARE(m_frame->TaskItemFromId(129)->GetCaption(), u"屋顶新水箱"_s);
        QCOMPARE(Content(m_frame->GetTaskGroup(0)).captions, QStringList{u"集热器"_s});

        QTest::mouseDClick(panel->viewport(), Qt::LeftButton, {}, at);
        QCOMPARE(m_frame->GetScreenRequests().size(), size_t(2));
        QCOMPARE(m_frame->GetScreenRequests().back().construct, tank);
    }

    // Keys: moving to an item selects it in the schematic, Enter opens it.
    void keyboardSelectsAndOpens()
    {
        Start();
        CTaskPanel* panel = m_frame->GetComponentsPane()->GetTaskPanel();
        panel->setFocus();
        panel->setCurrentItem(m_frame->TaskItemFromId(121));
        QTest::keyClick(panel, Qt::Key_Down);
        CSolarConstruct* pump = CMainFrame::FindConstructByName(u"供热泵"_s);
        QCOMPARE(m_frame->GetSystemView()->GetSelectedFigure(), pump->GetContructGraph());
        QTest::keyClick(panel, Qt::Key_Return);
        QCOMPARE(m_frame->GetScreenRequests().size(), size_t(1));
        QCOMPARE(m_frame->GetScreenRequests().front().construct, pump);
    }

    // More collectors than the group's four ids: all are listed and each
    // item acts on its own collector, not on a pipe whose id it shares.
    void overfullGroupItemsActOnTheirOwnComponents()
    {
        Start();
        for (int i = 2; i <= 6; ++i) {
            auto* collector = new CSolarConstructCollect;
            collector->SetContructName(u"集热器%1"_s.arg(i));
            System()->AddContruct(collector);
        }
        m_frame->RebuildTaskPanel();
        CTaskPanelGroup* group = m_frame->GetTaskGroup(0);
        QCOMPARE(group->GetItemCount(), 6);
        CTaskPanelItem* sixth = group->GetAt(5);
        QCOMPARE(sixth->GetCaption(), u"集热器6"_s);
        QCOMPARE(sixth->GetID(), 107);
        CTaskPanel* panel = m_frame->GetComponentsPane()->GetTaskPanel();
        QTest::mouseClick(panel->viewport(), Qt::LeftButton, {}, panel->visualItemRect(sixth).center());
        QCOMPARE(m_frame->GetSystemView()->GetSelectedFigure(),
                 CMainFrame::FindConstructByName(u"集热器6"_s)->GetContructGraph());
    }

    // Two components of one name: the item acts on the first.
    void sameNameActsOnTheFirst()
    {
        Start();
        auto* twin = new CSolarConstructCollect;
        twin->SetContructName(u"集热器"_s);
        System()->AddContruct(twin);
        m_frame->RebuildTaskPanel();
        QCOMPARE(m_frame->GetTaskGroup(0)->GetItemCount(), 2);
        m_frame->SelectTaskItemInSchematic(103);
        QCOMPARE(m_frame->GetSystemView()->GetSelectedFigure(),
                 System()->FindContructCollect().front()->GetContructGraph());
    }

    // A missing icon leaves an empty one in its place; the rest keep theirs.
    void missingIconLeavesItsPlaceEmpty()
    {
        const QString shipped = AppTest::ShippedProgramFolder() + u"images/"_s;
        QFile::remove(m_folder + u"images"_s);
        QDir().mkpath(m_folder + u"images/icon"_s);
        for (const QString& entry : QDir(shipped).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            if (entry != u"icon"_s)
                QFile::link(shipped + entry, m_folder + u"images/"_s + entry);
        }
        for (const QString& file : QDir(shipped + u"icon"_s).entryList(QDir::Files)) {
            if (file != u"pipe.ico"_s)
                QFile::link(shipped + u"icon/"_s + file, m_folder + u"images/icon/"_s + file);
        }
        Start();
        const std::vector<QIcon>& icons = m_frame->GetImageList();
        QCOMPARE(icons.size(), size_t(9));
        for (int i = 0; i < 9; ++i)
            QCOMPARE(icons[i].isNull(), i == 3);
        CTaskPanel* panel = m_frame->GetComponentsPane()->GetTaskPanel();
        QVERIFY(panel->GetImage(m_frame->TaskItemFromId(129)->GetIconIndex()).cacheKey()
                == icons[4].cacheKey());
    }

private:
    std::unique_ptr<AppTest::ScriptedPrompts> m_prompts;
    void Start()
    {
        m_program = std::make_unique<AppTest::StartedProgram>();
        QVERIFY(m_program->started());
        m_frame = m_program->frame();
        m_frame->resize(1000, 700);
        m_frame->ActivateFrameView(m_frame->GetMainView(), false);
        m_frame->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_frame));
    }

    QString m_folder;
    std::unique_ptr<AppTest::StartedProgram> m_program;
    CMainFrame* m_frame = nullptr;
};

TESMORA_APP_TEST(TaskPanelTest);

#include "TaskPanelTest.moc"
