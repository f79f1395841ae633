#include "widgets/FieldCheck.h"

#include "platform/Format.h"
#include "platform/MessageHook.h"

#include <QLineEdit>

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

using namespace Qt::StringLiterals;

FieldRange FieldRange::Closed(double low, double high)
{
    return FieldRange{low, high, false, false, false};
}

FieldRange FieldRange::AboveTo(double low, double high)
{
    return FieldRange{low, high, true, false, false};
}

FieldRange FieldRange::AtLeast(double low)
{
    return FieldRange{low, std::nullopt, false, false, false};
}

FieldRange FieldRange::Above(double low)
{
    return FieldRange{low, std::nullopt, true, false, false};
}

FieldRange FieldRange::Any()
{
    return FieldRange{};
}

FieldRange FieldRange::Whole(int low, int high)
{
    return FieldRange{double(low), double(high), false, false, true};
}

bool FieldRange::Contains(double value) const
{
    if (!std::isfinite(value))
        return false;
    if (integer && value != std::trunc(value))
        return false;
    if (low && (lowOpen ? !(value > *low) : !(value >= *low)))
        return false;
    if (high && (highOpen ? !(value < *high) : !(value <= *high)))
        return false;
    return true;
}

QString FieldRange::Request() const
{
    const QString what = integer ? u"整数"_s : u"数"_s;
    if (low && high && !lowOpen && !highOpen)
        return u"请输入 %1 到 %2 之间的%3。"_s.arg(FormatFieldLimit(*low), FormatFieldLimit(*high), what);
    QStringList parts;
    if (low)
        parts << (lowOpen ? u"大于 %1"_s : u"不小于 %1"_s).arg(FormatFieldLimit(*low));
    if (high)
        parts << (highOpen ? u"小于 %1"_s : u"不大于 %1"_s).arg(FormatFieldLimit(*high));
    if (parts.isEmpty())
        return u"请输入一个%1。"_s.arg(what);
    return u"请输入%1 的%2。"_s.arg(parts.join(u" 且"_s), what);
}

QString FieldSpec::Message() const
{
    return u"【%1】%2"_s.arg(name, range.Request());
}

std::optional<double> FieldSpec::Check(QStringView text) const
{
    const std::optional<double> value = ReadFieldNumber(text);
    if (!value || !range.Contains(*value))
        return std::nullopt;
    return value;
}

std::optional<double> ReadFieldNumber(QStringView text)
{
    // Full-width digits, points and signs become their ASCII forms.
    QString normal = text.trimmed().toString().normalized(QString::NormalizationForm_KC);
    normal.replace(QChar(0x2212), u'-'); // minus sign
    normal.replace(QChar(0x3002), u'.'); // ideographic full stop
    if (normal.isEmpty())
        return std::nullopt;
    if (normal.count(u',') + normal.count(u'.') > 1)
        return std::nullopt;
    normal.replace(u',', u'.');
    if (normal.startsWith(u'+')) {
        normal.remove(0, 1);
        if (normal.startsWith(u'-'))
            return std::nullopt;
    }
    for (QChar ch : normal) {
        if (ch.unicode() > 0x7f)
            return std::nullopt;
    }
    const std::string bytes = normal.toStdString();
    double value = 0.0;
    const char* end = bytes.data() + bytes.size();
    const auto [stop, error] = std::from_chars(bytes.data(), end, value, std::chars_format::general);
    if (error != std::errc() || stop != end || !std::isfinite(value))
        return std::nullopt;
    return value;
}

QString CellMessage(const QString& label, const FieldSpec& field)
{
    const QString place = label.isEmpty() ? field.name : label + u' ' + field.name;
    return u"%1：%2"_s.arg(place, field.range.Request());
}

namespace {

bool ReadEdit(QLineEdit* edit, const FieldSpec& field, double& value)
{
    const std::optional<double> read = field.Check(edit->text());
    if (read) {
        value = *read;
        return true;
    }
    ShowMessage(field.Message(), MessageButtons::Ok, MessageIcon::Warning);
    edit->setFocus(Qt::OtherFocusReason);
    edit->selectAll();
    return false;
}

} // namespace

bool ReadCheckedField(QLineEdit* edit, const FieldSpec& field, double& value)
{
    return ReadEdit(edit, field, value);
}

bool ReadCheckedField(QLineEdit* edit, const FieldSpec& field, int& value)
{
    FieldSpec whole = field;
    whole.range.integer = true;
    if (!whole.range.low)
        whole.range.low = double(std::numeric_limits<int>::min());
    if (!whole.range.high)
        whole.range.high = double(std::numeric_limits<int>::max());
    double read = 0.0;
    if (!ReadEdit(edit, whole, read))
        return false;
    value = static_cast<int>(read);
    return true;
}

QString FormatFieldLimit(double value)
{
    if (value == std::trunc(value) && std::fabs(value) < 1e15)
        return Format("%.0f", value);
    return NumberToText(value);
}
