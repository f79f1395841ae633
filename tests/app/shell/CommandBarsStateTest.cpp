#include "support/AppTestHarness.h"

#include "shell/CommandBarsState.h"
#include "shell/CommandIds.h"
#include "shell/CustomizeSheet.h"
#include "shell/TesmoraApp.h"

#include <QSettings>
#include <QTest>

using namespace Qt::StringLiterals;

using Item = CCommandBarsState::ToolbarItem;

// What the customise sheet edits and the profile keeps of the command bars.
class CommandBarsStateTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { AppTest::ClearProfile(); }

    void defaultsAreTheStandardToolbarAndKeys()
    {
        const CCommandBarsState state = CCommandBarsState::Defaults();
        QCOMPARE(state.Toolbar().size(), size_t(10));
        QCOMPARE(state.Toolbar().front(), (Item{Item::Command, CommandId::FileNew, {}}));
        QCOMPARE(state.Toolbar()[3].kind, Item::Separator);
        QCOMPARE(state.Keys(CommandId::FileOpen), QList<QKeySequence>{QKeySequence(u"Ctrl+O"_s)});
        QVERIFY(state.Keys(CommandId::OpenProject).isEmpty());
        QVERIFY(!state.largeIcons);
        QVERIFY(state.showScreenTips);
    }

    // A key belongs to one command; assigning it elsewhere moves it.
    void assigningAKeyTakesItFromItsOwner()
    {
        CCommandBarsState state = CCommandBarsState::Defaults();
        const QKeySequence ctrlO(u"Ctrl+O"_s);
        QCOMPARE(state.AssignKey(CommandId::OpenProject, ctrlO), CommandId::FileOpen);
        QCOMPARE(state.FindKeyOwner(ctrlO), CommandId::OpenProject);
        QVERIFY(state.Keys(CommandId::FileOpen).isEmpty());
        QCOMPARE(state.AssignKey(CommandId::OpenProject, ctrlO), 0);
        QCOMPARE(state.Keys(CommandId::OpenProject).size(), 1);

        QCOMPARE(state.AssignKey(12345, QKeySequence(u"F2"_s)), 0);
        QCOMPARE(state.FindKeyOwner(QKeySequence(u"F2"_s)), 0);
        QCOMPARE(state.AssignKey(CommandId::OpenProject, QKeySequence()), 0);

        QVERIFY(state.RemoveKey(CommandId::OpenProject, ctrlO));
        QVERIFY(!state.RemoveKey(CommandId::OpenProject, ctrlO));
        state.ResetKeys();
        QCOMPARE(state.FindKeyOwner(ctrlO), CommandId::FileOpen);
    }

    void toolbarTakesKnownCommandsAndMenus()
    {
        CCommandBarsState state = CCommandBarsState::Defaults();
        QVERIFY(state.AddToolbarCommand(CommandId::Report));
        QVERIFY(state.AddToolbarMenu(u"计算"_s));
        QVERIFY(!state.AddToolbarCommand(4711));
        QVERIFY(!state.AddToolbarMenu(u"没有"_s));
        QCOMPARE(state.Toolbar().size(), size_t(12));
        QVERIFY(state.RemoveToolbarItem(0));
        QVERIFY(!state.RemoveToolbarItem(11));
        QCOMPARE(state.Toolbar().back(), (Item{Item::Menu, 0, u"计算"_s}));
        state.ResetToolbar();
        QCOMPARE(state.Toolbar(), CCommandBarsState::Defaults().Toolbar());
    }

    void profileRoundTripKeepsEverything()
    {
        CCommandBarsState state = CCommandBarsState::Defaults();
        state.AssignKey(CommandId::Report, QKeySequence(u"Ctrl+Shift+R"_s));
        state.AssignKey(CommandId::Report, QKeySequence(u"F5"_s));
        state.RemoveKey(CommandId::FileNew, QKeySequence(u"Ctrl+N"_s));
        state.AddToolbarMenu(u"参数"_s);
        state.largeIcons = true;
        state.showShortcutsInTips = false;
        state.layout = QByteArray("\x00\x01\xff", 3);

        std::unique_ptr<QSettings> profile = OpenProfile();
        state.Save(*profile, u"CommandBars"_s);
        CCommandBarsState read;
        QVERIFY(read.Load(*profile, u"CommandBars"_s));
        QVERIFY(read == state);
        QVERIFY(read.Keys(CommandId::FileNew).isEmpty());
    }

    void nothingStoredLeavesTheStateAlone()
    {
        std::unique_ptr<QSettings> profile = OpenProfile();
        CCommandBarsState state = CCommandBarsState::Defaults();
        QVERIFY(!state.Load(*profile, u"CommandBars"_s));
        QVERIFY(state == CCommandBarsState::Defaults());
    }

    void unknownStoredEntriesAreDropped()
    {
        std::unique_ptr<QSettings> profile = OpenProfile();
        profile->setValue(u"CommandBars/Version"_s, 1);
        profile->setValue(u"CommandBars/Toolbar"_s,
                          QStringList{u"57600"_s, u"99999"_s, u"menu:没有"_s, u"-"_s, u"abc"_s});
        profile->setValue(u"CommandBars/Shortcuts"_s,
                          QStringList{u"32816\tF5"_s, u"99999\tF6"_s, u"x\tF7"_s, u"32801"_s});
        CCommandBarsState state;
        QVERIFY(state.Load(*profile, u"CommandBars"_s));
        const std::vector<Item> expected{{Item::Command, CommandId::FileNew, {}},
                                         {Item::Separator, 0, {}}};
        QCOMPARE(state.Toolbar(), expected);
        QCOMPARE(state.AllKeys().size(), size_t(1));
        QCOMPARE(state.FindKeyOwner(QKeySequence(u"F5"_s)), CommandId::Report);
    }

    void sheetCategoriesFollowTheDocumentMenu()
    {
        const QStringList popups{u"文件"_s, u"视图"_s, u"参数"_s, u"系统设置"_s,
                                 u"模型"_s, u"计算"_s, u"工具"_s, u"帮助"_s};
        QCOMPARE(CCustomizeSheet::KeyboardCategories(), popups);
        const QStringList extra{u"所有命令"_s, u"内置菜单"_s, u"新菜单"_s};
        QCOMPARE(CCustomizeSheet::CommandCategories(), popups + extra);
        // Cancel hands back nothing changed.
        CCustomizeSheet sheet(CCommandBarsState::Defaults());
        QVERIFY(sheet.GetState() == CCommandBarsState::Defaults());
    }
};

TESMORA_APP_TEST(CommandBarsStateTest);

#include "CommandBarsStateTest.moc"
