#include "ReportTestUtil.h"
#include "model/SolarApplication.h"
#include "model/SolarConstructAssistHeat.h"
#include "model/SolarConstructCollect.h"
#include "model/SolarConstructWaterPipe.h"
#include "model/SolarConstructWaterPump.h"
#include "model/SolarConstructWaterTank.h"
#include "platform/Format.h"
#include "platform/OpenDocumentHook.h"
#include "platform/PathUtil.h"
#include "report/SolarReportCreate.h"
#include "simulation/SolarSimulationCal.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <limits>
#include <optional>
#include <sys/stat.h>
#include <thread>

using namespace Qt::StringLiterals;

namespace {

const QString kReportName = u"太阳能热水器分析报告书.doc"_s;

class SolarReport : public testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(SimulatedDefaultProject()); }

    static CSolarApplication* App() { return GetSolarApplication(); }
    static CSolarSystem* System() { return App()->GetSolarSystem(); }

    // Writes the report of the current state; its bytes, or empty.
    QByteArray Write(CSolarReportCreate& report)
    {
        const QString path = MakeScratchFolder() + u"/"_s + kReportName;
        if (report.CreateStandandSolarReporter(path) != 1)
            return QByteArray();
        return ReadAll(path);
    }
    QStringList WriteLines()
    {
        CSolarReportCreate report;
        return DecodeRtfLines(Write(report));
    }
};

// A table row as the decoded report shows it.
QString Row(const QString& label, const QString& value)
{
    return label + u"\t"_s + value + u"\t"_s;
}

bool BracesBalance(const QByteArray& rtf)
{
    int depth = 0;
    for (qsizetype i = 0; i < rtf.size(); ++i) {
        if (rtf[i] == '\\') {
            ++i; // an escaped character or the first letter of a word
            continue;
        }
        if (rtf[i] == '{')
            ++depth;
        if (rtf[i] == '}' && --depth < 0)
            return false;
    }
    return depth == 0;
}

// The lines after the first one equal to `caption`.
QStringList After(const QStringList& lines, const QString& caption)
{
    const qsizetype at = lines.indexOf(caption);
    return at < 0 ? QStringList() : lines.mid(at + 1);
}

