#pragma once

#include <QModelIndex>
#include <QPointer>
#include <QString>
#include <QStringList>

class QAbstractItemView;
class QComboBox;
class QLineEdit;
class QWidget;

// Driving the grids and fields of dialogs as a user does.
namespace AppTest {

// Makes index the view's current cell, opens its editor with F2, types
// text (ASCII by key clicks, other text set in one go) and presses key
// (0 presses none). Returns the editor while it is open.
QPointer<QLineEdit> EditCell(QAbstractItemView* view, const QModelIndex& index, const QString& text,
                    int key = 0x01000004 /* Qt::Key_Return */);

// Replaces the text of edit as typing would (select all, then type).
void TypeInto(QLineEdit* edit, const QString& text);

// The texts of combo's entries in order.
QStringList ComboEntries(const QComboBox* combo);

// Shows widget and waits until its window is active.
bool ShowActive(QWidget* widget);

// Shows widget's window and waits until it has the keyboard focus: also a
// dialog opened from another one (which counts as active while its parent
// has the focus) and a window that a closed modal dialog left without it.
bool GiveFocus(QWidget* widget);

} // namespace AppTest
