#include "support/AppTestHarness.h"

#include "widgets/MonthDayPicker.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCalendarWidget>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidget>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// A shown window holding one picker of the given size.
struct PickerWindow
{
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    QDateEdit* picker = nullptr;

    explicit PickerWindow(QSize size = QSize(87, 23), bool hooked = true)
    {
        picker = new QDateEdit(window.get());
        picker->setDisplayFormat(u"M月-d日"_s);
        if (hooked)
            HookMonthDayPicker(picker);
        else
            picker->setCalendarPopup(true);
        picker->setDate(QDate(1999, 3, 15));
        picker->setGeometry(QRect(QPoint(40, 30), size));
        window->setGeometry(300, 100, 400, 300);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }

    QPoint Global(int x, int y) const { return picker->mapToGlobal(QPoint(x, y)); }
};

// A click where a user's would land: on the child widget under the point
// (the edit field) or on the picker itself (its arrow).
void ClickAt(QDateEdit* picker, const QPoint& local)
{
    QWidget* child = picker->childAt(local);
    if (child)
        QTest::mouseClick(child, Qt::LeftButton, Qt::NoModifier, child->mapFrom(picker, local));
    else
        QTest::mouseClick(picker, Qt::LeftButton, Qt::NoModifier, local);
}

// Presses the keys on the calendar of the live pop-up.
AppTest::ScriptedPrompts::DialogAction Keys(QList<Qt::Key> keys)
{
    return [keys](QDialog& dialog) {
        auto* popup = qobject_cast<CMonthDayPickerPopup*>(&dialog);
        QVERIFY(popup);
        QWidget* view = popup->GetCalendar()->findChild<QWidget*>(u"qt_calendar_calendarview"_s);
        QWidget* target = view ? view : popup->GetCalendar();
        for (Qt::Key key : keys)
            QTest::keyClick(target, key);
    };
}

} // namespace