TEST_F(SolarReport, TheDefaultProjectReadsBackFromItsFigures)
{
    // Two supply pipes of 12 m and 3.5 m.
    std::list<CSolarConstructWaterPipe*> supply;
    for (CSolarConstructWaterPipe* pipe : System()->FindContructWaterPipe()) {
        if (pipe->GetContructPipeUse() == CircleUseGongRe)
            supply.push_back(pipe);
    }
    ASSERT_EQ(supply.size(), 2u);
    supply.front()->SetPipeLength(12000.0);
    supply.back()->SetPipeLength(3500.0);

    CSolarReportCreate report;
    SupplyAllPictures(report, MakeScratchFolder());
    const QByteArray rtf = Write(report);
    if (qEnvironmentVariableIsSet("TESMORA_DUMP_REPORT"))
        std::fprintf(stderr, "%s\n", DecodeRtfText(rtf).toUtf8().constData());
    supply.front()->SetPipeLength(5000.0);
    supply.back()->SetPipeLength(5000.0);
    ASSERT_FALSE(rtf.isEmpty());

    EXPECT_TRUE(rtf.startsWith("{\\rtf1"));
    EXPECT_TRUE(rtf.endsWith("\\par}"));
    EXPECT_TRUE(BracesBalance(rtf));
    EXPECT_TRUE(std::all_of(rtf.begin(), rtf.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }));
    EXPECT_EQ(rtf.count("\n"), rtf.count("\r\n"));
    EXPECT_EQ(rtf.count("\\pngblip"), kReportPictureCount);
    EXPECT_FALSE(rtf.contains("Wrong image format"));

    const QStringList lines = DecodeRtfLines(rtf);
    const SolarSimulationResultTotal R = *App()->GetSimulationCal()->GetSimulateResultTotal()->GetYearResult();
    const SolarEconomyResult E = *App()->GetSimulationCal()->GetResultEconomy();
    CSolarConstructCollect* C = System()->FindContructCollect().front();
    const SolarSimulationResultCollect Y = *C->GetSimulateResult()->GetYearResult();
    ASSERT_GT(R.GetHeatLoad(), 0.0);
    const QStringList expected = {
        // Project and weather of the default parameters.
        Row(u"省份"_s, u"北京"_s),
        Row(u"城市"_s, u"北京"_s),
        Row(u"建筑用途"_s, u"住宅"_s),
        Row(u"建筑物名称"_s, u"别墅自然循环方案"_s),
        Row(u"经度"_s, u"116.24°"_s),
        Row(u"纬度"_s, u"39.56°"_s),
        Row(u"总水平辐照量"_s, u"5178.75 MJ/(㎡.h.year)"_s),
        Row(u"年平均日照时数"_s, u"7.50 h/day"_s),
        Row(u"所属资源带"_s, u"Ⅱ区 资源丰富区"_s),
        // One unit: 1 x 3 persons x 40 L x 365 days = 43.80 t; heated from
        // the mean ambient 12.27 °C to 50 °C: 0.19 x 10^4 kWh.
        u"户型1\t1.0\t3.0\t40.00\t50.00\t43.80\t0.19\t"_s,
        u"总计\t------\t------\t------\t------\t43.80\t0.19\t"_s,
        // The year summary, as the year result gives it.
        Row(u"用水负荷量（Kw.h）"_s, Format("%.1f", R.GetHeatLoad() / 3.6e6)),
        Row(u"全年太阳能保证率（%）"_s, Format("%.1f", R.CalSolarFraction() * 100.0)),
        Row(u"负荷能量满足率（%）"_s, Format("%.1f", R.CalLoadSatisfyFractionEnergy() * 100.0)),
        Row(u"动态回收周期"_s, E.IsPaybackDynamicReached() ? Format("%.1f 年", E.PaybackDynamic) : u"无法回收"_s),
        Row(u"集热器面积（㎡）"_s, Format("%.1f", C->GetParam_Area_UserDefined())),
        // Sum of hourly W/m2 (W h/m2) x area, in kWh.
        Row(u"集热器表面太阳能辐照量（Kw.h）"_s, Format("%.1f", Y.RadiationSurfaces * C->GetParam_Area_UserDefined() / 1000.0)),
        Row(u"集热器得热量（Kw.h）"_s, Format("%.1f", Y.HeatCollectAbsorb / 3.6e6)),
        Row(u"管路及水箱损耗能量（Kw.h）"_s, Format("%.1f", (R.GetHeatLossPipe() + R.GetHeatLossWaterTank()) / 3.6e6)),
        Row(u"辅助加热能量（Kw.h）"_s, Format("%.1f", R.GetHeatAssist() / 3.6e6)),
        Row(u"系统寿命期内二氧化碳减排量"_s, Format("%.1f 吨", E.Co2Reduce / 1000.0)),
        // The system and its default equipment.
        Row(u"系统名称"_s, u"温差循环+直接换热+非承压水箱+直接辅助加热系统"_s),
        Row(u"类型"_s, u"平板式"_s),
        Row(u"尺寸"_s, u"2000 * 1000"_s),
        Row(u"总面积"_s, Format("%.2f ㎡", C->GetParam_Area_UserDefined())),
        Row(u"倾角（水平=0°，垂直=90°）"_s, Format("%.2f°", C->GetParam_S_UserDefined())),
        Row(u"朝向（朝西=+90°，朝南=0°，朝东=-90°）"_s, Format("%.2f°", C->GetParam_aT_UserDefined())),
        Row(u"型号"_s, u"水箱1"_s),
        Row(u"容积"_s, u"4500.00 L"_s),
        Row(u"形状"_s, u"长方体"_s),
        Row(u"外径"_s, u"2444.00 mm"_s),
        Row(u"内径"_s, u"2394.00 mm"_s),
        Row(u"高"_s, u"1000.00 mm"_s),
        Row(u"保温层材料"_s, u"聚酯纤维"_s),
        Row(u"保温厚度"_s, u"40.00 mm"_s),
        Row(u"型号"_s, u"自定义-DN250"_s),
        Row(u"内径"_s, u"100.00 mm"_s),
        Row(u"表面换热系数"_s, u"40.00 W/(㎡*℃)"_s),
        Row(u"保温层材料"_s, u"发泡聚氨酯"_s),
        Row(u"保温层厚度"_s, u"45.00 mm"_s),
        Row(u"型号"_s, u"300W集热循环泵"_s),
        Row(u"额定功率"_s, u"200.00 W"_s),
        Row(u"额定流量"_s, u"20.00 L/min"_s),
        Row(u"扬程"_s, u"51.00 m"_s),
        Row(u"压力降"_s, u"20.00 Pa"_s),
        Row(u"造价"_s, u"3000.00 元"_s),
        Row(u"名称"_s, u"辅助加热"_s),
        // The economics.
        Row(u"太阳能热水系统增投资"_s, Format("%.1f 元", E.InvestIncrease)),
        Row(u"太阳能热水系统年节省量"_s, Format("%.1f MJ", E.HeatSaveYear)),
        Row(u"简单投资回收期"_s, E.IsPaybackStaticReached() ? Format("%.1f 年", E.PaybackStatic) : u"无法回收"_s),
        u"1月\t2月\t3月\t4月\t5月\t6月\t7月\t8月\t9月\t10月\t11月\t12月\t"_s,
        u"-3.7\t-0.7\t5.8\t14.2\t19.9\t24.4\t26.2\t24.9\t20\t13.1\t4.6\t-1.5\t"_s,
        u"10\t10\t15\t15\t15\t20\t20\t20\t15\t15\t15\t10\t"_s,
    };
    for (const QString& line : expected)
        EXPECT_TRUE(lines.contains(line)) << qPrintable(line);

    // Collector loop: four pipes of 5 m; supply loop 12 m + 3.5 m.
    EXPECT_TRUE(After(lines, u"集热管路"_s).contains(Row(u"长度"_s, u"20.00 m"_s)));
    EXPECT_EQ(After(lines, u"供热管路"_s).indexOf(Row(u"长度"_s, u"15.50 m"_s)), 5);
    // The project table stays blank.
    EXPECT_TRUE(lines.contains(Row(u"项目名称 :"_s, QString())));

    // Sections in report order.
    qsizetype last = -1;
    for (const QString& heading :
         {u"太阳能热水系统设计分析报告书"_s, u"设计依据："_s, u"系统概况（年总量）："_s, u"一、项目信息"_s,
          u"中国太阳能源分布带（图1）"_s, u"二、系统设计参数"_s, u"集热管路"_s, u"集热循环水泵"_s, u"1、环境温度"_s,
          u"三、分析结果"_s, u"2、能量分析"_s, u"3、温度分析"_s, u"4、控制分析"_s, u"5、典型日分析"_s,
          u"冬至日水箱及用水端温度"_s}) {
        const qsizetype at = lines.indexOf(heading);
        EXPECT_GT(at, last) << qPrintable(heading);
        last = std::max(last, at);
    }
}

