#include "support/AppTestHarness.h"
#include "support/WizardDriver.h"

#include "settings/DialogRoofAreaDemand.h"
#include "shell/MainFrame.h"
#include "shell/TesmoraApp.h"
#include "wizard/DialogWelcome.h"
#include "wizard/FormViewScheme.h"
#include "wizard/FormViewSchemeIIParamSetBase.h"
#include "widgets/XTPCaption.h"

#include <QColor>
#include <QDialog>
#include <QImage>
#include <QPushButton>
#include <QTest>

#include <unordered_map>

using namespace Qt::StringLiterals;

namespace {

struct ColourCount
{
    int colours = 0;
    double largestShare = 0.0; // of all pixels
};

ColourCount CountColours(const QImage& picture)
{
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    std::unordered_map<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            ++counts[line[x] & 0xffffff];
    }
    int largest = 0;
    for (const auto& [colour, count] : counts)
        largest = std::max(largest, count);
    return ColourCount{int(counts.size()), double(largest) / (image.width() * image.height())};
}

} // namespace

// What the user sees of the start view and the first wizard page; the
// pictures are left in the test folder for people to look at.
class WizardScreensTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        AppTest::ClearProfile();
        AppTest::UseProgramFolder();
        m_app = std::make_unique<CTesmoraApp>(QStringList());
        QVERIFY(m_app->InitInstance());
        m_frame = m_app->GetMainWnd();
    }

    void cleanup()
    {
        m_app->ExitInstance();
        m_app.reset();
    }

    // The welcome picture fills the view at any size, with the buttons in
    // the middle.
    void welcomePageAtTwoSizes()
    {
        auto* start = qobject_cast<CFormViewScheme*>(m_frame->GetStartView());
        QVERIFY(start);
        const QSize sizes[] = {QSize(1000, 700), QSize(1280, 880)};
        for (const QSize& size : sizes) {
            m_frame->resize(size);
            QCoreApplication::processEvents();
            const QImage shot = start->grab().toImage();
            QVERIFY(shot.save(AppTest::OutputFolder()
                              + u"welcome-%1x%2.png"_s.arg(size.width()).arg(size.height())));
            const ColourCount count = CountColours(shot);
            QVERIFY2(count.colours >= 200, qPrintable(QString::number(count.colours)));
            QVERIFY2(count.largestShare <= 0.5, qPrintable(QString::number(count.largestShare)));

            CDialogWelcome* welcome = start->GetWelcome();
            QCOMPARE(welcome->size(), start->size());
            const QRect guide = welcome->GetDesignGuideButton()->geometry();
            const QRect read = welcome->GetReadProjectButton()->geometry();
            const QPoint centre = guide.united(read).center();
            QVERIFY(std::abs(centre.x() - welcome->width() / 2) <= 2);
            QVERIFY(std::abs(centre.y() - welcome->height() / 2) <= 2);
        }
    }

    // At any size the caption spans the page, the buttons keep to the
    // bottom corners and the footer band starts at seven eighths.
    void pageKeepsItsFrameWhenResized()
    {
        m_frame->resize(1000, 700);
        auto* start = qobject_cast<CFormViewScheme*>(m_frame->GetStartView());
        QTest::mouseClick(start->GetWelcome()->GetDesignGuideButton(), Qt::LeftButton);
        auto* page = qobject_cast<CFormViewSchemeIIParamSetBase*>(m_frame->GetCurrentView());
        QVERIFY(page);
        for (const QSize& size : {QSize(1000, 700), QSize(1240, 860), QSize(900, 640)}) {
            m_frame->resize(size);
            QCoreApplication::processEvents();
            QCOMPARE(page->GetCaptionBar()->geometry().left(), 0);
            QCOMPARE(page->GetCaptionBar()->width(), page->width());
            const QRect next = AppTest::FindButton(page, u"下一步"_s)->geometry();
            const QRect exit = page->GetExitButton()->geometry();
            QVERIFY(page->width() - next.right() < 40);
            QVERIFY(page->height() - next.bottom() < 40);
            QVERIFY(exit.left() < 40);
            QCOMPARE(exit.bottom(), next.bottom());

            const QImage shot = page->grab().toImage();
            const int band = page->height() * 7 / 8;
            const int x = page->width() / 2;
            QCOMPARE(QColor(shot.pixel(x, band - 1)), QColor(Qt::white));
            QVERIFY(QColor(shot.pixel(x, band + 20)) != QColor(Qt::white));
        }
    }

    // The three pages and the dialogs they open, each grabbed as shown.
    void wizardPagesAndTheirDialogs()
    {
        m_frame->resize(1000, 700);
        AppTest::ScriptedPrompts prompts;
        const auto grab = [](QWidget* widget, const QString& name) {
            QCoreApplication::processEvents();
            QVERIFY(widget->grab().save(AppTest::OutputFolder() + name + u".png"_s));
        };
        const auto grabDialog = [&](const QString& name) {
            return [=](QDialog& dialog) {
                grab(&dialog, name);
                dialog.reject();
            };
        };

        auto* start = qobject_cast<CFormViewScheme*>(m_frame->GetStartView());
        QTest::mouseClick(start->GetWelcome()->GetDesignGuideButton(), Qt::LeftButton);
        auto* page1 = qobject_cast<CFormViewSchemeIIParamSetBase*>(m_frame->GetCurrentView());
        QVERIFY(page1);
        grab(m_frame, u"wizard-page1"_s);
        prompts.AnswerDialog(grabDialog(u"dialog-param-set-base"_s));
        QTest::mouseClick(AppTest::FindButton(page1, u"详细参数"_s), Qt::LeftButton);

        QTest::mouseClick(AppTest::FindButton(page1, u"下一步"_s), Qt::LeftButton);
        QWidget* page2 = m_frame->GetCurrentView();
        grab(m_frame, u"wizard-page2"_s);
        prompts.AnswerDialog(grabDialog(u"dialog-scheme-search"_s));
        QTest::mouseClick(AppTest::FindButton(page2, u"方案搜索"_s), Qt::LeftButton);

        QTest::mouseClick(AppTest::FindButton(page2, u"下一步"_s), Qt::LeftButton);
        QWidget* page3 = m_frame->GetCurrentView();
        grab(m_frame, u"wizard-page3"_s);
        prompts.AnswerDialog(grabDialog(u"dialog-water-use-add"_s));
        QTest::mouseClick(AppTest::FindButton(page3, u"添加"_s), Qt::LeftButton);

        CDialogRoofAreaDemand roof(120.0, m_frame);
        prompts.AnswerDialog(grabDialog(u"dialog-roof-area-demand"_s));
        roof.DoModal();
        QCOMPARE(prompts.pending(), 0);
    }

private:
    std::unique_ptr<CTesmoraApp> m_app;
    CMainFrame* m_frame = nullptr;
};

TESMORA_APP_TEST(WizardScreensTest);

#include "WizardScreensTest.moc"
