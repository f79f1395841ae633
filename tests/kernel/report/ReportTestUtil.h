#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <sys/resource.h>

// The text of an RTF document as a reader shows it: \'xx escapes decoded
// as code page 936, \uN? as the character; the font, colour, info and
// picture groups and other destinations left out. "\par" and "\row" end a
// line, "\cell" and "\tab" give a tab, so a table row reads
// "label\tvalue\t".
QString DecodeRtfText(const QByteArray& rtf);

// The decoded text split into lines.
QStringList DecodeRtfLines(const QByteArray& rtf);

// Writes a picture of width x height pixels filled with one colour (as
// BMP, like the program's chart pictures) and returns its path.
QString WriteFixturePicture(const QString& folder, const QString& name, int width, int height);

QByteArray ReadAll(const QString& path);

// Writes bytes to path (an earlier report, a plain file in the way).
bool WriteFixtureFile(const QString& path, const QByteArray& bytes);

class CSolarReportCreate;

// The default project, simulated once in this process; false when the run
// was refused.
bool SimulatedDefaultProject();

// Draws the sixteen pictures of a report into folder (fourteen charts of
// 700 x 350, the schematic of 700 x 450, a zone map) and stores their
// paths in report.
void SupplyAllPictures(CSolarReportCreate& report, const QString& folder);
constexpr int kReportPictureCount = 16;

// While alive, writes that would make a file longer than `limit` bytes
// fail (EFBIG), as on a full disk.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t limit);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit m_old{};
    void (*m_oldHandler)(int) = nullptr;
};
