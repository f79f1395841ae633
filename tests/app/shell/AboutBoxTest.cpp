#include "support/AppTestHarness.h"

#include "shell/AboutDlg.h"
#include "shell/CommandIds.h"
#include "shell/MainFrame.h"
#include "shell/TesmoraApp.h"

#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

// The About box: its texts, its link and how it looks.
class AboutBoxTest : public QObject
{
    Q_OBJECT

private slots:
    void showsVersionContactAndLink()
    {
        CAboutDlg about;
        QCOMPARE(about.windowTitle(), u"关于Vantrel软件"_s);
        const QStringList texts = about.GetTexts();
        QVERIFY(texts.contains(u"Tesmora Version 1.0"_s));
        QVERIFY(texts.contains(u"联系我们:"_s));
        QVERIFY(std::any_of(texts.begin(), texts.end(),
                            [](const QString& t) { return t.contains(u"Vantrel"_s); }));

        // The build's address with the page's path; the visible text is the address.
        const QString address = QStringLiteral(TESMORA_ABOUT_URL) + u"/home/space.php?do=mtag&tagid=35"_s;
        QCOMPARE(GetMakerWebPage(), address);
        QCOMPARE(about.GetLinkAddress(), address);
        QLabel* link = about.GetHyperlink();
        QVERIFY(link->openExternalLinks());
        QCOMPARE(link->text(), u"<a href=\"%1\">%1</a>"_s.arg(address.toHtmlEscaped()));

        QPushButton* ok = about.findChild<QPushButton*>();
        QVERIFY(ok);
        QCOMPARE(ok->text(), u"确定"_s);
    }

    // Starts the program, opens the box from its command and grabs it to
    // about-box.png in the test build folder (the frame to main-frame.png).
    void looksRightWithChineseFont()
    {
        AppTest::ClearProfile();
        AppTest::UseProgramFolder();
        AppTest::MessageCapture messages;
        CTesmoraApp app{QStringList()};
        QVERIFY(app.InitInstance());
        CMainFrame* frame = app.GetMainWnd();
        QVERIFY(QTest::qWaitForWindowExposed(frame));
        QVERIFY(frame->grab().save(AppTest::OutputFolder() + u"main-frame.png"_s));

        QImage image;
        QStringList problems;
        QTimer::singleShot(0, [&] {
            auto* about = qobject_cast<CAboutDlg*>(QApplication::activeModalWidget());
            if (!about) {
                problems << u"no About box"_s;
                return;
            }
            if (!QTest::qWaitForWindowExposed(about))
                problems << u"About box not shown"_s;
            image = about->grab().toImage();
            problems << UncoveredCharacters(*about);
            about->accept();
        });
        QVERIFY(frame->ExecuteCommand(CommandId::AppAbout));
        QCOMPARE(problems, QStringList());

        QVERIFY(!image.isNull());
        QVERIFY(image.save(AppTest::OutputFolder() + u"about-box.png"_s));
        QSet<QRgb> colours;
        for (int y = 0; y < image.height(); y += 2) {
            for (int x = 0; x < image.width(); x += 2)
                colours.insert(image.pixel(x, y));
        }
        QVERIFY2(colours.size() > 20, "the picture is blank");
        app.ExitInstance();
        QCOMPARE(messages.texts(), QStringList());
    }

private:
    // Every character shown must be covered by the font that draws it.
    static QStringList UncoveredCharacters(const CAboutDlg& about)
    {
        QStringList missing;
        const auto check = [&](const QFont& font, const QString& text) {
            const QFontMetrics metrics(font);
            for (char32_t ch : text.toUcs4()) {
                if (!metrics.inFontUcs4(ch))
                    missing << QString::fromUcs4(&ch, 1);
            }
        };
        for (QWidget* widget : about.findChildren<QWidget*>()) {
            if (auto* label = qobject_cast<QLabel*>(widget))
                check(label->font(), label == about.GetHyperlink() ? about.GetLinkAddress() : label->text());
            else if (auto* button = qobject_cast<QPushButton*>(widget))
                check(button->font(), button->text());
        }
        // The caption is drawn by the window system with the box's font.
        check(about.font(), about.windowTitle() + u"关于"_s);
        return missing;
    }
};

TESMORA_APP_TEST(AboutBoxTest);

#include "AboutBoxTest.moc"
