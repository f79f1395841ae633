// The report as a word processor reads it: LibreOffice converts it to PDF,
// poppler's tools read the text and the pictures back.

#include "ReportTestUtil.h"
#include "model/SolarApplication.h"
#include "model/SolarConstructCollect.h"
#include "model/SolarConstructWaterTank.h"
#include "platform/Format.h"
#include "report/SolarReportCreate.h"
#include "simulation/SolarSimulationCal.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Standard output of program with arguments; empty on failure.
QString RunTool(const QString& program, const QStringList& arguments, QString* error)
{
    QProcess process;
    process.start(program, arguments);
    // A first start of LibreOffice builds its profile; allow for a slow machine.
    if (!process.waitForFinished(300000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        *error = program + u": "_s + process.errorString() + u"\n"_s
            + QString::fromLocal8Bit(process.readAllStandardError());
        process.kill();
        return QString();
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

TEST(ReportConversion, LibreOfficeShowsTheFiguresBesideTheirLabelsAndEveryPicture)
{
    QStringList missing;
    for (const QString& tool : {u"soffice"_s, u"pdftotext"_s, u"pdfimages"_s}) {
        if (QStandardPaths::findExecutable(tool).isEmpty())
            missing << tool;
    }
    if (!missing.isEmpty()) {
        const QString why = missing.join(u", "_s)
            + u" not found (packages libreoffice-writer-nogui and poppler-utils): the report is not converted"_s;
        if (InCi())
            FAIL() << qPrintable(why);
        GTEST_SKIP() << qPrintable(why);
    }

    ASSERT_TRUE(SimulatedDefaultProject());
    const QString folder = MakeScratchFolder();
    const QString doc = folder + u"/太阳能热水器分析报告书.doc"_s;
    CSolarReportCreate report;
    QDir().mkpath(folder + u"/pictures"_s);
    SupplyAllPictures(report, folder + u"/pictures"_s);
    ASSERT_EQ(report.CreateStandandSolarReporter(doc), 1);

    // A private profile, so that a LibreOffice already running does not
    // take the job.
    QString error;
    RunTool(u"soffice"_s,
        {u"--headless"_s, u"-env:UserInstallation=file://"_s + folder + u"/profile"_s, u"--convert-to"_s, u"pdf"_s,
         u"--outdir"_s, folder + u"/pdf"_s, doc},
        &error);
    const QString pdf = folder + u"/pdf/太阳能热水器分析报告书.pdf"_s;
    ASSERT_TRUE(QFileInfo::exists(pdf)) << qPrintable(error);

    const QString text = RunTool(u"pdftotext"_s, {u"-layout"_s, pdf, u"-"_s}, &error);
    ASSERT_FALSE(text.isEmpty()) << qPrintable(error);
    CSolarApplication* app = GetSolarApplication();
    const SolarSimulationResultTotal R = *app->GetSimulationCal()->GetSimulateResultTotal()->GetYearResult();
    const CSolarConstructCollect* collector = app->GetSolarSystem()->FindContructCollect().front();
    const ConstructTypeWaterTank* tank = app->GetSolarSystem()->FindContructWaterTank().back()->GetContructType();
    const std::pair<QString, QString> beside[] = {
        {u"城市"_s, app->Weather.City},
        {u"建筑物名称"_s, app->GetSolarSystem()->GetSchemeContext()->Name},
        {u"总面积"_s, Format("%.2f", collector->GetParam_Area_UserDefined())},
        {u"容积"_s, Format("%.2f L", tank->Capacity)},
        {u"用水负荷量（Kw.h）"_s, Format("%.1f", R.GetHeatLoad() / 3.6e6)},
        {u"全年太阳能保证率（%）"_s, Format("%.1f", R.CalSolarFraction() * 100.0)},
    };
    for (const auto& [label, value] : beside) {
        const QRegularExpression row(u"(^|\\s)"_s + QRegularExpression::escape(label) + u"\\s+"_s
                                         + QRegularExpression::escape(value) + u"(\\s|$)"_s,
                                     QRegularExpression::MultilineOption);
        EXPECT_TRUE(row.match(text).hasMatch()) << qPrintable(label + u" "_s + value);
    }

    // Every supplied picture is in the document.
    const QString list = RunTool(u"pdfimages"_s, {u"-list"_s, pdf}, &error);
    ASSERT_FALSE(list.isEmpty()) << qPrintable(error);
    int images = 0;
    for (const QString& line : list.split(u'\n')) {
        const QStringList columns = line.simplified().split(u' ');
        if (columns.size() < 13 || columns[2] != u"image"_s)
            continue;
        ++images;
        // A 700 x 350 chart at 80 % of its size at 96 dpi is 5.83 in wide:
        // 120 pixels an inch.
        if (columns[3] == u"700"_s && columns[4] == u"350"_s) {
            const int ppi = columns[12].toInt();
            EXPECT_TRUE(ppi >= 117 && ppi <= 123) << qPrintable(line);
        }
    }
    EXPECT_EQ(images, kReportPictureCount) << qPrintable(list);
}

} // namespace
