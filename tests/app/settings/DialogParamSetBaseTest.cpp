#include "support/AppTestHarness.h"
#include "support/DialogDriver.h"
#include "support/ProjectFixture.h"
#include "support/WizardDriver.h"

#include "database/SolarDataAdoCity.h"
#include "design/SolarCalcWeather.h"
#include "design/SolarSchemeControl.h"
#include "model/SolarApplication.h"
#include "platform/PathUtil.h"
#include "settings/DialogParamSetBase.h"
#include "simulation/SolarSimulationCal.h"

#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

CSolarApplication* Kernel()
{
    return GetSolarApplication();
}

std::list<QString> Cities(const QString& province)
{
    std::list<QString> cities;
    Kernel()->GetAdoCity()->GetAllCitys(province, cities);
    return cities;
}

// The first province with two cities or more.
QString ProvinceWithTwoCities()
{
    std::list<QString> provinces;
    Kernel()->GetAdoCity()->GetAllProvinces(provinces);
    for (const QString& province : provinces) {
        if (Cities(province).size() >= 2)
            return province;
    }
    return QString();
}

QString FieldText(QWidget& dialog, const QString& name)
{
    return dialog.findChild<QLineEdit*>(name)->text();
}

// Runs the dialog with the answer; its result.
int Run(CDialogParamSetBase& dialog, AppTest::ScriptedPrompts& prompts,
        const AppTest::ScriptedPrompts::DialogAction& action)
{
    prompts.AnswerDialog(action);
    return dialog.DoModal();
}

} // namespace

