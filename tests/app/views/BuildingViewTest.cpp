#include "support/AppTestHarness.h"

#include "views/SolarViewBuilding.h"

#include "design/SolarCalcWeather.h"
#include "design/SolarSchemeControl.h"
#include "model/SolarApplication.h"
#include "model/SolarCalendar.h"
#include "model/SolarBuilding.h"
#include "model/SolarModel.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QOpenGLWidget>
#include <QPointF>
#include <QTest>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <cmath>
#include <memory>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(SVector)

namespace {

constexpr double kDeg = 3.141592653589793 / 180.0;

CSolarModel* Model()
{
    return GetSolarApplication()->GetModel();
}

// The application's model holding the default building only.
void UseDefaultBuilding()
{
    Model()->ClearShelterBuilds();
    Model()->GetDesignBuild()->Clear();
    LoadDefaultSolarModel();
}

// Where the camera's orthographic projection puts a model point, in pixels
// from the top left of its screen.
QPointF ScreenOf(const ZorlGlCamera& camera, const SPoint& p)
{
    const SVector forward = (camera.m_Ref - camera.m_Eye).normal();
    const SVector right = forward.crossProduct(camera.m_VecUp).normal();
    const SVector up = right.crossProduct(forward);
    const SVector d = p - camera.m_Eye;
    return QPointF(camera.m_ScreenWidth / 2 + d.docProduct(right) / camera.m_ViewWidth
                       * camera.m_ScreenWidth,
                   camera.m_ScreenHeight / 2 - d.docProduct(up) / camera.m_ViewHeight
                       * camera.m_ScreenHeight);
}

std::vector<SPoint> Corners(const SExtent& e)
{
    std::vector<SPoint> corners;
    for (double x : {e.minCorner.x, e.maxCorner.x})
        for (double y : {e.minCorner.y, e.maxCorner.y})
            for (double z : {e.minCorner.z, e.maxCorner.z})
                corners.push_back(SPoint(x, y, z));
    return corners;
}

void ExpectVector(const SVector& actual, const SVector& expected)
{
    QVERIFY2(std::fabs(actual.x - expected.x) < 1e-9 && std::fabs(actual.y - expected.y) < 1e-9
                 && std::fabs(actual.z - expected.z) < 1e-9,
             qPrintable(u"(%1, %2, %3)"_s.arg(actual.x).arg(actual.y).arg(actual.z)));
}

// What a picture of the view shows, pixel by pixel.
enum class Seen { Background, LitGround, ShadedGround, Building };

// The ground is the one yellow surface; the background is white.
Seen Classify(QRgb pixel, int litGroundRed)
{
    const int r = qRed(pixel), g = qGreen(pixel), b = qBlue(pixel);
    if (r > 245 && g > 245 && b > 245)
        return Seen::Background;
    if (r > b + 40 && g > b + 40)
        return r >= litGroundRed - 3 ? Seen::LitGround : Seen::ShadedGround;
    return Seen::Building;
}

// The most common red of yellow pixels: the sunlit ground.
int LitGroundRed(const QImage& image)
{
    std::vector<int> counts(256, 0);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (qRed(p) > qBlue(p) + 40 && qGreen(p) > qBlue(p) + 40)
                ++counts[qRed(p)];
        }
    return int(std::max_element(counts.begin(), counts.end()) - counts.begin());
}

struct PictureFacts
{
    QRect building;       // bounding box of the building's pixels
    QPointF shadowMiddle; // centre of the shaded ground
    int shadow = 0;       // shaded ground pixels
    QImage shadowMask;
};

PictureFacts Read(const QImage& image)
{
    PictureFacts facts;
    const int lit = LitGroundRed(image);
    facts.shadowMask = QImage(image.size(), QImage::Format_Mono);
    facts.shadowMask.fill(0);
    double sx = 0, sy = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            switch (Classify(image.pixel(x, y), lit)) {
            case Seen::Building:
                facts.building |= QRect(x, y, 1, 1);
                break;
            case Seen::ShadedGround:
                ++facts.shadow;
                sx += x;
                sy += y;
                facts.shadowMask.setPixel(x, y, 1);
                break;
            default:
                break;
            }
        }
    if (facts.shadow > 0)
        facts.shadowMiddle = QPointF(sx / facts.shadow, sy / facts.shadow);
    return facts;
}

// A window holding a shown building view of 800 x 600.
struct ShownView
{
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    CSolarViewBuilding* view = nullptr;

