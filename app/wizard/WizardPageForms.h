#pragma once

#include <QList>
#include <QSize>
#include <QString>
#include <tuple>
#include <utility>

class QBoxLayout;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QWidget;

// The controls the wizard's design pages and their dialogs are built of.

// A one-line number field.
QLineEdit* MakePageEdit(QWidget* parent, const QString& objectName, bool readOnly, int minimumWidth = 120);

// One row of a form grid: the label (buddy of the control), the control
// and its unit.
void AddFieldRow(QGridLayout* grid, int row, const QString& label, QWidget* control, const QString& unit);

// A framed picture of fixed size that stretches the picture file (relative
// to the program folder) over it; a missing file leaves it empty.
QLabel* MakePagePicture(QWidget* parent, const QString& objectName, const QSize& size, const QString& file);

// The group "选择类型" of a page: its drop-down lists, each beside its
// label, above the picture.
QGroupBox* MakeChoiceGroup(QWidget* parent, const QList<std::pair<QString, QComboBox*>>& lists, QLabel* picture);

// A group of form rows (label, control, unit), the rows at its top.
using FormRow = std::tuple<QString, QWidget*, QString>;
QGroupBox* MakeFormGroup(QWidget* parent, const QString& title, const QList<FormRow>& rows);

// The body of a page: two groups side by side, sharing the width.
QBoxLayout* MakeTwoGroupBody(QWidget* left, QWidget* right);
