#include "widgets/MonthDayPicker.h"

#include "model/SolarCalendar.h"
#include "shell/ShellPrompts.h"

#include <QCalendarWidget>
#include <QDateEdit>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMouseEvent>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

constexpr int kPopupMargin = 5; // px around the calendar

QLocale ChineseLocale()
{
    return QLocale(QLocale::Chinese, QLocale::China);
}

int ReferenceYear()
{
    return GetStandardTime().GetYear();
}

// Below the picker, right edges aligned; moved up or sideways where the
// screen ends.
QRect PopupGeometry(const QDateEdit* picker, const QSize& size)
{
    const QPoint topLeft = picker->mapToGlobal(QPoint(0, 0));
    QRect rect(QPoint(0, 0), size);
    rect.moveTopRight(QPoint(topLeft.x() + picker->width() - 1, topLeft.y() + picker->height()));
    if (const QScreen* screen = picker->screen()) {
        const QRect area = screen->availableGeometry();
        if (rect.bottom() > area.bottom())
            rect.moveBottom(topLeft.y() - 1);
        if (rect.left() < area.left())
            rect.moveLeft(area.left());
        if (rect.right() > area.right())
            rect.moveRight(area.right());
    }
    return rect;
}

// Sends a click on the arrow and the drop-down keys to the month calendar.
class MonthDayPickerHook : public QObject
{
public:
    MonthDayPickerHook(QDateEdit* picker, std::function<void()> afterCalendar)
        : QObject(picker), m_picker(picker), m_afterCalendar(std::move(afterCalendar))
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick: {
            if (watched != m_picker)
                break;
            const auto* mouse = static_cast<QMouseEvent*>(event);
            const QPoint global = mouse->globalPosition().toPoint();
            if (mouse->button() == Qt::LeftButton
                && HitTestDateDropButton(m_picker, global.x(), global.y())) {
                Open();
                return true;
            }
            break;
        }
        case QEvent::KeyPress: {
            const auto* key = static_cast<QKeyEvent*>(event);
            const bool alt = key->modifiers() & Qt::AltModifier;
            if (key->key() == Qt::Key_F4
                || (alt && (key->key() == Qt::Key_Down || key->key() == Qt::Key_Up))) {
                Open();
                return true;
            }
            break;
        }
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void Open()
    {
        ShowMonthDayPicker(m_picker);
        if (m_afterCalendar)
            m_afterCalendar();
    }

    QDateEdit* m_picker;
    std::function<void()> m_afterCalendar;
};

} // namespace

QDate ReferenceYearFirstDay()
{
    return QDate(ReferenceYear(), 1, 1);
}

QDate ReferenceYearLastDay()
{
    return QDate(ReferenceYear(), 12, 31);
}

bool HitTestDateDropButton(const QDateEdit* picker, int x, int y)
{
    if (!picker || !picker->calendarPopup())
        return false;
    // The options the picker itself paints its arrow with.
    QStyleOptionComboBox option;
    option.initFrom(picker);
    option.editable = !picker->isReadOnly();
    option.frame = picker->hasFrame();
    option.subControls = QStyle::SC_ComboBoxFrame | QStyle::SC_ComboBoxEditField
        | QStyle::SC_ComboBoxArrow;
    const QPoint local = picker->mapFromGlobal(QPoint(x, y));
    if (!picker->rect().contains(local))
        return false;
    return picker->style()->hitTestComplexControl(QStyle::CC_ComboBox, &option, local, picker)
        == QStyle::SC_ComboBoxArrow;
}

void ShowMonthDayPicker(QDateEdit* picker)
{
    if (!picker)
        return;
    CMonthDayPickerPopup popup(picker, picker->date());
    popup.setGeometry(PopupGeometry(picker, popup.sizeHint()));
    if (DoModal(popup) != QDialog::Accepted)
        return;
    const QDate day = popup.GetChosenDay();
    if (day.isValid())
        picker->setDateTime(QDateTime(day, QTime(0, 0)));
}