TEST_F(SolarReport, MissingPicturesLeaveAnErrorLineEach)
{
    CSolarReportCreate report;
    report.heatGainPath = MakeScratchFolder() + u"/GetHeatInfo.bmp"_s; // not drawn
    const QByteArray rtf = Write(report);
    ASSERT_FALSE(rtf.isEmpty());
    EXPECT_EQ(rtf.count("*** Error! Wrong image format ***"), kReportPictureCount);
    EXPECT_EQ(rtf.count("\\pict"), 0);
}

TEST_F(SolarReport, TextsFromTheProjectAreEscaped)
{
    CSolarParamWeather& weather = App()->Weather;
    CSolarSchemeContext* scheme = System()->GetSchemeContext();
    CSolarConstructAssistHeat* heater = System()->FindContructAssistHeat().front();
    const CSolarParamWeather oldWeather = weather;
    const QString oldName = scheme->Name;
    const QString oldHeater = heater->GetContructName();
    weather.City = u"北{京}\\"_s;
    scheme->Name = u"$#$_b#x$"_s;
    heater->SetContructName(u"辅助😀"_s);

    CSolarReportCreate report;
    const QByteArray rtf = Write(report);
    weather = oldWeather;
    scheme->Name = oldName;
    heater->SetContructName(oldHeater);

    ASSERT_FALSE(rtf.isEmpty());
    EXPECT_TRUE(BracesBalance(rtf));
    const QStringList lines = DecodeRtfLines(rtf);
    EXPECT_TRUE(lines.contains(Row(u"城市"_s, u"北{京}\\"_s)));
    EXPECT_TRUE(lines.contains(Row(u"建筑物名称"_s, u"$#$_b#x$"_s)));
    EXPECT_TRUE(lines.contains(Row(u"名称"_s, u"辅助😀"_s)));
}

