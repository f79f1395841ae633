#include "support/AppTestHarness.h"
#include "support/DialogDriver.h"
#include "support/ProjectFixture.h"

#include "database/SolarDataAdoCity.h"
#include "design/SolarSystemControl.h"
#include "model/SolarApplication.h"
#include "settings/DialogSystemChoice.h"
#include "wizard/DialogSchemeSearch.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

CSolarSchemeContext Scheme(const QString& name, const QString& systemName)
{
    CSolarSchemeContext scheme;
    scheme.Name = name;
    scheme.SystemControl.SetSystem(systemName);
    return scheme;
}

} // namespace

// The system choice: one entry per system name, in pinyin order, with its diagram.
class DialogSystemChoiceTest : public QObject
{
    Q_OBJECT

private slots:
    // 承 (cheng) sorts before 开 (kai) although its code point is higher.
    void namesSortByPinyin()
    {
        const QString open = u"温差循环+开式板换热+承压水箱+直接辅助加热系统"_s;
        const QStringList sorted = SortSystemNames({u"开式系统"_s, u"承压系统"_s, u"直接系统"_s, u"定温系统"_s});
        QCOMPARE(sorted, (QStringList{u"承压系统"_s, u"定温系统"_s, u"开式系统"_s, u"直接系统"_s}));
        QVERIFY(QStringView(u"承") > QStringView(u"开"));
        QCOMPARE(SortSystemNames({open}), QStringList{open});
    }

    // The first scheme of each system name stays; schemes of a system the
    // kernel has no control for carry no name and are left out.
    void oneSchemePerSystemName()
    {
        const QString first = CSolarSystemControl::SystemName1();
        const QString second = CSolarSystemControl::SystemName2();
        const std::list<CSolarSchemeContext> unique = UniqueSystemSchemes(
            {Scheme(u"A"_s, first), Scheme(u"B"_s, u"另一种系统"_s), Scheme(u"C"_s, second),
             Scheme(u"D"_s, first), Scheme(u"E"_s, second)});
        QCOMPARE(unique.size(), size_t(2));
        QCOMPARE(unique.front().Name, u"A"_s);
        QCOMPARE(SchemeSystemName(unique.front()), first);
        QCOMPARE(unique.back().Name, u"C"_s);
        QCOMPARE(SchemeSystemName(Scheme(u"B"_s, u"另一种系统"_s)), QString());
    }

    void picturesOfTheSystems_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("file");
        QTest::newRow("constant temperature")
            << u"定温放水+温差循环+直接换热+非承压水箱+直接辅助加热系统"_s
            << u"\\images\\system\\定温放水+温差循环+直接换热+非承压水箱+直接辅助加热 700 400.bmp"_s;
        QTest::newRow("coil") << u"温差循环+盘管换热+承压水箱+直接辅助加热系统"_s
                              << u"\\images\\system\\温差循环+盘管换热+承压水箱+直接辅助加热 700 400.bmp"_s;
        QTest::newRow("two tanks") << u"温差循环+直接换热+非承压双水箱+直接辅助加热系统"_s
                                   << u"\\images\\system\\温差循环+直接换热+非承压双水箱+直接辅助加热 700 400.bmp"_s;
        QTest::newRow("any other")
            << u"别的系统"_s << u"\\images\\system\\定温放水+温差循环+直接换热+非承压水箱+直接辅助加热 700 400.bmp"_s;
    }

    void picturesOfTheSystems()
    {
        QFETCH(QString, name);
        QFETCH(QString, file);
        QCOMPARE(GetSystemPicturePath(name), file);
    }

    // With the shipped database: the names sorted and unique, the first
    // selected and handed back by OK, its diagram shown; another choice
    // hands back that system's first scheme.
    void choosingFromTheDatabase()
    {
        AppTest::UseDefaultProject(true);
        std::list<CSolarSchemeContext> schemes;
        QVERIFY(GetSolarApplication()->GetAdoCity()->GetSolarSchemeList(schemes));
        QStringList names;
        for (const CSolarSchemeContext& scheme : UniqueSystemSchemes(schemes))
            names << SchemeSystemName(scheme);
        QVERIFY(names.size() >= 2);

        CDialogSystemChoice dialog;
        QCOMPARE(dialog.windowTitle(), u"选择系统"_s);
        QCOMPARE(AppTest::ComboEntries(dialog.GetCombo()), SortSystemNames(names));
        QCOMPARE(dialog.GetCombo()->currentIndex(), 0);
        QVERIFY(!dialog.GetPicture()->pixmap().isNull());
        QVERIFY(AppTest::ShowActive(&dialog));
        const auto firstOf = [&](const QString& name) {
            for (const CSolarSchemeContext& scheme : schemes) {
                if (SchemeSystemName(scheme) == name)
                    return scheme.Name;
            }
            return QString();
        };
        QCOMPARE(dialog.GetChosenScheme().Name, firstOf(dialog.GetCombo()->itemText(0)));
        QTest::keyClick(dialog.GetCombo(), Qt::Key_Down);
        QCOMPARE(dialog.GetChosenScheme().Name, firstOf(dialog.GetCombo()->itemText(1)));
        QCOMPARE(SchemeSystemName(dialog.GetChosenScheme()), dialog.GetCombo()->itemText(1));
        QTest::keyClick(dialog.GetCombo(), Qt::Key_Return);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }

    // Without a scheme there is nothing to choose: OK is disabled, so the
    // system is never replaced by the default scheme.
    void noSchemesNoChoice()
    {
        AppTest::UseDefaultProject(false);
        CDialogSystemChoice dialog;
        QCOMPARE(dialog.GetCombo()->count(), 0);
        QVERIFY(!dialog.GetOkButton()->isEnabled());
        QVERIFY(dialog.GetPicture()->pixmap().isNull());
        QVERIFY(AppTest::ShowActive(&dialog));
        QTest::keyClick(dialog.GetCombo(), Qt::Key_Return);
        QVERIFY(dialog.isVisible());
        QTest::keyClick(dialog.GetCombo(), Qt::Key_Escape);
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
    }
};

TESMORA_APP_TEST(DialogSystemChoiceTest);

#include "DialogSystemChoiceTest.moc"
