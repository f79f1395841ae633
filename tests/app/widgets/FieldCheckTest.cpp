#include "support/AppTestHarness.h"

#include "widgets/FieldCheck.h"

#include <QApplication>
#include <QLineEdit>
#include <QLocale>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <cmath>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(FieldRange)

// Reading and checking numeric entries of dialogs and grid cells.
class FieldCheckTest : public QObject
{
    Q_OBJECT

private slots:
    void readsNumbers_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("isNumber");
        QTest::addColumn<double>("value");
        QTest::newRow("point") << u"12.5"_s << true << 12.5;
        QTest::newRow("comma") << u"12,5"_s << true << 12.5;
        QTest::newRow("spaces around") << u"  3 "_s << true << 3.0;
        QTest::newRow("negative") << u"-4.25"_s << true << -4.25;
        QTest::newRow("plus sign") << u"+2"_s << true << 2.0;
        QTest::newRow("exponent") << u"1e3"_s << true << 1000.0;
        QTest::newRow("leading point") << u".5"_s << true << 0.5;
        QTest::newRow("full-width") << u"１２．５"_s << true << 12.5;
        QTest::newRow("full-width comma") << u"０，８"_s << true << 0.8;
        QTest::newRow("empty") << QString() << false << 0.0;
        QTest::newRow("blank") << u"   "_s << false << 0.0;
        QTest::newRow("letters") << u"abc"_s << false << 0.0;
        QTest::newRow("unit after number") << u"12kg"_s << false << 0.0;
        QTest::newRow("thousands and point") << u"1,000.5"_s << false << 0.0;
        QTest::newRow("two points") << u"1.2.3"_s << false << 0.0;
        QTest::newRow("sign alone") << u"-"_s << false << 0.0;
        QTest::newRow("point alone") << u"."_s << false << 0.0;
        QTest::newRow("two signs") << u"+-3"_s << false << 0.0;
        QTest::newRow("hex") << u"0x10"_s << false << 0.0;
        QTest::newRow("not a number") << u"nan"_s << false << 0.0;
        QTest::newRow("infinity") << u"inf"_s << false << 0.0;
        QTest::newRow("overflow") << u"1e400"_s << false << 0.0;
        QTest::newRow("inner space") << u"1 000"_s << false << 0.0;
    }

    void readsNumbers()
    {
        QFETCH(QString, text);
        QFETCH(bool, isNumber);
        QFETCH(double, value);
        const std::optional<double> read = ReadFieldNumber(text);
        QCOMPARE(read.has_value(), isNumber);
        if (isNumber)
            QCOMPARE(*read, value);
    }

    // The reading does not follow the default locale: a German default
    // still reads "," and "." as the decimal point.
    void readingIgnoresTheLocale()
    {
        const QLocale previous;
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        const std::optional<double> point = ReadFieldNumber(u"2.75"_s);
        const std::optional<double> comma = ReadFieldNumber(u"2,75"_s);
        QLocale::setDefault(previous);
        QVERIFY(point && comma);
        QCOMPARE(*point, 2.75);
        QCOMPARE(*comma, 2.75);
    }

    void rangesAndTheirRequests_data()
    {
        QTest::addColumn<FieldRange>("range");
        QTest::addColumn<QString>("request");
        QTest::addColumn<QList<double>>("inside");
        QTest::addColumn<QList<double>>("outside");
        QTest::newRow("closed") << FieldRange::Closed(0, 1) << u"请输入 0 到 1 之间的数。"_s
                                << QList<double>{0, 0.5, 1} << QList<double>{-1e-9, 1.000001};
        QTest::newRow("above to") << FieldRange::AboveTo(0, 1) << u"请输入大于 0 且不大于 1 的数。"_s
                                  << QList<double>{1e-9, 1} << QList<double>{0, -0.2, 1.01};
        QTest::newRow("at least") << FieldRange::AtLeast(0) << u"请输入不小于 0 的数。"_s
                                  << QList<double>{0, 1e12} << QList<double>{-0.001};
        QTest::newRow("above") << FieldRange::Above(0) << u"请输入大于 0 的数。"_s
                               << QList<double>{0.001, 5e6} << QList<double>{0, -3};
        QTest::newRow("any") << FieldRange::Any() << u"请输入一个数。"_s
                             << QList<double>{-1e300, 0, 1e300}
                             << QList<double>{std::nan(""), HUGE_VAL};
        QTest::newRow("whole") << FieldRange::Whole(0, 1000) << u"请输入 0 到 1000 之间的整数。"_s
                               << QList<double>{0, 7, 1000} << QList<double>{2.5, -1, 1001};
        QTest::newRow("large limits") << FieldRange::Closed(0, 1e6) << u"请输入 0 到 1000000 之间的数。"_s
                                      << QList<double>{1e6} << QList<double>{1e6 + 1};
        QTest::newRow("negative limit") << FieldRange::Closed(-9999999, 9999999)
                                        << u"请输入 -9999999 到 9999999 之间的数。"_s
                                        << QList<double>{-9999999} << QList<double>{-1e7};
        QTest::newRow("fraction limit") << FieldRange::Closed(-0.5, 2.25) << u"请输入 -0.5 到 2.25 之间的数。"_s
                                        << QList<double>{-0.5} << QList<double>{2.26};
    }

    void rangesAndTheirRequests()
    {
        QFETCH(FieldRange, range);
        QFETCH(QString, request);
        QFETCH(QList<double>, inside);
        QFETCH(QList<double>, outside);
        QCOMPARE(range.Request(), request);
        for (double v : inside)
            QVERIFY2(range.Contains(v), qPrintable(QString::number(v)));
        for (double v : outside)
            QVERIFY2(!range.Contains(v), qPrintable(QString::number(v)));
    }

    void messagesNameFieldAndRange()
    {
        const FieldSpec insulation{u"保温材料导热系数"_s, FieldRange::Closed(0, 1)};
        QCOMPARE(insulation.Message(), u"【保温材料导热系数】请输入 0 到 1 之间的数。"_s);
        const FieldSpec tap{u"自来水温度"_s, FieldRange::Closed(0, 50)};
        QCOMPARE(CellMessage(u"3月"_s, tap), u"3月 自来水温度：请输入 0 到 50 之间的数。"_s);
        QCOMPARE(CellMessage(QString(), tap), u"自来水温度：请输入 0 到 50 之间的数。"_s);

        QCOMPARE(insulation.Check(u"0,04"_s), std::optional<double>(0.04));
        QVERIFY(!insulation.Check(u"1.5"_s));
        QVERIFY(!insulation.Check(u"0.04W"_s));
    }

    // A refused edit: the message, the focus on the edit, the text kept and
    // the value untouched; an accepted one reads with either decimal point.
    void editsAreReadOrRefused()
    {
        QWidget window;
        auto* first = new QLineEdit(&window);
        auto* edit = new QLineEdit(&window);
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(first);
        layout->addWidget(edit);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        first->setFocus();

        const FieldSpec level{u"满水位"_s, FieldRange::Closed(0, 100)};
        AppTest::MessageCapture messages;
        double value = 7.0;
        edit->setText(u"101"_s);
        QVERIFY(!ReadCheckedField(edit, level, value));
        QCOMPARE(messages.texts(), QStringList{u"【满水位】请输入 0 到 100 之间的数。"_s});
        QCOMPARE(value, 7.0);
        QCOMPARE(edit->text(), u"101"_s);
        QCOMPARE(QApplication::focusWidget(), edit);

        messages.clear();
        edit->setText(u"0,5"_s);
        QVERIFY(ReadCheckedField(edit, level, value));
        QCOMPARE(value, 0.5);
        QVERIFY(messages.texts().isEmpty());

        const FieldSpec delay{u"开启延迟时间"_s, FieldRange::Closed(0, 86400)};
        int seconds = 60;
        edit->setText(u"2.5"_s);
        QVERIFY(!ReadCheckedField(edit, delay, seconds));
        QCOMPARE(messages.texts(), QStringList{u"【开启延迟时间】请输入 0 到 86400 之间的整数。"_s});
        QCOMPARE(seconds, 60);
        edit->setText(u"120"_s);
        QVERIFY(ReadCheckedField(edit, delay, seconds));
        QCOMPARE(seconds, 120);
    }
};

TESMORA_APP_TEST(FieldCheckTest);

#include "FieldCheckTest.moc"