TEST_F(SolarReport, MissingComponentsLeaveTheirValuesEmpty)
{
    struct Case
    {
        const char* name;
        std::function<bool(CSolarConstruct*)> drop;
        QString caption;       // the table after it
        QStringList emptyRows; // labels with empty values there
    };
    const auto pumpOf = [](CircleUse use) {
        return [use](CSolarConstruct* c) {
            return c->GetKind() == ContructKindWaterPump
                && static_cast<CSolarConstructWaterPump*>(c)->GetContructPumpUse() == use;
        };
    };
    const Case cases[] = {
        {"no tank", [](CSolarConstruct* c) { return c->GetKind() == ContructKindWaterTank; }, u"水箱"_s,
         {u"型号"_s, u"容积"_s, u"形状"_s, u"外径"_s, u"内径"_s, u"高"_s, u"表面换热系数"_s, u"保温层材料"_s, u"保温厚度"_s}},
        {"no supply pipe",
         [](CSolarConstruct* c) {
             return c->GetKind() == ContructKindWaterPipe
                 && static_cast<CSolarConstructWaterPipe*>(c)->GetContructPipeUse() == CircleUseGongRe;
         },
         u"供热管路"_s, {u"型号"_s, u"内径"_s, u"表面换热系数"_s, u"保温层材料"_s, u"保温层厚度"_s, u"长度"_s}},
        {"no collector-loop pump", pumpOf(CircleUseJiRe), u"集热循环水泵"_s,
         {u"型号"_s, u"额定功率"_s, u"额定流量"_s, u"扬程"_s, u"压力降"_s, u"造价"_s}},
        {"no collector", [](CSolarConstruct* c) { return c->GetKind() == ContructKindCollect; }, u"集热器"_s,
         {u"型号"_s, u"类型"_s, u"尺寸"_s, u"布置个数"_s, u"布置阵列"_s, u"总面积"_s}},
        {"no heater", [](CSolarConstruct* c) { return c->GetKind() == ContructKindAssistHeat; }, u"辅助加热"_s,
         {QString(), QString()}},
    };
    std::list<CSolarConstruct*>* list = System()->GetContructList();
    const std::list<CSolarConstruct*> all = *list;
    for (const Case& c : cases) {
        list->remove_if(c.drop);
        ASSERT_LT(list->size(), all.size()) << c.name;
        const QStringList lines = WriteLines();
        *list = all;
        const QStringList table = After(lines, c.caption);
        ASSERT_GE(table.size(), c.emptyRows.size()) << c.name;
        for (qsizetype i = 0; i < c.emptyRows.size(); ++i)
            EXPECT_EQ(table[i], Row(c.emptyRows[i], QString())) << c.name << " " << i;
    }
    // The report of the whole system is unchanged by the tries.
    EXPECT_TRUE(After(WriteLines(), u"水箱"_s).startsWith(Row(u"型号"_s, u"水箱1"_s)));
}

TEST_F(SolarReport, TwoHeatersLeaveTheHeaterTableEmpty)
{
    auto* second = new CSolarConstructAssistHeat();
    second->SetContructName(u"辅助加热2"_s);
    std::list<CSolarConstruct*>* list = System()->GetContructList();
    list->push_back(second);
    const QStringList lines = WriteLines();
    list->remove(second);
    delete second;
    const QStringList table = After(lines, u"辅助加热"_s);
    ASSERT_GE(table.size(), 2);
    EXPECT_EQ(table[0], u"\t\t"_s);
    EXPECT_EQ(table[1], u"\t\t"_s);
}

TEST_F(SolarReport, APaybackNeverReachedReadsCannotBeRecovered)
{
    SolarEconomyResult* E = App()->GetSimulationCal()->GetResultEconomy();
    const SolarEconomyResult old = *E;
    E->PaybackStatic = std::numeric_limits<double>::infinity();
    E->PaybackDynamic = std::numeric_limits<double>::infinity();
    const QStringList lines = WriteLines();
    *E = old;
    EXPECT_TRUE(lines.contains(Row(u"动态回收周期"_s, u"无法回收"_s)));
    EXPECT_TRUE(lines.contains(Row(u"简单投资回收期"_s, u"无法回收"_s)));
    EXPECT_TRUE(lines.contains(Row(u"动态回收期"_s, u"无法回收"_s)));
    EXPECT_FALSE(lines.join(u'\n').contains(u"inf"_s));
}

