#include "ReportTestUtil.h"
#include "report/SolarReportCreate.h"
#include "support/KillLoop.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(ReportSurvivesKill, ReportFileIsTheOldOrTheNewAfterEveryKill)
{
    ASSERT_TRUE(SimulatedDefaultProject());
    const QString folder = MakeScratchFolder();
    const QString name = u"太阳能热水器分析报告书.doc"_s;
    const QString path = folder + u'/' + name;
    MessageRecorder messages;

    // The report with the system schematic and the one without any picture.
    CSolarReportCreate reports[2];
    reports[0].systemDiagramPath = WriteFixturePicture(MakeScratchFolder(), u"system.bmp"_s, 700, 450);
    QByteArray contents[2];
    for (int i : {1, 0}) {
        ASSERT_EQ(reports[i].CreateStandandSolarReporter(path), 1);
        contents[i] = ReadFileBytes(path);
    }
    ASSERT_NE(contents[0], contents[1]);
    const double writeMs = MeasureMs([&] { reports[0].CreateStandandSolarReporter(path); });
    ASSERT_EQ(ReadFileBytes(path), contents[0]);

    // The child writes the two reports in turn over the same file.
    int next = 0;
    const auto write = [&] {
        next = 1 - next;
        return reports[next].CreateStandandSolarReporter(path) == 1;
    };
    const KillLoopResult result = RunKillLoop(200, 2.5 * writeMs, folder, name, {contents[0], contents[1]}, write,
                                              [](std::size_t) { return QString(); });
    ExpectEveryKillLeftAWholeFile(result, 200);
    EXPECT_TRUE(messages.messages().empty());
}
