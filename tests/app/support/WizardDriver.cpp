#include "support/WizardDriver.h"

#include "support/AppTestHarness.h"

#include "database/SolarDataAdoCity.h"
#include "design/SolarCalcWeather.h"
#include "design/SolarSchemeControl.h"
#include "model/SolarApplication.h"
#include "model/SolarCalendar.h"
#include "platform/PathUtil.h"
#include "shell/TesmoraApp.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <sqlite3.h>

#include <cmath>

using namespace Qt::StringLiterals;

namespace AppTest {

CSolarApplication* Kernel()
{
    return GetSolarApplication();
}

CSolarSchemeControl* Control()
{
    return Kernel()->GetSchemeControl();
}

WizardProgram::WizardProgram()
{
    ClearProfile();
    UseProgramFolder();
    m_prompts = std::make_unique<ScriptedPrompts>();
    m_app = std::make_unique<CTesmoraApp>(QStringList());
    m_started = m_app->InitInstance();
}

WizardProgram::~WizardProgram()
{
    Exit();
    m_prompts.reset();
}

CMainFrame* WizardProgram::frame() const
{
    return m_app ? m_app->GetMainWnd() : nullptr;
}

void WizardProgram::Exit()
{
    if (!m_app)
        return;
    m_app->ExitInstance();
    m_app.reset();
}

QString UseProgramFolderWithDatabaseEdits(const QString& sql)
{
    const QString folder = UseProgramFolder(false);
    QDir().mkpath(folder + u"DataBase"_s);
    const QString database = folder + u"DataBase/solarData.db"_s;
    if (!QFile::copy(ShippedProgramFolder() + u"DataBase/solarData.db"_s, database)) {
        QTest::qFail("cannot copy the design database", __FILE__, __LINE__);
        return QString();
    }
    QFile::setPermissions(database, QFile::ReadOwner | QFile::WriteOwner);
    sqlite3* db = nullptr;
    bool ok = sqlite3_open(database.toUtf8().constData(), &db) == SQLITE_OK;
    char* error = nullptr;
    if (ok)
        ok = sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &error) == SQLITE_OK;
    if (!ok) {
        const QByteArray text = error ? QByteArray(error) : QByteArray(sqlite3_errmsg(db));
        QTest::qFail(text.constData(), __FILE__, __LINE__);
    }
    sqlite3_free(error);
    sqlite3_close(db);
    return ok ? folder : QString();
}

bool ChooseComboText(QComboBox* combo, const QString& text)
{
    const int target = combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (target < 0)
        return false;
    combo->setFocus();
    if (combo->currentIndex() != 0)
        QTest::keyClick(combo, Qt::Key_Home);
    while (combo->currentIndex() < target)
        QTest::keyClick(combo, Qt::Key_Down);
    return combo->currentText() == text;
}

void TypeIntoCell(QAbstractItemView* view, int row, int column, const QString& text)
{
    // Editors closed before are gone first.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    view->setFocus();
    view->setCurrentIndex(view->model()->index(row, column));
    QTest::keyClick(view, Qt::Key_F2);
    // The open editor lies over the cell.
    const QRect cell = view->visualRect(view->currentIndex());
    QLineEdit* editor = nullptr;
    for (QLineEdit* child : view->viewport()->findChildren<QLineEdit*>()) {
        if (child->isVisible() && cell.contains(child->geometry().center()))
            editor = child;
    }
    QVERIFY2(editor, "no cell editor opened");
    editor->selectAll();
    QTest::keyClicks(editor, text);
    // The view commits the editor's text on the next turn of the loop.
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

CSolarUsingWaterEquitmentInfo TenFlats()
{
    CSolarUsingWaterEquitmentInfo group;
    group.Name = u"住宅"_s;
    group.QuotaLow = 60.0;
    group.QuotaHigh = 60.0;
    group.TempUse = 50.0;
    group.PeoplePerDoor = 3.0;
    group.DoorCount = 10.0;
    return group;
}

std::pair<QString, QString> ProvinceWithSecondCity()
{
    CSolarDataAdoCity* database = GetSolarApplication()->GetAdoCity();
    std::list<QString> provinces;
    database->GetAllProvinces(provinces);
    for (const QString& province : provinces) {
        std::list<QString> cities;
        database->GetAllCitys(province, cities);
        if (cities.size() >= 2)
            return {province, *std::next(cities.begin())};
    }
    return {};
}

QPushButton* FindButton(QWidget* parent, const QString& text)
{
    for (QPushButton* button : parent->findChildren<QPushButton*>()) {
        if (button->text() == text)
            return button;
    }
    return nullptr;
}

void ClickButton(QWidget* parent, const QString& text)
{
    QPushButton* button = FindButton(parent, text);
    if (!button) {
        QTest::qFail(qPrintable(u"no button "_s + text), __FILE__, __LINE__);
        return;
    }
    QTest::mouseClick(button, Qt::LeftButton);
}

double HandDailyRadiation(int month, double tilt, double azimuth)
{
    CSolarCalcWeather sun = *GetSolarApplication()->GetCalcWeather();
    sun.SetSurfacesInfoDeg(tilt, azimuth);
    return sun.CalTiltedSurfacesRadiationMonth(month) * 1000000.0 / GetDayOfMonth(month);
}

double HandCollectorArea(int month, double tilt, double azimuth)
{
    const CSolarParam& param = *GetSolarApplication()->GetParam();
    const CSolarSchemeControl& control = *GetSolarApplication()->GetSchemeControl();
    const ConstructTypeCollect& type = control.GetConstructTypeCollect();
    double qw = 0.0;
    for (const CSolarUsingWaterEquitmentInfo& group : control.GetUsingWaterEquitmentInfos())
        qw += group.QuotaLow * group.PeoplePerDoor * group.DoorCount;
    const double tUse = control.GetUsingWaterEquitmentInfos().front().TempUse;
    const double j = HandDailyRadiation(month, tilt, azimuth);
    const double g = j / (param.Weather.Sy * 3600.0);
    const double x = (tUse - param.Environment.GetTemperatureEnvironment(month)) / g;
    const double eta = type.C0 - type.A1 * x - type.A2 * g * x * x;
    return control.GetSolarFractionDesign() * param.Thermal.GetWaterC() * param.Thermal.GetWaterP() * qw
        * (tUse - param.Environment.GetTemperatureTapWater(month))
        / (1000.0 * j * eta * (1.0 - control.GetLossFractionDesign()));
}

double HandPumpHead(double ch, double innerDiameterMm, double flowLs, double lengthM, double factor,
                    double buildingHeightM)
{
    const double d = innerDiameterMm / 1000.0; // m
    const double q = flowLs / 1000.0;          // m3/s
    const double gradient = 105.0 * std::pow(ch, -1.85) * std::pow(d, -4.87) * std::pow(q, 1.85); // kPa/m
    const double friction = gradient * lengthM * 101.972 / 1000.0;                                 // m
    return std::trunc((friction * factor + buildingHeightM) * 100.0) / 100.0;
}

} // namespace AppTest
