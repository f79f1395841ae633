#pragma once

#include <QString>
#include <QStringView>

#include <optional>

class QLineEdit;

// Checks of numeric entries. A dialog lists its fields once, each with its
// name and range, in a table of FieldSpec; its exchange code and its tests
// read that table:
//
//     const FieldSpec kPipeFields[] = {
//         {u"导热系数"_s, FieldRange::Closed(0, 1000)},
//         {u"保温材料导热系数"_s, FieldRange::Closed(0, 1)},
//     };
//     double k = 0;
//     if (!ReadCheckedField(m_editConductivity, kPipeFields[0], k))
//         return; // message shown, focus on the edit, its text kept
//
// A grid cell uses CheckCellText with the cell's label ("3月") and reports
// CellMessage ("3月 自来水温度：请输入 0 到 50 之间的数。").
//
// Numbers are read the same way in every locale: "." or "," is the decimal
// point, full-width digits count, and the whole text (spaces around it
// aside) must be the number: "12kg", "", "1,000.5", "nan" and "inf" are
// not numbers.

// The values a field takes: a lower and an upper limit, each inclusive or
// not, either of them absent; integer fields take whole numbers only.
struct FieldRange
{
    std::optional<double> low;
    std::optional<double> high;
    bool lowOpen = false;  // the value must be above low
    bool highOpen = false; // the value must be below high
    bool integer = false;

    // low <= v <= high
    static FieldRange Closed(double low, double high);
    // low < v <= high
    static FieldRange AboveTo(double low, double high);
    // v >= low
    static FieldRange AtLeast(double low);
    // v > low
    static FieldRange Above(double low);
    // any finite number
    static FieldRange Any();
    // whole numbers low..high
    static FieldRange Whole(int low, int high);

    bool Contains(double value) const;
    // "请输入 0 到 1 之间的数。" and the like.
    QString Request() const;
};

// One numeric field: its name as the dialog labels it and its range.
struct FieldSpec
{
    QString name;
    FieldRange range;

    // "【name】请输入 … 的数。"
    QString Message() const;
    // The value when text is a number within the range.
    std::optional<double> Check(QStringView text) const;
};

// Text read as a number (see above); nothing when it is none.
std::optional<double> ReadFieldNumber(QStringView text);

// "label name：请输入 … 的数。" for a cell of a table; label is the cell's
// place (a month, a row), empty for none.
QString CellMessage(const QString& label, const FieldSpec& field);

// Reads edit as field. When its text is not a number within the range,
// shows the field's message, puts the focus on edit with its text kept and
// selected, and returns false with value unchanged.
bool ReadCheckedField(QLineEdit* edit, const FieldSpec& field, double& value);
bool ReadCheckedField(QLineEdit* edit, const FieldSpec& field, int& value);

// A limit as the messages show it: whole numbers without exponent
// ("1000000"), others in their shortest form.
QString FormatFieldLimit(double value);
