#include "support/DialogDriver.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

namespace AppTest {

namespace {

bool IsAscii(const QString& text)
{
    for (QChar ch : text) {
        if (ch.unicode() > 0x7e)
            return false;
    }
    return true;
}

} // namespace

void TypeInto(QLineEdit* edit, const QString& text)
{
    edit->setFocus();
    edit->selectAll();
    if (IsAscii(text) && !text.isEmpty()) {
        QTest::keyClicks(edit, text);
    } else {
        edit->del();
        edit->insert(text);
    }
}

QStringList ComboEntries(const QComboBox* combo)
{
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i)
        texts << combo->itemText(i);
    return texts;
}

QPointer<QLineEdit> EditCell(QAbstractItemView* view, const QModelIndex& index, const QString& text, int key)
{
    view->setFocus();
    view->setCurrentIndex(index);
    QTest::keyClick(view, Qt::Key_F2);
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    if (!editor)
        return nullptr;
    TypeInto(editor, text);
    if (key != Qt::Key_unknown && key != 0)
        QTest::keyClick(editor, static_cast<Qt::Key>(key));
    return editor;
}

bool ShowActive(QWidget* widget)
{
    widget->show();
    widget->activateWindow();
    return QTest::qWaitForWindowActive(widget);
}

bool GiveFocus(QWidget* widget)
{
    if (!ShowActive(widget))
        return false;
    QWidget* window = widget->window();
    window->activateWindow();
    return QTest::qWaitFor([window] { return QGuiApplication::focusWindow() == window->windowHandle(); });
}

} // namespace AppTest
