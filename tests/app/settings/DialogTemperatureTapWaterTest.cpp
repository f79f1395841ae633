#include "support/AppTestHarness.h"
#include "support/DialogDriver.h"
#include "support/ProjectFixture.h"

#include "model/SolarApplication.h"
#include "settings/DialogTemperatureTapWater.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

CSolarParamEnvironment& Environment()
{
    return GetSolarApplication()->GetParam()->Environment;
}

QString Cell(const CDialogTemperatureTapWater& dialog, int month)
{
    return dialog.GetGrid()->model()->index(0, month - 1).data().toString();
}

QModelIndex Month(const CDialogTemperatureTapWater& dialog, int month)
{
    return dialog.GetGrid()->model()->index(0, month - 1);
}

// Answers as a real message box does: the box takes the focus from the
// cell's editor while it shows, and its event loop deletes what was let go.
class FocusTakingMessages : public AppTest::MessageCapture
{
public:
    explicit FocusTakingMessages(QWidget* taker)
        : m_taker(taker)
    {
    }

    MessageResult Answer(const KernelMessage& message) override
    {
        m_taker->setFocus(Qt::ActiveWindowFocusReason);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return MessageCapture::Answer(message);
    }

private:
    QWidget* m_taker;
};

} // namespace

// The monthly climate table: tap water, transparency and ambient temperature.
class DialogTemperatureTapWaterTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { AppTest::UseDefaultProject(false); }

    void captionsHeadersAndFormats_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("shown");
        QTest::newRow("tap water") << 0 << u"自来水温度(°C)"_s << 12.5 << u"12.5"_s;
        QTest::newRow("tap water whole") << 0 << u"自来水温度(°C)"_s << 10.0 << u"10"_s;
        QTest::newRow("transparency") << 1 << u"每个月大气透明度"_s << 0.6 << u"0.60"_s;
        QTest::newRow("ambient") << 2 << u"环境温度°C"_s << -3.25 << u"-3.25"_s;
    }

    void captionsHeadersAndFormats()
    {
        QFETCH(int, mode);
        QFETCH(QString, caption);
        QFETCH(double, value);
        QFETCH(QString, shown);
        Environment().SetTemperatureTapWater(4, value);
        Environment().SetCN(4, value);
        Environment().SetTemperatureEnvironment(4, value);
        CDialogTemperatureTapWater dialog(mode);
        QCOMPARE(dialog.windowTitle(), caption);
        QAbstractItemModel* model = dialog.GetGrid()->model();
        QCOMPARE(model->columnCount(), 12);
        for (int month = 1; month <= 12; ++month)
            QCOMPARE(model->headerData(month - 1, Qt::Horizontal).toString(), u"%1月"_s.arg(month));
        QCOMPARE(Cell(dialog, 4), shown);
        QCOMPARE(dialog.GetGrid()->rowHeight(0), 33);
    }

    // Shipped defaults pass every check: OK on them writes them unchanged.
    void defaultsPassAndStayExact_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("tap water") << 0;
        QTest::newRow("transparency") << 1;
        QTest::newRow("ambient") << 2;
    }

    void defaultsPassAndStayExact()
    {
        QFETCH(int, mode);
        Environment().SetCN(2, 0.123456);
        const CSolarParamEnvironment before = Environment();
        AppTest::MessageCapture messages;
        CDialogTemperatureTapWater dialog(mode);
        QVERIFY(AppTest::ShowActive(&dialog));
        dialog.GetOkButton()->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(messages.texts(), QStringList());
        // A cell shown rounded ("0.12") and left alone keeps its full value.
        QVERIFY(Environment() == before);
    }

    // Typed values go into the series on OK; "," reads as the decimal point.
    void okWritesTheTypedMonths()
    {
        AppTest::MessageCapture messages;
        CDialogTemperatureTapWater dialog(CDialogTemperatureTapWater::ModeEnvironment);
        QVERIFY(AppTest::ShowActive(&dialog));
        AppTest::EditCell(dialog.GetGrid(), Month(dialog, 1), u"-7,5"_s);
        AppTest::EditCell(dialog.GetGrid(), Month(dialog, 12), u"0"_s, Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape); // the editor Tab opened
        QCOMPARE(Cell(dialog, 1), u"-7,5"_s);
        QCOMPARE(Environment().GetTemperatureEnvironment(1), CSolarParamEnvironment().GetTemperatureEnvironment(1));
        QVERIFY(dialog.isVisible());
        dialog.GetOkButton()->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(Environment().GetTemperatureEnvironment(1), -7.5);
        QCOMPARE(Environment().GetTemperatureEnvironment(12), 0.0);
        QCOMPARE(messages.texts(), QStringList());
    }

    // A transparency above 1 becomes 1 with the reason; 1 itself is taken.
    void transparencyAboveOneBecomesOne()
    {
        AppTest::MessageCapture messages;
        CDialogTemperatureTapWater dialog(CDialogTemperatureTapWater::ModeTransparency);
        QVERIFY(AppTest::ShowActive(&dialog));
        AppTest::EditCell(dialog.GetGrid(), Month(dialog, 3), u"1.2"_s);
        QCOMPARE(messages.texts(), QStringList{u"大气透明度值不能大于1"_s});
        QCOMPARE(Cell(dialog, 3), u"1"_s);
        messages.clear();
        AppTest::EditCell(dialog.GetGrid(), Month(dialog, 4), u"1"_s);
        QCOMPARE(messages.texts(), QStringList());
        dialog.GetOkButton()->click();
        QCOMPARE(Environment().GetCN(3), 1.0);
        QCOMPARE(Environment().GetCN(4), 1.0);
    }

    // The reason shows once, though its box takes the focus from the editor
    // (which commits an edit on its own when it loses the focus).
    void transparencyReasonShowsOnceWhenItsBoxTakesTheFocus_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("enter") << int(Qt::Key_Return);
        QTest::newRow("tab") << int(Qt::Key_Tab);
    }

    void transparencyReasonShowsOnceWhenItsBoxTakesTheFocus()
    {
        QFETCH(int, key);
        CDialogTemperatureTapWater dialog(CDialogTemperatureTapWater::ModeTransparency);
        QVERIFY(AppTest::ShowActive(&dialog));
        FocusTakingMessages messages(dialog.GetOkButton());
        AppTest::EditCell(dialog.GetGrid(), Month(dialog, 3), u"1.2"_s, key);
        QCOMPARE(messages.texts(), QStringList{u"大气透明度值不能大于1"_s});
        QCOMPARE(Cell(dialog, 3), u"1"_s);
        dialog.GetOkButton()->click();
        QCOMPARE(messages.texts(), QStringList{u"大气透明度值不能大于1"_s});
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(Environment().GetCN(3), 1.0);
    }

    // What is no number in the range is refused where it is typed: the
    // message names month, field and range, the editor stays with the text,
    // Escape brings the old value back.
    void refusedEntries_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::newRow("letters") << 0 << u"abc"_s << u"3月 自来水温度：请输入 0 到 50 之间的数。"_s;
        QTest::newRow("number and unit") << 0 << u"12C"_s << u"3月 自来水温度：请输入 0 到 50 之间的数。"_s;
        QTest::newRow("too warm") << 0 << u"51"_s << u"3月 自来水温度：请输入 0 到 50 之间的数。"_s;
        QTest::newRow("emptied") << 2 << QString() << u"3月 环境温度：请输入 -60 到 60 之间的数。"_s;
        QTest::newRow("too cold") << 2 << u"-61"_s << u"3月 环境温度：请输入 -60 到 60 之间的数。"_s;
        QTest::newRow("no transparency") << 1 << u"0"_s << u"3月 大气透明度：请输入大于 0 且不大于 1 的数。"_s;
        QTest::newRow("negative transparency") << 1 << u"-0.2"_s
                                               << u"3月 大气透明度：请输入大于 0 且不大于 1 的数。"_s;
    }

    void refusedEntries()
    {
        QFETCH(int, mode);
        QFETCH(QString, text);
        QFETCH(QString, message);
        AppTest::MessageCapture messages;
        CDialogTemperatureTapWater dialog(mode);
        QVERIFY(AppTest::ShowActive(&dialog));
        const QString before = Cell(dialog, 3);
        QPointer<QLineEdit> editor = AppTest::EditCell(dialog.GetGrid(), Month(dialog, 3), text);
        QCOMPARE(messages.texts(), QStringList{message});
        QVERIFY(editor);
        QCOMPARE(editor->text(), text);
        QCOMPARE(QApplication::focusWidget(), editor.data());
        QCOMPARE(Cell(dialog, 3), before);

        // OK with the editor still open refuses again and writes nothing.
        const CSolarParamEnvironment kernel = Environment();
        dialog.GetOkButton()->click();
        QCOMPARE(messages.texts().size(), 2);
        QVERIFY(dialog.isVisible());
        QVERIFY(Environment() == kernel);

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QCOMPARE(Cell(dialog, 3), before);
        QVERIFY(dialog.isVisible());
        QTest::keyClick(dialog.GetGrid(), Qt::Key_Escape);
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QVERIFY(Environment() == kernel);
    }

    // Moving to another cell with a wrong text open: the message follows and
    // the editor comes back with the text.
    void leavingAWrongCellBringsItBack()
    {
        AppTest::MessageCapture messages;
        CDialogTemperatureTapWater dialog(CDialogTemperatureTapWater::ModeTapWater);
        QVERIFY(AppTest::ShowActive(&dialog));
        AppTest::EditCell(dialog.GetGrid(), Month(dialog, 5), u"x1"_s, 0);
        const QRect other = dialog.GetGrid()->visualRect(Month(dialog, 8));
        QTest::mouseClick(dialog.GetGrid()->viewport(), Qt::LeftButton, {}, other.center());
        QTRY_COMPARE(messages.texts(), QStringList{u"5月 自来水温度：请输入 0 到 50 之间的数。"_s});
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        QVERIFY(editor);
        QCOMPARE(editor->text(), u"x1"_s);
        QCOMPARE(dialog.GetGrid()->currentIndex(), Month(dialog, 5));
    }

    // A value out of range that the project already held is refused on OK.
    void okChecksUntouchedCells()
    {
        Environment().SetTemperatureTapWater(7, 80.0);
        AppTest::MessageCapture messages;
        CDialogTemperatureTapWater dialog(CDialogTemperatureTapWater::ModeTapWater);
        QVERIFY(AppTest::ShowActive(&dialog));
        AppTest::EditCell(dialog.GetGrid(), Month(dialog, 1), u"9"_s);
        dialog.GetOkButton()->click();
        QCOMPARE(messages.texts(), QStringList{u"7月 自来水温度：请输入 0 到 50 之间的数。"_s});
        QVERIFY(dialog.isVisible());
        QCOMPARE(Environment().GetTemperatureTapWater(1), CSolarParamEnvironment().GetTemperatureTapWater(1));
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        QVERIFY(editor);
        QCOMPARE(editor->text(), u"80"_s);
    }
};

TESMORA_APP_TEST(DialogTemperatureTapWaterTest);

#include "DialogTemperatureTapWaterTest.moc"
