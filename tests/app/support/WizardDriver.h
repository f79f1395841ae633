#pragma once

#include <QString>
#include <QStringList>

#include <utility>

class QAbstractItemView;
class QComboBox;
class QLineEdit;
class QPushButton;
class QWidget;

// Driving the wizard's screens as a user does, and the program folders its
// tests need.
namespace AppTest {

// A fresh program folder like UseProgramFolder's, whose design database is
// a copy of the shipped one changed by the SQL statements sql. Fails the
// running test (and returns an empty text) when a statement fails.
QString UseProgramFolderWithDatabaseEdits(const QString& sql);

// Picks text in combo with the keyboard (Home, then Down until it shows),
// so the combo's activation handler runs. False when combo has no such
// entry.
bool ChooseComboText(QComboBox* combo, const QString& text);

// Opens the editor of the cell (row, column) with F2, types text (ASCII)
// over its content and commits with Enter.
void TypeIntoCell(QAbstractItemView* view, int row, int column, const QString& text);

// The texts of combo's entries in order.
QStringList ComboEntries(const QComboBox* combo);

// The first province of the design database, in its order, with two cities
// or more, and its second city; empty texts when there is none.
std::pair<QString, QString> ProvinceWithSecondCity();

// The first button below parent whose text is text, or null.
QPushButton* FindButton(QWidget* parent, const QString& text);

} // namespace AppTest