TEST_F(SolarReport, TheSystemNameFollowsTheSchemePicture)
{
    struct Case
    {
        QString picture;
        QString name;
    };
    const Case cases[] = {
        {u"\\images\\system\\定温放水+温差循环+直接换热+非承压水箱+直接辅助加热 700 400.bmp"_s,
         u"定温放水+温差循环+直接换热+非承压水箱+直接辅助加热系统"_s},
        {u"\\images\\system\\其他 700 400.bmp"_s, QString()},
    };
    CSolarSchemeContext* scheme = System()->GetSchemeContext();
    const QString old = scheme->SystemPicture;
    for (const Case& c : cases) {
        scheme->SystemPicture = c.picture;
        const QStringList lines = WriteLines();
        EXPECT_TRUE(lines.contains(Row(u"系统名称"_s, c.name))) << qPrintable(c.picture);
    }
    scheme->SystemPicture = old;
}

TEST_F(SolarReport, NoReportWithoutCurrentResults)
{
    const QString folder = MakeScratchFolder();
    const QString path = folder + u"/"_s + kReportName;
    ASSERT_TRUE(WriteFixtureFile(path, "older report"));
    // A collector area of zero: the run is refused, the results are not current.
    CSolarConstructCollect* C = System()->FindContructCollect().front();
    const double area = C->GetParam_Area_UserDefined();
    C->SetParam_Area_UserDefined(0.0);
    SolarSimulationCal* cal = App()->GetSimulationCal();
    cal->Dirty();
    {
        MessageRecorder recorder;
        cal->RunSimulationCalculation();
        EXPECT_EQ(recorder.texts(), std::vector<QString>{u"集热器面积为零，无法计算!"_s});
        recorder.clear();
        ASSERT_FALSE(cal->IsResultValid());
        CSolarReportCreate report;
        EXPECT_EQ(report.CreateStandandSolarReporter(path), 0);
        EXPECT_TRUE(recorder.messages().empty());
    }
    C->SetParam_Area_UserDefined(area);
    EXPECT_EQ(ReadAll(path), QByteArray("older report"));
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{kReportName});
}

TEST_F(SolarReport, AWriteErrorLeavesTheOlderReport)
{
    const QString folder = MakeScratchFolder();
    const QString path = folder + u"/"_s + kReportName;
    ASSERT_TRUE(WriteFixtureFile(path, "older report"));
    MessageRecorder recorder;
    CSolarReportCreate report;
    int result = -1;
    {
        FileSizeLimit limit(20000);
        result = report.CreateStandandSolarReporter(path);
    }
    EXPECT_EQ(result, 0);
    ASSERT_EQ(recorder.messages().size(), 1u);
    EXPECT_EQ(recorder.messages().front().caption, u"警告"_s);
    EXPECT_TRUE(recorder.messages().front().text.startsWith(path + u"\n"_s));
    EXPECT_EQ(ReadAll(path), QByteArray("older report"));
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{kReportName});
}

TEST_F(SolarReport, ACancelledReportLeavesNoFile)
{
    const QString folder = MakeScratchFolder();
    CSolarReportCreate report;
    report.Cancel();
    EXPECT_EQ(report.CreateStandandSolarReporter(folder + u"/"_s + kReportName), 0);
    EXPECT_TRUE(QDir(folder).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
}

TEST_F(SolarReport, ACancelWhileWritingLeavesTheOlderReport)
{
    const QString folder = MakeScratchFolder();
    const QString path = folder + u"/"_s + kReportName;
    ASSERT_TRUE(WriteFixtureFile(path, "older report"));
    // The map is a pipe: reading it holds the writer in the middle of the
    // report until the test has cancelled.
    const QString pipe = MakeScratchFolder() + u"/map.bmp"_s;
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    CSolarReportCreate report;
    report.mapPath = pipe;
    int result = -1;
    std::thread writer([&] { result = report.CreateStandandSolarReporter(path); });
    {
        // Opens once the writer reads the map.
        QFile feed(pipe);
        const bool fed = feed.open(QIODevice::WriteOnly);
        report.Cancel();
        if (fed)
            feed.write("no picture");
        EXPECT_TRUE(fed);
    }
    writer.join();
    EXPECT_EQ(result, 0);
    EXPECT_EQ(ReadAll(path), QByteArray("older report"));
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{kReportName});
}

// Answers the open-document hook and records its calls while alive.
class OpenRecorder
{
public:
    explicit OpenRecorder(bool answer)
    {
        m_previous = SetOpenDocumentHook([this, answer](const QString& path) {
            paths.push_back(path);
            return answer;
        });
    }
    ~OpenRecorder() { SetOpenDocumentHook(m_previous); }
    OpenRecorder(const OpenRecorder&) = delete;
    OpenRecorder& operator=(const OpenRecorder&) = delete;

