#include "support/AppTestHarness.h"

#include "database/SolarDataAdoCity.h"
#include "design/SolarSchemeControl.h"
#include "model/SolarApplication.h"
#include "persist/SolarXmlSaveTesmroa.h"
#include "platform/PathUtil.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Pixels of the picture where the two schemes' pictures differ, and a
// sample of the rest, outside every label box of either system.
struct Samples
{
    QList<QPoint> differing;
    QList<QPoint> common;
};

Samples SamplePictures(const QImage& drain, const QImage& standard, const QList<QRect>& labels)
{
    Samples samples;
    for (int y = 0; y < drain.height(); y += 2) {
        for (int x = 0; x < drain.width(); x += 2) {
            bool inLabel = false;
            for (const QRect& label : labels)
                inLabel = inLabel || label.adjusted(-2, -2, 2, 30).contains(x, y);
            if (inLabel)
                continue;
            if (drain.pixel(x, y) != standard.pixel(x, y))
                samples.differing << QPoint(x, y);
            else if ((x + y) % 14 == 0 && qGray(drain.pixel(x, y)) < 250)
                samples.common << QPoint(x, y);
        }
    }
    return samples;
}

double Agreement(const QImage& shot, const QImage& picture, QPoint offset, const QList<QPoint>& points)
{
    int same = 0;
    for (const QPoint& p : points) {
        const QPoint at = offset + p;
        if (shot.rect().contains(at) && (shot.pixel(at) & 0xFFFFFF) == (picture.pixel(p) & 0xFFFFFF))
            ++same;
    }
    return points.isEmpty() ? 0.0 : double(same) / points.size();
}

// Where on the screen the picture stands best, by its common pixels.
QPoint BestOffset(const QImage& shot, const QImage& picture, const QList<QPoint>& points, double& score)
{
    QPoint best;
    score = -1.0;
    QList<QPoint> probe = points.mid(0, 60);
    for (int y = 0; y + picture.height() / 2 < shot.height(); ++y) {
        for (int x = 0; x + picture.width() / 2 < shot.width(); ++x) {
            const double quick = Agreement(shot, picture, QPoint(x, y), probe);
            if (quick < 0.9)
                continue;
            const double full = Agreement(shot, picture, QPoint(x, y), points);
            if (full > score) {
                score = full;
                best = QPoint(x, y);
            }
        }
    }
    return best;
}

QList<QRect> LabelBoxes()
{
    QList<QRect> boxes;
    for (CSolarConstruct* construct : *GetSolarApplication()->GetSolarSystem()->GetContructList())
        boxes << construct->GetContructGraph()->GetTextPoint();
    return boxes;
}

} // namespace

// From outside, as a user starts it: "Tesmora <file>" with a project of the
// "定温放水" scheme shows that scheme's picture on the screen.
class CommandLineScreenTest : public QObject
{
    Q_OBJECT

private slots:
    void commandLineProjectShowsItsSchemesPicture()
    {
        if (QGuiApplication::platformName() != u"xcb"_s)
            QSKIP("needs a real X screen (runs under Xvfb)");
        AppTest::PrepareStart();
        AppTest::MessageCapture messages;
        CSolarApplication* kernel = GetSolarApplication();
        kernel->GetAdoCity()->LinkDB(JoinPath(GetPathProgram(), u"DataBase/solarData.db"_s));

        // The default scheme's picture and label boxes.
        const QImage standard(JoinPath(GetPathProgram(), kernel->GetSolarSystem()->GetSchemeContext()->SystemPicture));
        QVERIFY(!standard.isNull());
        QVERIFY(kernel->GetSchemeControl()->SetSystem());
        QList<QRect> labels = LabelBoxes();

        // A project of the "定温放水" scheme.
        std::list<CSolarSchemeContext> schemes;
        QVERIFY(kernel->GetAdoCity()->GetSolarSchemeList(schemes));
        const CSolarSchemeContext* drain = nullptr;
        for (const CSolarSchemeContext& scheme : schemes) {
            if (scheme.Name.contains(u"定温放水"_s))
                drain = &scheme;
        }
        QVERIFY(drain);
        kernel->GetSchemeControl()->SetSchemeContext(*drain);
        QVERIFY(kernel->GetSchemeControl()->SetSystem());
        labels += LabelBoxes();
        const QImage picture(JoinPath(GetPathProgram(), drain->SystemPicture));
        QVERIFY(!picture.isNull());
        QCOMPARE(picture.size(), standard.size());
        QTemporaryDir dir;
        const QString path = dir.filePath(u"BarsSchematic.TMPRJ"_s);
        QVERIFY(SolarXmlSaveTesmroa().SaveTesmoraXMLFile(path));
        kernel->GetAdoCity()->CloseAdoImplement();
        AppTest::PrepareStart();

        const Samples samples = SamplePictures(picture, standard, labels);
        QVERIFY(samples.differing.size() > 100);

        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"QT_QPA_PLATFORM"_s, u"xcb"_s);
        environment.insert(u"XDG_CONFIG_HOME"_s, dir.filePath(u"config"_s));
        program.setProcessEnvironment(environment);
        program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        program.start(AppTest::ShippedProgramFolder() + u"Tesmora"_s, {path});
        QVERIFY(program.waitForStarted(10000));

        // Wait for the picture to appear.
        QElapsedTimer clock;
        clock.start();
        QImage shot;
        QPoint offset;
        double score = 0.0;
        while (clock.elapsed() < 30000) {
            QTest::qWait(300);
            shot = QGuiApplication::primaryScreen()->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
            offset = BestOffset(shot, picture, samples.common, score);
            if (score > 0.97)
                break;
        }
        shot.save(AppTest::OutputFolder() + u"command-line-project.png"_s);
        program.terminate();
        if (!program.waitForFinished(10000))
            program.kill();
        program.waitForFinished(5000);

        QVERIFY2(score > 0.97, qPrintable(QString::number(score)));
        // Where the two schemes differ, the screen shows the project's.
        const double own = Agreement(shot, picture, offset, samples.differing);
        const double other = Agreement(shot, standard, offset, samples.differing);
        QVERIFY2(own > 0.9 && own > other + 0.5, qPrintable(u"%1 / %2"_s.arg(own).arg(other)));
    }
};

TESMORA_APP_TEST(CommandLineScreenTest);

#include "CommandLineScreenTest.moc"