// The reference year's date pickers and their month-and-day calendar.
class MonthDayPickerTest : public QObject
{
    Q_OBJECT

private slots:
    // The arrow is exactly where the picker's own calendar would open, at
    // every size: scan the middle row of unhooked pickers.
    void hitsThePickersOwnArrowAtAnySize_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("84 x 23") << QSize(84, 23);
        QTest::newRow("87 x 23") << QSize(87, 23);
        QTest::newRow("120 x 24") << QSize(120, 24);
        QTest::newRow("150 x 30") << QSize(150, 30);
        QTest::newRow("200 x 40") << QSize(200, 40);
    }
    void hitsThePickersOwnArrowAtAnySize()
    {
        QFETCH(QSize, size);
        PickerWindow w(size, false);
        QCalendarWidget* own = w.picker->calendarWidget();
        int hits = 0;
        for (int x = 0; x < size.width(); ++x) {
            const QPoint local(x, size.height() / 2);
            const QPoint global = w.Global(local.x(), local.y());
            const bool hit = HitTestDateDropButton(w.picker, global.x(), global.y());
            ClickAt(w.picker, local);
            const bool opened = own->isVisible();
            if (opened)
                own->window()->hide();
            QVERIFY2(hit == opened, qPrintable(u"x = %1"_s.arg(x)));
            hits += hit ? 1 : 0;
        }
        // The arrow is a part at the right, not nothing and not all.
        QVERIFY(hits > 5);
        QVERIFY(hits < size.width() / 2);
        QVERIFY(HitTestDateDropButton(w.picker, w.Global(size.width() - 3, size.height() / 2).x(),
                                      w.Global(size.width() - 3, size.height() / 2).y()));

        // Outside the picker nothing hits, nor on a picker without arrow.
        const QPoint below = w.Global(size.width() - 3, size.height() + 1);
        QVERIFY(!HitTestDateDropButton(w.picker, below.x(), below.y()));
        const QPoint right = w.Global(size.width(), size.height() / 2);
        QVERIFY(!HitTestDateDropButton(w.picker, right.x(), right.y()));
        w.picker->setCalendarPopup(false);
        const QPoint arrow = w.Global(size.width() - 3, size.height() / 2);
        QVERIFY(!HitTestDateDropButton(w.picker, arrow.x(), arrow.y()));
        QVERIFY(!HitTestDateDropButton(nullptr, 0, 0));
    }

    void chosenDayGoesIntoThePicker()
    {
        PickerWindow w;
        AppTest::ScriptedPrompts prompts;
        // One week on, one day back: 21 March.
        prompts.AnswerDialog(Keys({Qt::Key_Down, Qt::Key_Left, Qt::Key_Return}));
        ShowMonthDayPicker(w.picker);
        QCOMPARE(prompts.questions().size(), size_t(1));
        QCOMPARE(prompts.questions()[0].dialogClass, u"CMonthDayPickerPopup"_s);
        QCOMPARE(w.picker->date(), QDate(1999, 3, 21));
        QCOMPARE(w.picker->time(), QTime(0, 0));
        QCOMPARE(w.picker->text(), u"3月-21日"_s);
        QVERIFY(prompts.failures().isEmpty());
    }

    void cancelledCalendarKeepsTheDate()
    {
        PickerWindow w;
        AppTest::ScriptedPrompts prompts;
        // Moving the selection and leaving with Escape chooses nothing.
        prompts.AnswerDialog(Keys({Qt::Key_Down, Qt::Key_Down, Qt::Key_Escape}));
        ShowMonthDayPicker(w.picker);
        QCOMPARE(w.picker->date(), QDate(1999, 3, 15));

        // Nor does a calendar that is rejected some other way (a click outside).
        prompts.RejectDialog();
        ShowMonthDayPicker(w.picker);
        QCOMPARE(w.picker->date(), QDate(1999, 3, 15));
        QVERIFY(prompts.failures().isEmpty());
    }

    // Month and day only: no year anywhere, no "Today" or "None", and the
    // pages stop at January and December.
    void calendarShowsTheTwelveMonthsWithoutYear()
    {
        CMonthDayPickerPopup popup(nullptr, QDate(2024, 12, 31));
        QCOMPARE(popup.GetChosenDay(), QDate(1999, 12, 31));
        QCOMPARE(popup.GetMonthTitle(), u"12月"_s);
        QVERIFY(!popup.GetCalendar()->isNavigationBarVisible());
        QVERIFY(popup.findChildren<QPushButton*>().isEmpty());
        popup.show();
        QVERIFY(QTest::qWaitForWindowExposed(&popup));
        for (QWidget* child : popup.findChildren<QWidget*>()) {
            if (!child->isVisible())
                continue;
            QString text;
            if (auto* label = qobject_cast<QLabel*>(child))
                text = label->text();
            if (auto* button = qobject_cast<QAbstractButton*>(child))
                text = button->text();
            if (auto* spin = qobject_cast<QSpinBox*>(child))
                text = spin->text();
            QVERIFY2(!text.contains(u"1999"_s), qPrintable(text));
        }
        QVERIFY(!popup.GetNextButton()->isEnabled());
        QVERIFY(popup.GetPreviousButton()->isEnabled());

        QWidget* view = popup.GetCalendar()->findChild<QWidget*>(u"qt_calendar_calendarview"_s);
        QVERIFY(view);
        QTest::keyClick(view, Qt::Key_PageDown);
        QTest::keyClick(view, Qt::Key_Right);
        QCOMPARE(popup.GetChosenDay(), QDate(1999, 12, 31));
        QCOMPARE(popup.GetCalendar()->monthShown(), 12);
        popup.GetNextButton()->click();
        QCOMPARE(popup.GetCalendar()->yearShown(), 1999);
        QCOMPARE(popup.GetCalendar()->monthShown(), 12);

        popup.GetCalendar()->setCurrentPage(1999, 1);
        QCOMPARE(popup.GetMonthTitle(), u"1月"_s);
        QVERIFY(!popup.GetPreviousButton()->isEnabled());
        popup.GetPreviousButton()->click();
        QCOMPARE(popup.GetCalendar()->monthShown(), 1);
        popup.GetCalendar()->setCurrentPage(1998, 6);
        QCOMPARE(popup.GetCalendar()->yearShown(), 1999);
        QCOMPARE(popup.GetCalendar()->monthShown(), 1);
        popup.GetNextButton()->click();
        QCOMPARE(popup.GetMonthTitle(), u"2月"_s);
    }

    // A click on the arrow of a hooked picker opens this calendar below it,
    // never the picker's own; a click on the text does not; F4 does too.
    void hookOpensTheMonthCalendarFromTheArrowAndF4()
    {
        PickerWindow w(QSize(120, 24), false);
        int after = 0;
        HookMonthDayPicker(w.picker, [&after] { ++after; });
        QCOMPARE(w.picker->minimumDate(), QDate(1999, 1, 1));
        QCOMPARE(w.picker->maximumDate(), QDate(1999, 12, 31));

        AppTest::ScriptedPrompts prompts;
        QRect placed;
        prompts.AnswerDialog([&placed](QDialog& dialog) {
            placed = dialog.geometry();
            dialog.reject();
        });
        ClickAt(w.picker, QPoint(117, 12));
        QCOMPARE(prompts.questions().size(), size_t(1));
        QVERIFY(!w.picker->calendarWidget()->isVisible());
        QCOMPARE(after, 1);
        const QPoint pickerBottomRight = w.Global(119, 24);
        QCOMPARE(placed.top(), pickerBottomRight.y());
        QCOMPARE(placed.right(), pickerBottomRight.x());

        ClickAt(w.picker, QPoint(10, 12));
        QCOMPARE(prompts.questions().size(), size_t(1));
        QCOMPARE(w.picker->date(), QDate(1999, 3, 15));

        prompts.AnswerDialog(Keys({Qt::Key_Right, Qt::Key_Return}));
        w.picker->setFocus();
        QTest::keyClick(w.picker, Qt::Key_F4);
        QCOMPARE(prompts.questions().size(), size_t(2));
        QCOMPARE(w.picker->date(), QDate(1999, 3, 16));
        QCOMPARE(after, 2);
        QVERIFY(prompts.failures().isEmpty());
    }

    // Without scripted prompts the real pop-up runs; Enter chooses. The
    // window with the open calendar goes to month-day-picker.png.
    void realPopupChoosesWithEnter()
    {
        PickerWindow w;
        QString problem;
        QTimer::singleShot(0, [&problem, &w] {
            auto* popup = qobject_cast<CMonthDayPickerPopup*>(QApplication::activePopupWidget());
            if (!popup) {
                problem = u"no pop-up"_s;
                return;
            }
            if (!QTest::qWaitForWindowExposed(popup))
                problem = u"pop-up not shown"_s;
            popup->grab().save(AppTest::OutputFolder() + u"month-day-picker.png"_s);
            QWidget* view = popup->GetCalendar()->findChild<QWidget*>(u"qt_calendar_calendarview"_s);
            QTest::keyClick(view, Qt::Key_Up);
            QTest::keyClick(view, Qt::Key_Enter);
        });
        ShowMonthDayPicker(w.picker);
        QCOMPARE(problem, QString());
        QCOMPARE(w.picker->date(), QDate(1999, 3, 8));
    }
};

TESMORA_APP_TEST(MonthDayPickerTest);

#include "MonthDayPickerTest.moc"