    ShownView()
    {
        auto* layout = new QVBoxLayout(window.get());
        layout->setContentsMargins(0, 0, 0, 0);
        view = new CSolarViewBuilding;
        view->setParent(window.get());
        view->OnCreate();
        view->setFixedSize(800, 600);
        layout->addWidget(view);
        window->show();
    }

    QImage Grab() const { return view->GetGlWidget()->grabFramebuffer(); }
};

QImage Picture(CSolarViewBuilding* view, const SolarTime& time)
{
    view->SetSunTime(time);
    return view->GetGlWidget()->grabFramebuffer();
}

// In a real X window the picture must be drawn, never skipped.
bool MustDraw()
{
    return QGuiApplication::platformName() == u"xcb"_s;
}

} // namespace

// The 3-D building view: its camera fit, sun and animation (without
// OpenGL), the notice where no context can be made, and, in a real window,
// the picture of the default building in the sun.
class BuildingViewTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        AppTest::UseProgramFolder();
        UseDefaultBuilding();
    }

    void fitsTheCameraOnlyWhenTheExtentChanges()
    {
        CSolarViewBuilding view;
        ZorlGlCamera& camera = *view.GetCamera();
        camera.setScreenSize(800, 600);
        QVERIFY(view.FitCameraToModel());
        QCOMPARE(camera.m_ViewType, int(ZorlGlCamera::ViewSouthEast));
        QVERIFY(camera.m_Ref == SPoint(6150, 6100, 6400));
        const SVector toEye = (camera.m_Eye - camera.m_Ref).normal();
        ExpectVector(toEye, SVector(1, -1, 1).normal());
        // Three times the larger span high, the screen's proportions wide.
        QCOMPARE(camera.m_ViewHeight, 3 * 12300.0);
        QCOMPARE(camera.m_ViewWidth, 3 * 12300.0 * 800 / 600);
        QCOMPARE(camera.m_Near, -(6400 + 3 * 12300.0));
        QCOMPARE(camera.m_Far, -(6400 - 3 * 12300.0));
        for (const SPoint& corner : Corners(Model()->GetExtent())) {
            const QPointF p = ScreenOf(camera, corner);
            QVERIFY2(p.x() > 0 && p.x() < 800 && p.y() > 0 && p.y() < 600,
                     qPrintable(u"%1 %2"_s.arg(p.x()).arg(p.y())));
        }

        // Turned by the user: kept while the model stays.
        camera.rotate(0.03, QPoint(10, 10), QPoint(20, 10));
        const SPoint turned = camera.m_Eye;
        QVERIFY(!view.FitCameraToModel());
        QVERIFY(camera.m_Eye == turned);

        // A shelter that enlarges the model: refitted and south-east again.
        SPolygon footprint;
        footprint.points = {SPoint(20000, 0, 0), SPoint(30000, 0, 0), SPoint(30000, 8000, 0),
                            SPoint(20000, 8000, 0)};
        Model()->AddShelterBuild()->SetShelterInfo(footprint, 20000);
        QVERIFY(view.FitCameraToModel());
        QVERIFY(camera.m_Ref == SPoint(15000, 6100, 10000));
        ExpectVector((camera.m_Eye - camera.m_Ref).normal(), SVector(1, -1, 1).normal());
        QVERIFY(!view.FitCameraToModel());
    }

    void lightFollowsTheSun_data()
    {
        QTest::addColumn<double>("altitude");
        QTest::addColumn<double>("azimuth");
        QTest::addColumn<SVector>("light");
        const double c30 = std::cos(30 * kDeg), s30 = std::sin(30 * kDeg);
        const double r = std::sqrt(0.5);
        QTest::newRow("south, 30 degrees up") << 30 * kDeg << 0.0 << SVector(0, -c30, s30);
        QTest::newRow("west, 45 degrees up") << 45 * kDeg << 90 * kDeg << SVector(-r, 0, r);
        QTest::newRow("east at the horizon") << 0.0 << -90 * kDeg << SVector(1, 0, 0);
        QTest::newRow("below the horizon") << -5 * kDeg << 30 * kDeg << SVector(0, 0, 0);
    }
    void lightFollowsTheSun()
    {
        QFETCH(double, altitude);
        QFETCH(double, azimuth);
        QFETCH(SVector, light);
        CSolarViewBuilding view;
        view.SetSunLight(altitude, azimuth);
        ExpectVector(view.GetDraw()->GetLightPos(), light);
        ExpectVector(view.GetDraw()->GetLightDirection(), light * -1.0);
    }

    // The sun of hours 0 to 23 of the day, one a step, then the end; a
    // second start while it runs changes nothing.
    void animationShowsTheTwentyFourHoursOfTheDay()
    {
        CSolarViewBuilding view;
        const CSolarCalcWeather* weather = GetSolarApplication()->GetCalcWeather();
        view.StartSunAnimation(QDate(1999, 6, 21));
        QVERIFY(view.IsSunAnimating());
        int dark = 0;
        for (int hour = 0; hour < 24; ++hour) {
            if (hour == 5) {
                view.StartSunAnimation(QDate(1999, 1, 1));
                QCOMPARE(view.GetAnimationHour(), 5);
            }
            QVERIFY(view.StepSunAnimation());
            SunPosData sun;
            weather->CalSunPosData(SolarTime(1999, 6, 21, hour, 0, 0), sun);
            ExpectVector(view.GetDraw()->GetLightPos(), SunLightPosition(sun.altitude, sun.azimuth));
            dark += view.GetDraw()->GetLightPos().length() == 0.0 ? 1 : 0;
        }
        QVERIFY(dark >= 8); // the nights of a summer day
        QVERIFY(view.IsSunAnimating());
        QVERIFY(!view.StepSunAnimation());
        QVERIFY(!view.IsSunAnimating());
        // The light keeps the last hour's sun (23:00: none).
        ExpectVector(view.GetDraw()->GetLightPos(), SVector(0, 0, 0));

        // Once ended, a new run starts.
        view.StartSunAnimation(QDate(1999, 1, 1));
        QCOMPARE(view.GetAnimationHour(), 0);
        QVERIFY(view.IsSunAnimating());
    }

    void extrusionEndsBelowTheGroundOrPastItsEdge_data()
    {
        QTest::addColumn<double>("altitude");
        QTest::newRow("overhead") << 90.0;
        QTest::newRow("30 degrees") << 30.0;
        QTest::newRow("10.6 degrees") << 10.6;
        QTest::newRow("5 degrees") << 5.0;
        QTest::newRow("1 degree") << 1.0;
        QTest::newRow("at the horizon") << 0.0;
    }
    void extrusionEndsBelowTheGroundOrPastItsEdge()
    {
        QFETCH(double, altitude);
        const SExtent extent = Model()->GetExtent();
        const double s = 12300;
        for (double azimuth : {0.0, 35.0, -90.0, 135.0}) {
            const SVector direction = SunLightPosition(altitude * kDeg, azimuth * kDeg) * -1.0;
            const double length = ShadowExtrusionLength(extent, direction);
            QVERIFY(length >= 70000);
            for (const SPoint& corner : Corners(extent)) {
                const SPoint end = corner + direction * length;
                const bool below = end.z < -100;
                const bool past = std::fabs(end.x - 6150) > 2 * s || std::fabs(end.y - 6100) > 2 * s;
                QVERIFY2(below || past, qPrintable(u"azimuth %1"_s.arg(azimuth)));
            }
        }
    }

    void dragTurnsAndWheelZoomsPerNotch()
    {
        CSolarViewBuilding view;
        view.resize(400, 400);
        ZorlGlCamera& camera = *view.GetCamera();
        camera.setScreenSize(400, 400);
        view.FitCameraToModel();
        const SPoint eye = camera.m_Eye;
        const double height = camera.m_ViewHeight;

        auto move = [&view](QPoint p, Qt::MouseButtons buttons) {
            QMouseEvent event(QEvent::MouseMove, QPointF(p), view.mapToGlobal(QPointF(p)),
                              Qt::NoButton, buttons, Qt::NoModifier);
            QApplication::sendEvent(&view, &event);
        };
        move(QPoint(100, 100), Qt::NoButton);
        QVERIFY(camera.m_Eye == eye);
        QTest::mousePress(&view, Qt::LeftButton, Qt::NoModifier, QPoint(100, 100));
        move(QPoint(110, 100), Qt::LeftButton);
        const double turned = (camera.m_Eye - eye).length();
        QVERIFY(turned > 1.0);
        move(QPoint(110, 100), Qt::LeftButton); // the same point: no turn
        QCOMPARE((camera.m_Eye - eye).length(), turned);
        QTest::mouseRelease(&view, Qt::LeftButton, Qt::NoModifier, QPoint(110, 100));
        const SPoint released = camera.m_Eye;
        move(QPoint(150, 130), Qt::NoButton);
        QVERIFY(camera.m_Eye == released);

        auto wheel = [&view](int delta) {
            QWheelEvent event(QPointF(200, 200), view.mapToGlobal(QPointF(200, 200)), QPoint(),
                              QPoint(0, delta), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                              false);
            QApplication::sendEvent(&view, &event);
        };
        wheel(120);
        QCOMPARE(camera.m_ViewHeight, height * 0.9);
        wheel(60); // half a notch: nothing yet
        QCOMPARE(camera.m_ViewHeight, height * 0.9);
        wheel(60);
        QCOMPARE(camera.m_ViewHeight, height * 0.9 * 0.9);
        wheel(-240);
        QVERIFY(std::fabs(camera.m_ViewHeight - height * 0.81 * 1.21) < 1e-6);
    }

    void noticeWhereNoContextCanBeMade()
    {
        if (QGuiApplication::platformName() != u"offscreen"_s)
            QSKIP("only the offscreen platform has no OpenGL windows");
        QVERIFY(!CanCreateBuildingViewContext());
        CSolarViewBuilding view;
        QVERIFY(view.OnCreate());
        QVERIFY(view.GetGlWidget() == nullptr);
        QVERIFY(view.GetNotice());
        QCOMPARE(view.GetNotice()->text(), u"无法创建OpenGL绘图环境，不能显示建筑示意图"_s);
        // The view still keeps its camera and sun for when it is shown.
        view.SetSunLight(0.5, 0.0);
        QVERIFY(view.GetDraw()->GetLightPos().length() > 0.0);
    }

    // The shipped villa and hotel with the collectors a scheme lays on
    // them, at 09:00 on 21 December (villa.png, hotel.png): whole in the
    // picture, the collectors shown, a shadow on the ground.
    void drawsTheShippedBuildingsWithTheirCollectors_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("picture");
        QTest::newRow("villa") << u"别墅两层.xml"_s << u"villa.png"_s;
        QTest::newRow("hotel") << u"宾馆八层.xml"_s << u"hotel.png"_s;
    }
    void drawsTheShippedBuildingsWithTheirCollectors()
    {
        QFETCH(QString, file);
        QFETCH(QString, picture);
        if (!CanCreateBuildingViewContext()) {
            if (MustDraw())
                QFAIL("no OpenGL context with a stencil buffer on this display");
            QSKIP("no OpenGL windows on this platform");
        }
        CSolarSchemeControl* control = GetSolarApplication()->GetSchemeControl();
        control->GetSchemeContext()->FileNameBuildModel = file;
        StructCollectorUseInfo use = control->GetCollectorUseInfo();
        use.CollectNum = 4;
        use.TiltRad = 30 * kDeg;
        use.AzimuthRad = 0.0;
        use.RowSpace = 3.0; // m
        control->SetCollectorUseInfo(use);
        AppTest::MessageCapture messages;
        QVERIFY(control->ReadXmlBuildToProject());
        QCOMPARE(Model()->GetDesignBuild()->GetCollectors().size(), size_t(4));

        ShownView shown;
        QVERIFY(QTest::qWaitForWindowExposed(shown.window.get()));
        const QImage image = Picture(shown.view, SolarTime(1999, 12, 21, 9, 0, 0));
        QVERIFY(image.save(AppTest::OutputFolder() + picture));
        QCOMPARE(messages.texts(), QStringList());
        const PictureFacts facts = Read(image);
        QVERIFY(QRect(2, 2, 796, 596).contains(facts.building));
        QVERIFY(facts.shadow > 2000);
        int collector = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QRgb p = image.pixel(x, y);
                collector += qBlue(p) > qRed(p) + 60 && qGreen(p) < qBlue(p) - 60;
            }
        QVERIFY2(collector > 20, qPrintable(QString::number(collector)));
    }

    // A panel lying on a low roof, facing the sun, in the shade of a second
    // panel above it: the shade shows on the lower one (shadow.png).
    void sunFacingPanelShowsTheShadeOfAPanelAboveIt()
    {
        if (!CanCreateBuildingViewContext()) {
            if (MustDraw())
                QFAIL("no OpenGL context with a stencil buffer on this display");
            QSKIP("no OpenGL windows on this platform");
        }
        CSolarBuilding* podium = Model()->GetDesignBuild();
        podium->Clear();
        podium->SetShapeEasyCubiodInfo(30000, 20000, 5000);
        auto addPanel = [podium](SPoint centre, double width, double length) {
            CSolarEntityCollector panel(centre);
            panel.SetWidth(width);
            panel.SetLength(length);
            panel.SetAng_S(0);
            podium->AddCollector(panel);
        };
        addPanel(SPoint(15000, 6000, 5200), 8000, 8000);
        addPanel(SPoint(15000, 8000, 8000), 2000, 1000);

        ShownView shown;
        QVERIFY(QTest::qWaitForWindowExposed(shown.window.get()));
        ZorlGlCamera& camera = *shown.view->GetCamera();
        shown.view->FitCameraToModel(); // the first paint may have fitted it already
        QVERIFY(camera.m_Ref == SPoint(15000, 10000, 2500));
        camera.zoom(0.25);
        shown.view->SetSunLight(70 * kDeg, 0.0); // high in the south
        const QImage image = shown.Grab();
        QVERIFY(image.save(AppTest::OutputFolder() + u"shadow.png"_s));

        int lit = 0;
        int shaded = 0;
        int brightest = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QRgb p = image.pixel(x, y);
                if (qBlue(p) > qRed(p) + 60 && qGreen(p) < qBlue(p) - 60)
                    brightest = std::max(brightest, qBlue(p));
            }
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QRgb p = image.pixel(x, y);
                if (!(qBlue(p) > qRed(p) + 60 && qGreen(p) < qBlue(p) - 60))
                    continue;
                if (qBlue(p) < brightest * 0.95)
                    ++shaded;
                else
                    ++lit;
            }
        // The upper panel's shade is about 2 m x 1 m of the 8 m x 8 m panel.
        QVERIFY2(shaded > 300, qPrintable(u"%1 shaded of %2"_s.arg(shaded).arg(lit + shaded)));
        QVERIFY(lit > 10 * shaded);
    }

    // The default building at 08:00 and 16:00 on 21 June, 800 x 600, as
    // building-0800.png and building-1600.png: whole in the picture, its
    // shadow on the ground on the two sides.
    void drawsTheDefaultBuildingWithItsShadows()
    {
        if (!CanCreateBuildingViewContext()) {
            if (MustDraw())
                QFAIL("no OpenGL context with a stencil buffer on this display");
            QSKIP("no OpenGL windows on this platform");
        }
        AppTest::MessageCapture messages;
        ShownView shown;
        QVERIFY(QTest::qWaitForWindowExposed(shown.window.get()));
        QVERIFY(shown.view->GetGlWidget());
        QCOMPARE(shown.view->GetGlWidget()->size(), QSize(800, 600));
        const QImage morning = Picture(shown.view, SolarTime(1999, 6, 21, 8, 0, 0));
        QVERIFY(shown.view->IsDrawingReady());
        const QImage afternoon = Picture(shown.view, SolarTime(1999, 6, 21, 16, 0, 0));
        QCOMPARE(messages.texts(), QStringList());
        QCOMPARE(morning.size(), QSize(800, 600));
        QVERIFY(morning.save(AppTest::OutputFolder() + u"building-0800.png"_s));
        QVERIFY(afternoon.save(AppTest::OutputFolder() + u"building-1600.png"_s));

        const PictureFacts am = Read(morning);
        const PictureFacts pm = Read(afternoon);
        for (const PictureFacts* facts : {&am, &pm}) {
            QVERIFY(facts->building.isValid());
            QVERIFY2(QRect(2, 2, 796, 596).contains(facts->building),
                     qPrintable(u"building at %1,%2 %3x%4"_s.arg(facts->building.x())
                                    .arg(facts->building.y()).arg(facts->building.width())
                                    .arg(facts->building.height())));
            QVERIFY(facts->building.width() > 150);
            QVERIFY(facts->shadow > 2000);
        }
        // Morning sun in the east throws the shadow west (left in the
        // south-east view), afternoon sun the other way.
        QVERIFY2(am.shadowMiddle.x() + 80 < pm.shadowMiddle.x(),
                 qPrintable(u"%1 %2"_s.arg(am.shadowMiddle.x()).arg(pm.shadowMiddle.x())));
        int both = 0;
        for (int y = 0; y < 600; ++y)
            for (int x = 0; x < 800; ++x)
                both += am.shadowMask.pixelIndex(x, y) && pm.shadowMask.pixelIndex(x, y);
        QVERIFY(both < std::min(am.shadow, pm.shadow) / 3);
    }
};

TESMORA_APP_TEST(BuildingViewTest);

#include "BuildingViewTest.moc"
