#include "support/AppTestHarness.h"
#include "support/DialogDriver.h"
#include "support/WizardDriver.h"

#include "wizard/DialogSchemeSearch.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// A small library: names, uses, fractions, tanks, areas and groups chosen
// so that each case below tells one criterion from the others.
CSolarSchemeContext Scheme(const QString& name, const QString& use, double fraction, double tank,
                           double area, double quota, double people, double doors)
{
    CSolarSchemeContext scheme;
    scheme.Name = name;
    scheme.BuildUse = use;
    scheme.TargetSolarFraction = fraction;
    scheme.TankCapacity = tank;
    scheme.CollectArea = area;
    scheme.CollectorDescribe = use == u"住宅"_s ? u"平板型"_s : u"真空管型"_s;
    scheme.UsingWaterFeatures = u"全天供应"_s;
    scheme.UsingWaterInfo.QuotaLow = quota;
    scheme.UsingWaterInfo.PeoplePerDoor = people;
    scheme.UsingWaterInfo.DoorCount = doors;
    return scheme;
}

const std::list<CSolarSchemeContext>& Library()
{
    static const std::list<CSolarSchemeContext> library = {
        Scheme(u"甲"_s, u"住宅"_s, 50, 100, 20, 40, 3, 10),  // daily 1200 L
        Scheme(u"乙"_s, u"住宅"_s, 50, 150, 40, 60, 2, 5),   // daily 600 L
        Scheme(u"丙"_s, u"宿舍"_s, 45.5, 200, 60, 50, 4, 6), // daily 1200 L
        Scheme(u"丁"_s, u"宿舍"_s, 60, 175, 999, 0, 4, 6),   // daily 0 L
    };
    return library;
}

QStringList Names(const std::list<CSolarSchemeContext>& schemes)
{
    QStringList names;
    for (const CSolarSchemeContext& scheme : schemes)
        names << scheme.Name;
    return names;
}

SchemeSearchRange Range(double minimum, double maximum)
{
    return SchemeSearchRange{true, minimum, maximum};
}

} // namespace

Q_DECLARE_METATYPE(SchemeSearchCriteria)

// The scheme search: its filter as a plain function, the numbers of its
// range edits, and the dialog that collects the criteria.
class SchemeSearchTest : public QObject
{
    Q_OBJECT

private slots:
    void filter_data()
    {
        QTest::addColumn<SchemeSearchCriteria>("criteria");
        QTest::addColumn<QStringList>("names");

        const SchemeSearchCriteria any;
        QTest::newRow("nothing limited") << any << QStringList{u"甲"_s, u"乙"_s, u"丙"_s, u"丁"_s};

        SchemeSearchCriteria c = any;
        c.buildUse = u"宿舍"_s;
        QTest::newRow("building use") << c << QStringList{u"丙"_s, u"丁"_s};

        // The fraction is compared as the text the dialog offers.
        c = any;
        c.solarFraction = u"50"_s;
        QTest::newRow("fraction typed as 50") << c << QStringList{};
        c.solarFraction = u"50.00"_s;
        QTest::newRow("fraction as offered") << c << QStringList{u"甲"_s, u"乙"_s};
        c.solarFraction = u"45.50"_s;
        QTest::newRow("fraction with decimals") << c << QStringList{u"丙"_s};

        // Ranges leave out both ends.
        c = any;
        c.tankVolume = Range(100, 200);
        QTest::newRow("tank 100 to 200") << c << QStringList{u"乙"_s, u"丁"_s};
        c.tankVolume = Range(0, 0);
        QTest::newRow("tank range of zeros") << c << QStringList{};
        c = any;
        c.collectorArea = Range(20, 999);
        QTest::newRow("collector area") << c << QStringList{u"乙"_s, u"丙"_s};
        c = any;
        c.dailyWater = Range(600, 1300);
        QTest::newRow("daily water of the group") << c << QStringList{u"甲"_s, u"丙"_s};

        // Every criterion must hold.
        c = any;
        c.buildUse = u"住宅"_s;
        c.tankVolume = Range(100, 200);
        c.collectorFeatures = u"平板型"_s;
        QTest::newRow("all at once") << c << QStringList{u"乙"_s};
        c.name = u"甲"_s;
        QTest::newRow("name excludes the rest") << c << QStringList{};
        c = any;
        c.waterFeatures = u"定时供应"_s;
        QTest::newRow("water features") << c << QStringList{};
    }

    void filter()
    {
        QFETCH(SchemeSearchCriteria, criteria);
        QFETCH(QStringList, names);
        std::list<CSolarSchemeContext> result{Scheme(u"旧"_s, u"住宅"_s, 0, 0, 0, 0, 0, 0)};
        FilterSchemeList(Library(), criteria, result);
        QCOMPARE(Names(result), names);
    }

