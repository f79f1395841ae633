#include "platform/IniFile.h"

#include "platform/PathUtil.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QStringList>

namespace {

// Section and key names compare without regard to ASCII case, as the
// original profile functions did.
bool SameName(QStringView a, QStringView b)
{
    return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0;
}

bool IsSectionLine(QStringView line, QStringView* name)
{
    const QStringView t = line.trimmed();
    if (t.size() < 2 || !t.startsWith(u'[') || !t.endsWith(u']'))
        return false;
    *name = t.mid(1, t.size() - 2);
    return true;
}

bool SplitKeyLine(QStringView line, QStringView* key, QStringView* value)
{
    const qsizetype eq = line.indexOf(u'=');
    if (eq <= 0)
        return false;
    *key = line.left(eq).trimmed();
    *value = line.mid(eq + 1).trimmed();
    return !key->isEmpty();
}

constexpr QChar kByteOrderMark(0xFEFF);

// The lines without carriage returns and without the byte-order marks the
// text starts with; *marked tells whether there was one. The decoder keeps
// the marks, so that every one of them is seen here.
QStringList ReadLines(const QString& filePath, bool* ok, bool* marked = nullptr)
{
    QFile file(filePath);
    *ok = file.open(QIODevice::ReadOnly);
    if (!*ok)
        return {};
    QStringDecoder decode(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
    QString text = decode(file.readAll());
    text.remove(u'\r');
    qsizetype marks = 0;
    while (marks < text.size() && text[marks] == kByteOrderMark)
        ++marks;
    text.remove(0, marks);
    if (marked)
        *marked = marks > 0;
    return text.split(u'\n');
}

} // namespace

QString ReadIniString(const QString& filePath, const QString& section, const QString& key,
                      const QString& defaultValue)
{
    bool ok = false;
    const QStringList lines = ReadLines(filePath, &ok);
    if (!ok)
        return defaultValue;
    bool inSection = false;
    for (const QString& line : lines) {
        QStringView name;
        if (IsSectionLine(line, &name)) {
            inSection = SameName(name, section);
            continue;
        }
        QStringView k;
        QStringView v;
        if (inSection && SplitKeyLine(line, &k, &v) && SameName(k, key))
            return v.toString();
    }
    return defaultValue;
}

bool WriteIniString(const QString& filePath, const QString& section, const QString& key,
                    const QString& value)
{
    bool ok = false;
    bool mark = false;
    QStringList lines = ReadLines(filePath, &ok, &mark);
    // A file that exists but cannot be read is not replaced by one key.
    if (!ok && QFileInfo::exists(filePath))
        return false;
    while (!lines.isEmpty() && lines.last().trimmed().isEmpty())
        lines.removeLast();

    const QString entry = key + u'=' + value;
    qsizetype sectionAt = -1;
    qsizetype insertAt = -1;
    bool written = false;
    for (qsizetype i = 0; i < lines.size() && !written; ++i) {
        QStringView name;
        if (IsSectionLine(lines[i], &name)) {
            if (sectionAt >= 0)
                break; // end of our section
            if (SameName(name, section)) {
                sectionAt = i;
                insertAt = i + 1;
            }
            continue;
        }
        if (sectionAt < 0)
            continue;
        QStringView k;
        QStringView v;
        if (SplitKeyLine(lines[i], &k, &v)) {
            if (SameName(k, key)) {
                lines[i] = entry;
                written = true;
            } else {
                insertAt = i + 1;
            }
        }
    }
    if (!written) {
        if (sectionAt < 0) {
            lines.append(u'[' + section + u']');
            lines.append(entry);
        } else {
            lines.insert(insertAt, entry);
        }
    }
    // A file that had a mark keeps one.
    const QString text = (mark ? QString(kByteOrderMark) : QString()) + lines.join(u'\n') + u'\n';
    return WriteFileAtomically(filePath, text.toUtf8());
}