// "参数设置": the project's location and climate.
class DialogParamSetBaseTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        AppTest::UseDefaultProject();
        *Kernel()->GetSchemeControl() = CSolarSchemeControl();
    }

    // From the menu: the project's province and city with the city's
    // record; OK without a change writes the same place back.
    void showsTheProjectsPlaceAndWritesItBack()
    {
        const QString province = ProvinceWithTwoCities();
        const QString city = Cities(province).back();
        TableWeather record;
        QVERIFY(Kernel()->GetAdoCity()->GetCityParams(city, record));
        CSolarParamWeather& weather = Kernel()->GetParam()->Weather;
        weather.Province = province;
        weather.City = city;
        Kernel()->GetSimulationCal()->RunSimulationCalculation();

        AppTest::ScriptedPrompts prompts;
        CDialogParamSetBase dialog;
        const int result = Run(dialog, prompts, [&](QDialog& shown) {
            auto& page = *static_cast<CDialogParamSetBase&>(shown).GetPage();
            QCOMPARE(shown.windowTitle(), u"参数设置"_s);
            QCOMPARE(page.GetProvinceCombo()->currentText(), province);
            QCOMPARE(page.GetCityCombo()->currentText(), city);
            QCOMPARE(FieldText(page, u"LongitudeEdit"_s), QString::number(record.Longitude));
            QCOMPARE(FieldText(page, u"LatitudeEdit"_s), QString::number(record.Latitude));
            QCOMPARE(FieldText(page, u"RadiationEdit"_s), QString::number(record.Hht));
            QCOMPARE(FieldText(page, u"SunshineEdit"_s), QString::number(record.Sy));
            QCOMPARE(FieldText(page, u"TemperatureEdit"_s), QString::number(record.TYearAverage));
            QCOMPARE(AppTest::ComboEntries(page.GetClimateZoneCombo()), QStringList{record.ClimateZoneName});
            // Not from the wizard: every building use, the facilities following it.
            QVERIFY(page.GetBuildUseCombo()->isEnabled());
            QVERIFY(page.GetBuildUseCombo()->count() > 1);
            QVERIFY(AppTest::ChooseComboText(page.GetBuildUseCombo(), u"医院"_s));
            std::list<CSolarUsingWaterEquitmentInfo> groups;
            Kernel()->GetAdoCity()->GetUsingWaterEquitmentInfoList(u"医院"_s, groups);
            QCOMPARE(page.GetFacilityCombo()->count(), int(groups.size()));
            QCOMPARE(page.GetFacilityCombo()->currentText(), groups.front().Name);
            QTest::mouseClick(static_cast<CDialogParamSetBase&>(shown).GetOkButton(), Qt::LeftButton);
        });
        QCOMPARE(result, int(QDialog::Accepted));
        QCOMPARE(weather.Province, province);
        QCOMPARE(weather.City, city);
        QCOMPARE(weather.Latitude, record.Latitude);
        QCOMPARE(weather.Hht, record.Hht);
        QCOMPARE(weather.ResourceArea, record.ResourceArea);
        // The sun calculation moved there and the results are out of date.
        QCOMPARE(Kernel()->GetCalcWeather()->GetLatitude(), record.Latitude);
        QCOMPARE(Kernel()->GetCalcWeather()->GetLongitude(), record.Longitude);
        QVERIFY(!Kernel()->GetSimulationCal()->IsResultValid());
        QCOMPARE(prompts.texts(), QStringList());
    }

    // From the wizard: the wizard's choice wins over the project's place,
    // and the building use is the scheme's alone.
    void fromTheWizardShowsItsChoice()
    {
        const QString province = ProvinceWithTwoCities();
        const QString city = Cities(province).back();
        Kernel()->GetSchemeControl()->GetSchemeContext()->BuildUse = u"宿舍"_s;
        AppTest::ScriptedPrompts prompts;
        CDialogParamSetBase dialog;
        dialog.m_nFromWizard = 1;
        dialog.m_strProvince = province;
        dialog.m_strCity = city;
        Run(dialog, prompts, [&](QDialog& shown) {
            auto& page = *static_cast<CDialogParamSetBase&>(shown).GetPage();
            QCOMPARE(page.GetProvinceCombo()->currentText(), province);
            QCOMPARE(page.GetCityCombo()->currentText(), city);
            QVERIFY(!page.GetBuildUseCombo()->isEnabled());
            QCOMPARE(AppTest::ComboEntries(page.GetBuildUseCombo()), QStringList{u"宿舍"_s});
            std::list<CSolarUsingWaterEquitmentInfo> groups;
            Kernel()->GetAdoCity()->GetUsingWaterEquitmentInfoList(u"宿舍"_s, groups);
            QCOMPARE(page.GetFacilityCombo()->count(), int(groups.size()));
            shown.reject();
        });
    }

    // Another province without the current city takes its first city;
    // Cancel then writes nothing.
    void provinceChangeAndCancel()
    {
        const QString province = ProvinceWithTwoCities();
        const std::list<QString> cities = Cities(province);
        TableWeather first;
        QVERIFY(Kernel()->GetAdoCity()->GetCityParams(cities.front(), first));
        const CSolarParam before = *Kernel()->GetParam();
        AppTest::ScriptedPrompts prompts;
        CDialogParamSetBase dialog;
        const int result = Run(dialog, prompts, [&](QDialog& shown) {
            auto& page = *static_cast<CDialogParamSetBase&>(shown).GetPage();
            QVERIFY(AppTest::ChooseComboText(page.GetProvinceCombo(), province));
            QCOMPARE(page.GetCityCombo()->currentText(), cities.front());
            QCOMPARE(FieldText(page, u"RadiationEdit"_s), QString::number(first.Hht));
            QVERIFY(AppTest::ChooseComboText(page.GetCityCombo(), cities.back()));
            QTest::mouseClick(static_cast<CDialogParamSetBase&>(shown).GetCancelButton(), Qt::LeftButton);
        });
        QCOMPARE(result, int(QDialog::Rejected));
        QVERIFY(*Kernel()->GetParam() == before);
    }

    // Each zone shows its numeral and map; a zone outside 1 to 4 has no
    // map and OK keeps the project's zone.
    void resourceZones_data()
    {
        QTest::addColumn<int>("zone");
        QTest::addColumn<QString>("numeral");
        for (int zone = 1; zone <= 5; ++zone)
            QTest::addRow("zone %d", zone) << zone << QStringList{u"I"_s, u"II"_s, u"III"_s, u"IV"_s, u"V"_s}[zone - 1];
    }

    void resourceZones()
    {
        QFETCH(int, zone);
        QFETCH(QString, numeral);
        const QString city = u"北京"_s;
        QVERIFY(!AppTest::UseProgramFolderWithDatabaseEdits(
                     u"UPDATE Citys SET 资源区域 = %1 WHERE 名称 = '%2';"_s.arg(zone).arg(city))
                     .isEmpty());
        Kernel()->GetAdoCity()->CloseDB();
        QVERIFY(Kernel()->GetAdoCity()->LinkDB(JoinPath(GetPathProgram(), u"DataBase/solarData.db"_s)));
        Kernel()->GetParam()->Weather.ResourceArea = 2;

        AppTest::ScriptedPrompts prompts;
        CDialogParamSetBase dialog;
        Run(dialog, prompts, [&](QDialog& shown) {
            auto& page = *static_cast<CDialogParamSetBase&>(shown).GetPage();
            QCOMPARE(page.GetCityCombo()->currentText(), city);
            QCOMPARE(page.GetResourceZoneText(), numeral);
            const QPixmap map = page.GetMapLabel()->pixmap();
            if (zone <= 4) {
                const QImage expected(JoinPath(GetPathProgram(), u"images/map/地图-0%1.bmp"_s.arg(zone)));
                QVERIFY(!expected.isNull());
                QCOMPARE(map.toImage().convertToFormat(QImage::Format_RGB32),
                         expected.convertToFormat(QImage::Format_RGB32));
            } else {
                QVERIFY(map.isNull());
            }
            QTest::mouseClick(static_cast<CDialogParamSetBase&>(shown).GetOkButton(), Qt::LeftButton);
        });
        QCOMPARE(Kernel()->GetParam()->Weather.ResourceArea, zone <= 4 ? zone : 2);
    }

    // A city without transparencies: the message, and the rest is written.
    void cityWithoutTransparencies()
    {
        QVERIFY(!AppTest::UseProgramFolderWithDatabaseEdits(u"DELETE FROM 大气透明系数 WHERE 站名 = '北京';"_s)
                     .isEmpty());
        Kernel()->GetAdoCity()->CloseDB();
        QVERIFY(Kernel()->GetAdoCity()->LinkDB(JoinPath(GetPathProgram(), u"DataBase/solarData.db"_s)));
        Kernel()->GetParam()->Weather.Hht = 1.0;
        const double cn = Kernel()->GetParam()->Environment.GetCN(7);

        AppTest::ScriptedPrompts prompts;
        CDialogParamSetBase dialog;
        prompts.AnswerDialog([](QDialog& shown) {
                   QTest::mouseClick(static_cast<CDialogParamSetBase&>(shown).GetOkButton(), Qt::LeftButton);
               })
            .AnswerMessage(MessageResult::Ok);
        QCOMPARE(dialog.DoModal(), int(QDialog::Accepted));
        QCOMPARE(prompts.texts(), QStringList{u"对应城市大气透明度没有读到数据!"_s});
        TableWeather record;
        QVERIFY(Kernel()->GetAdoCity()->GetCityParams(u"北京"_s, record));
        QCOMPARE(Kernel()->GetParam()->Weather.Hht, record.Hht);
        QCOMPARE(Kernel()->GetParam()->Environment.GetCN(7), cn);
    }
};

TESMORA_APP_TEST(DialogParamSetBaseTest);

#include "DialogParamSetBaseTest.moc"