void HookMonthDayPicker(QDateEdit* picker, std::function<void()> afterCalendar)
{
    picker->setDateRange(ReferenceYearFirstDay(), ReferenceYearLastDay());
    picker->setCalendarPopup(true);
    auto* hook = new MonthDayPickerHook(picker, std::move(afterCalendar));
    picker->installEventFilter(hook);
    // The keys reach the picker's edit field first.
    if (QLineEdit* edit = picker->findChild<QLineEdit*>())
        edit->installEventFilter(hook);
}

CMonthDayPickerPopup::CMonthDayPickerPopup(QWidget* parent, const QDate& date)
    : QDialog(parent, Qt::Popup)
{
    const int year = ReferenceYear();
    QDate day = ReferenceYearFirstDay();
    if (date.isValid()) {
        const QDate first(year, date.month(), 1);
        day = QDate(year, date.month(), std::min(date.day(), first.daysInMonth()));
    }

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(kPopupMargin, kPopupMargin, kPopupMargin, kPopupMargin);
    layout->setSpacing(2);

    auto* header = new QHBoxLayout;
    m_previous = new QToolButton(this);
    m_previous->setArrowType(Qt::LeftArrow);
    m_previous->setAutoRaise(true);
    m_previous->setToolTip(u"上个月"_s);
    m_previous->setFocusPolicy(Qt::NoFocus);
    m_title = new QLabel(this);
    m_title->setAlignment(Qt::AlignCenter);
    QFont bold = m_title->font();
    bold.setBold(true);
    m_title->setFont(bold);
    m_next = new QToolButton(this);
    m_next->setArrowType(Qt::RightArrow);
    m_next->setAutoRaise(true);
    m_next->setToolTip(u"下个月"_s);
    m_next->setFocusPolicy(Qt::NoFocus);
    header->addWidget(m_previous);
    header->addWidget(m_title, 1);
    header->addWidget(m_next);
    layout->addLayout(header);

    m_calendar = new QCalendarWidget(this);
    m_calendar->setLocale(ChineseLocale());
    m_calendar->setNavigationBarVisible(false);
    m_calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    m_calendar->setHorizontalHeaderFormat(QCalendarWidget::ShortDayNames);
    m_calendar->setSelectionMode(QCalendarWidget::SingleSelection);
    m_calendar->setDateRange(ReferenceYearFirstDay(), ReferenceYearLastDay());
    m_calendar->setSelectedDate(day);
    m_calendar->setCurrentPage(year, day.month());
    layout->addWidget(m_calendar);

    connect(m_previous, &QToolButton::clicked, m_calendar, &QCalendarWidget::showPreviousMonth);
    connect(m_next, &QToolButton::clicked, m_calendar, &QCalendarWidget::showNextMonth);
    connect(m_calendar, &QCalendarWidget::currentPageChanged, this,
            [this](int y, int m) { _ShowPage(y, m); });
    connect(m_calendar, &QCalendarWidget::clicked, this, &QDialog::accept);
    connect(m_calendar, &QCalendarWidget::activated, this, &QDialog::accept);
    _ShowPage(year, day.month());
    m_calendar->setFocus();
}

QDate CMonthDayPickerPopup::GetChosenDay() const
{
    return m_calendar->selectedDate();
}

QString CMonthDayPickerPopup::GetMonthTitle() const
{
    return m_title->text();
}

void CMonthDayPickerPopup::_ShowPage(int year, int month)
{
    // The page never leaves the reference year.
    const int shown = ReferenceYear();
    if (year != shown) {
        m_calendar->setCurrentPage(shown, year < shown ? 1 : 12);
        return;
    }
    m_title->setText(ChineseLocale().monthName(month, QLocale::ShortFormat));
    m_previous->setEnabled(month > 1);
    m_next->setEnabled(month < 12);
}
