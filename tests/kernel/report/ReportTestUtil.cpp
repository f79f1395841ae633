#include "ReportTestUtil.h"

#include "model/SolarApplication.h"
#include "report/SolarReportCreate.h"
#include "simulation/SolarSimulationCal.h"
#include "support/DefaultProject.h"

#include <QColor>
#include <QFile>
#include <QImage>

#include <cctype>
#include <csignal>
#include <iconv.h>

#include <vector>

using namespace Qt::StringLiterals;

namespace {

QString FromGbk(const QByteArray& bytes)
{
    iconv_t cd = iconv_open("UTF-8", "CP936");
    if (cd == reinterpret_cast<iconv_t>(-1))
        return u"<no iconv>"_s;
    QByteArray in = bytes;
    std::vector<char> out(static_cast<std::size_t>(bytes.size()) * 4 + 4);
    char* inPtr = in.data();
    std::size_t inLeft = static_cast<std::size_t>(in.size());
    char* outPtr = out.data();
    std::size_t outLeft = out.size();
    const std::size_t result = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
    iconv_close(cd);
    if (result == static_cast<std::size_t>(-1))
        return u"<bad GBK>"_s;
    return QString::fromUtf8(out.data(), static_cast<qsizetype>(outPtr - out.data()));
}

bool IsSkippedDestination(const QByteArray& word)
{
    return word == "fonttbl" || word == "colortbl" || word == "info" || word == "pict" || word == "*";
}

} // namespace

QString DecodeRtfText(const QByteArray& rtf)
{
    QString text;
    QByteArray pending; // GBK bytes of \'xx escapes
    std::vector<bool> skip{false};
    const auto flush = [&]() {
        if (!pending.isEmpty()) {
            if (!skip.back())
                text += FromGbk(pending);
            pending.clear();
        }
    };
    const auto append = [&](const QString& s) {
        flush();
        if (!skip.back())
            text += s;
    };
    const qsizetype n = rtf.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char c = rtf[i];
        if (c == '{') {
            flush();
            skip.push_back(skip.back());
        } else if (c == '}') {
            flush();
            if (skip.size() > 1)
                skip.pop_back();
        } else if (c == '\r' || c == '\n') {
            continue;
        } else if (c == '\\' && i + 1 < n) {
            const char d = rtf[i + 1];
            if (d == '\'' && i + 3 < n) {
                pending += static_cast<char>(rtf.mid(i + 2, 2).toInt(nullptr, 16));
                i += 3;
            } else if (d == '\\' || d == '{' || d == '}') {
                append(QString(QLatin1Char(d)));
                ++i;
            } else if (d == '*') {
                flush();
                skip.back() = true;
                ++i;
            } else {
                qsizetype j = i + 1;
                while (j < n && std::isalpha(static_cast<unsigned char>(rtf[j])))
                    ++j;
                const QByteArray word = rtf.mid(i + 1, j - i - 1);
                qsizetype k = j;
                if (k < n && (rtf[k] == '-' || std::isdigit(static_cast<unsigned char>(rtf[k])))) {
                    ++k;
                    while (k < n && std::isdigit(static_cast<unsigned char>(rtf[k])))
                        ++k;
                }
                const QByteArray param = rtf.mid(j, k - j);
                if (k < n && rtf[k] == ' ')
                    ++k;
                i = k - 1;
                if (word.isEmpty()) {
                    ++i; // a control symbol such as "\~"
                    continue;
                }
                if (IsSkippedDestination(word)) {
                    flush();
                    skip.back() = true;
                } else if (word == "u") {
                    append(QString(QChar(static_cast<char16_t>(param.toInt()))));
                    if (i + 1 < n && rtf[i + 1] == '?')
                        ++i;
                } else if (word == "par" || word == "row") {
                    append(u"\n"_s);
                } else if (word == "cell" || word == "tab") {
                    append(u"\t"_s);
                } else {
                    flush();
                }
            }
        } else {
            append(QString(QLatin1Char(c)));
        }
    }
    flush();
    return text;
}

QStringList DecodeRtfLines(const QByteArray& rtf)
{
    return DecodeRtfText(rtf).split(u'\n');
}

QString WriteFixturePicture(const QString& folder, const QString& name, int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(40, 120, 200));
    const QString path = folder + u"/"_s + name;
    image.save(path, "BMP");
    return path;
}

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

FileSizeLimit::FileSizeLimit(rlim_t limit)
{
    getrlimit(RLIMIT_FSIZE, &m_old);
    // The write then fails instead of ending the process.
    m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit lower = m_old;
    lower.rlim_cur = limit;
    setrlimit(RLIMIT_FSIZE, &lower);
}

FileSizeLimit::~FileSizeLimit()
{
    setrlimit(RLIMIT_FSIZE, &m_old);
    std::signal(SIGXFSZ, m_oldHandler);
}

bool WriteFixtureFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

bool SimulatedDefaultProject()
{
    SolarSimulationCal* cal = GetSolarApplication()->GetSimulationCal();
    static bool loaded = false;
    if (!loaded) {
        LoadDefaultProject();
        loaded = true;
    }
    cal->RunSimulationCalculation();
    return cal->IsResultValid();
}

void SupplyAllPictures(CSolarReportCreate& report, const QString& folder)
{
    QString* charts[] = {&report.solarAssurancePath,       &report.vernalEquinoxPath,   &report.summerSolsticePath,
                         &report.autumnEquinoxPath,        &report.winterSolsticePath,  &report.costComparisonPath,
                         &report.carbonEmissionPath,       &report.irradiancePath,      &report.heatGainPath,
                         &report.heatLossPath,             &report.collectorTemperaturePath,
                         &report.tankTemperaturePath,      &report.pipeTemperaturePath, &report.collectorStopPath};
    int n = 0;
    for (QString* path : charts)
        *path = WriteFixturePicture(folder, u"chart"_s + QString::number(++n) + u".bmp"_s, 700, 350);
    report.systemDiagramPath = WriteFixturePicture(folder, u"SolarSystemDiagram.bmp"_s, 700, 450);
    report.mapPath = WriteFixturePicture(folder, u"地图-02.bmp"_s, 600, 450);
}