    std::vector<QString> paths;

private:
    OpenDocumentHook m_previous;
};

TEST_F(SolarReport, ReportOutputWritesIntoTheWorkFolderAndOffersToOpenIt)
{
    struct Case
    {
        const char* name;
        MessageResult answer;
        bool install; // a recording opener, else the default one
        bool opens;
        bool opened; // the recording opener is asked
        bool failureShown;
    };
    const Case cases[] = {
        {"no", MessageResult::No, true, true, false, false},
        {"yes", MessageResult::Yes, true, true, true, false},
        {"yes, but the opener fails", MessageResult::Yes, true, false, true, true},
        {"yes, without an opener", MessageResult::Yes, false, false, false, true},
    };
    for (const Case& c : cases) {
        const QString work = MakeScratchFolder();
        SetWorkDirectory(work);
        const QString path = JoinPath(work, kReportName);
        MessageRecorder recorder(c.answer);
        std::vector<QString> asked;
        {
            std::optional<OpenRecorder> opener;
            if (c.install)
                opener.emplace(c.opens);
            CSolarReportCreate report;
            report.ReportOutput();
            if (opener)
                asked = opener->paths;
        }
        EXPECT_TRUE(ReadAll(path).startsWith("{\\rtf1")) << c.name;
        ASSERT_EQ(recorder.messages().size(), c.failureShown ? 2u : 1u) << c.name;
        const KernelMessage& question = recorder.messages().front();
        EXPECT_EQ(question.text, u"是否立刻用word打开报告？"_s) << c.name;
        EXPECT_EQ(question.caption, u"询问"_s) << c.name;
        EXPECT_EQ(question.buttons, MessageButtons::YesNo) << c.name;
        EXPECT_EQ(question.icon, MessageIcon::Information) << c.name;
        EXPECT_EQ(asked, c.opened ? std::vector<QString>{path} : std::vector<QString>{}) << c.name;
        if (c.failureShown) {
            EXPECT_TRUE(recorder.messages().back().text.contains(path)) << c.name;
        }
    }
}

TEST_F(SolarReport, ReportOutputWithoutAUsableWorkFolder)
{
    // A work folder that is a plain file: the report cannot be opened there.
    const QString plain = MakeScratchFolder() + u"/work"_s;
    ASSERT_TRUE(WriteFixtureFile(plain, QByteArray()));
    SetWorkDirectory(plain);
    {
        MessageRecorder recorder(MessageResult::Yes);
        CSolarReportCreate report;
        report.ReportOutput();
        ASSERT_EQ(recorder.messages().size(), 1u);
        EXPECT_EQ(recorder.messages().front().caption, u"警告"_s);
        EXPECT_TRUE(recorder.messages().front().text.startsWith(plain + u"/"_s + kReportName + u"\n"_s));
    }
    EXPECT_EQ(ReadAll(plain), QByteArray());

    // A stored folder that is gone falls back to the default work folder,
    // which is made when missing...
    const QString defaultWork = QFileInfo(GetSettingsFilePath()).path() + u"/work"_s;
    QDir(defaultWork).removeRecursively();
    QFile::remove(defaultWork);
    SetWorkDirectory(MakeScratchFolder() + u"/gone"_s);
    {
        MessageRecorder recorder(MessageResult::No);
        CSolarReportCreate report;
        report.ReportOutput();
        EXPECT_EQ(recorder.texts(), std::vector<QString>{u"是否立刻用word打开报告？"_s});
        EXPECT_TRUE(QFileInfo::exists(defaultWork + u"/"_s + kReportName));
    }
    // ... unless it cannot be made (here a link to nowhere stands there).
    QDir(defaultWork).removeRecursively();
    ASSERT_TRUE(QFile::link(MakeScratchFolder() + u"/nowhere/work"_s, defaultWork));
    SetWorkDirectory(MakeScratchFolder() + u"/gone"_s);
    {
        MessageRecorder recorder(MessageResult::Yes);
        CSolarReportCreate report;
        report.ReportOutput();
        EXPECT_EQ(recorder.texts(), std::vector<QString>{u"未找到工作目录!"_s});
    }
    QFile::remove(defaultWork);
}

} // namespace