    void rangeValues_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        QTest::newRow("full") << u"00150"_s << 150.0;
        QTest::newRow("prompt characters") << u"_150_"_s << 150.0;
        QTest::newRow("empty") << u"_____"_s << 0.0;
        QTest::newRow("nothing") << QString() << 0.0;
        QTest::newRow("split by prompts") << u"1_5__"_s << 15.0;
    }

    void rangeValues()
    {
        QFETCH(QString, text);
        QFETCH(double, value);
        QCOMPARE(ParseRangeValue(text), value);
    }

    // The dialog offers every distinct value of the library after "不限",
    // and OK turns its controls into the criteria.
    void dialogCollectsTheCriteria()
    {
        AppTest::ScriptedPrompts prompts;
        prompts.AnswerDialog([](QDialog& dialog) {
            auto& search = static_cast<CDialogSchemeSearch&>(dialog);
            QCOMPARE(search.windowTitle(), u"方案搜索"_s);
            QCOMPARE(AppTest::ComboEntries(search.GetNameCombo()), (QStringList{u"不限"_s, u"甲"_s, u"乙"_s, u"丙"_s, u"丁"_s}));
            QCOMPARE(AppTest::ComboEntries(search.GetBuildUseCombo()), (QStringList{u"不限"_s, u"住宅"_s, u"宿舍"_s}));
            QCOMPARE(AppTest::ComboEntries(search.GetSolarFractionCombo()),
                     (QStringList{u"不限"_s, u"50.00"_s, u"45.50"_s, u"60.00"_s}));
            for (QPushButton* button :
                 {search.GetTankVolumeButton(), search.GetCollectorAreaButton(), search.GetDailyWaterButton()})
                QCOMPARE(button->text(), u"不限"_s);
            QVERIFY(!search.GetTankVolumeEdit()->isEnabled());

            QVERIFY(AppTest::ChooseComboText(search.GetSolarFractionCombo(), u"50.00"_s));
            QTest::mouseClick(search.GetTankVolumeButton(), Qt::LeftButton);
            QVERIFY(search.GetTankVolumeEdit()->isEnabled());
            QTest::keyClicks(search.GetTankVolumeEdit(), u"0010000200"_s);
            QCOMPARE(search.GetTankVolumeEdit()->displayText(), u"00100到00200"_s);
            // A range switched on and off again limits nothing.
            QTest::mouseClick(search.GetCollectorAreaButton(), Qt::LeftButton);
            QTest::keyClicks(search.GetCollectorAreaEdit(), u"001002"_s);
            QTest::mouseClick(search.GetCollectorAreaButton(), Qt::LeftButton);
            QCOMPARE(search.GetCollectorAreaButton()->text(), u"不限"_s);
            // Half a range reads the missing bound as 0.
            QTest::mouseClick(search.GetDailyWaterButton(), Qt::LeftButton);
            QTest::keyClicks(search.GetDailyWaterEdit(), u"500"_s);
            QTest::mouseClick(search.GetOkButton(), Qt::LeftButton);
        });
        CDialogSchemeSearch dialog(Library());
        QCOMPARE(dialog.DoModal(), int(QDialog::Accepted));
        const SchemeSearchCriteria& criteria = dialog.GetCriteria();
        QCOMPARE(criteria.solarFraction, u"50.00"_s);
        QCOMPARE(criteria.name, u"不限"_s);
        QVERIFY(criteria.tankVolume.active);
        QCOMPARE(criteria.tankVolume.minimum, 100.0);
        QCOMPARE(criteria.tankVolume.maximum, 200.0);
        QVERIFY(!criteria.collectorArea.active);
        QVERIFY(criteria.dailyWater.active);
        QCOMPARE(criteria.dailyWater.minimum, 500.0);
        QCOMPARE(criteria.dailyWater.maximum, 0.0);
        std::list<CSolarSchemeContext> result;
        dialog.FilterSchemeList(result);
        QCOMPARE(Names(result), QStringList{});
    }

    // A text typed into an editable combo is its criterion.
    void typedTextIsTheCriterion()
    {
        AppTest::ScriptedPrompts prompts;
        prompts.AnswerDialog([](QDialog& dialog) {
            auto& search = static_cast<CDialogSchemeSearch&>(dialog);
            QLineEdit* edit = search.GetSolarFractionCombo()->lineEdit();
            edit->selectAll();
            QTest::keyClicks(edit, u"50"_s);
            QTest::mouseClick(search.GetOkButton(), Qt::LeftButton);
        });
        CDialogSchemeSearch dialog(Library());
        QCOMPARE(dialog.DoModal(), int(QDialog::Accepted));
        QCOMPARE(dialog.GetCriteria().solarFraction, u"50"_s);
        std::list<CSolarSchemeContext> result;
        dialog.FilterSchemeList(result);
        QVERIFY(result.empty());
    }
};

TESMORA_APP_TEST(SchemeSearchTest);

#include "SchemeSearchTest.moc"
