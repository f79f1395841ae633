#include "persist/PropExchangeXML.h"
#include "support/TestSupport.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QString WriteFile(const QByteArray& bytes)
{
    const QString path = MakeScratchFolder() + u"/doc.xml"_s;
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
    return path;
}

QByteArray ReadFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// An opened reader over the given document text.
struct Reader
{
    explicit Reader(const QByteArray& xml) : exchange(u"Root"_s)
    {
        path = WriteFile(xml);
        ready = exchange.LoadFromFile(path, 1);
    }
    CPropExchangeXML exchange;
    QString path;
    int ready = 0;
};

int ReadInt(CPropDataExchange* ex, const QString& name, int start = -99)
{
    int v = start;
    ex->ExchangeProp(name, CPropDataExchange::PropInt, &v);
    return v;
}

} // namespace

TEST(PropExchangeXML, WritesPrettyUtf8AndNumbersThatReadBack)
{
    const QString path = MakeScratchFolder() + u"/out.xml"_s;
    {
        CPropExchangeXML writer(u"SaveTesmoraProject"_s);
        ASSERT_EQ(writer.LoadFromFile(path, 0), 1);
        CPropDataExchangeSection section(writer.GetSection(u"Param"_s, 1));
        int i = 5;
        double small = 0.0594;
        double hht = 5178.754;
        QString city = u"乌鲁木齐 <&>"_s;
        EXPECT_EQ(section->ExchangeProp(u"I"_s, CPropDataExchange::PropInt, &i), 1);
        EXPECT_EQ(section->ExchangeProp(u"D"_s, CPropDataExchange::PropDouble, &small), 1);
        EXPECT_EQ(section->ExchangeProp(u"Hht"_s, CPropDataExchange::PropDouble, &hht), 1);
        EXPECT_EQ(section->ExchangeProp(u"City"_s, CPropDataExchange::PropString, &city), 1);
        EXPECT_EQ(section->ExchangeParam(u"id"_s, CPropDataExchange::PropInt, &i), 1);
        EXPECT_EQ(writer.SaveFile(), 1);
    }
    const QByteArray bytes = ReadFile(path);
    EXPECT_TRUE(bytes.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\""));
    EXPECT_TRUE(bytes.contains("<D>0.0594</D>"));
    // Shortest round-trip form keeps every digit ("%g" would give 5178.75).
    EXPECT_TRUE(bytes.contains("<Hht>5178.754</Hht>"));
    EXPECT_TRUE(bytes.contains("\n  <Param id=\"5\">"));
    EXPECT_TRUE(bytes.contains(u"乌鲁木齐 &lt;&amp;&gt;"_s.toUtf8()));

    CPropExchangeXML reader(u"SaveTesmoraProject"_s);
    ASSERT_EQ(reader.LoadFromFile(path, 1), 1);
    CPropDataExchangeSection section(reader.GetSection(u"Param"_s, 1));
    double hht = 0;
    QString city;
    int id = 0;
    EXPECT_EQ(section->ExchangeProp(u"Hht"_s, CPropDataExchange::PropDouble, &hht), 1);
    EXPECT_EQ(hht, 5178.754);
    EXPECT_EQ(section->ExchangeProp(u"City"_s, CPropDataExchange::PropString, &city), 1);
    EXPECT_EQ(city, u"乌鲁木齐 <&>"_s);
    EXPECT_EQ(section->ExchangeParam(u"id"_s, CPropDataExchange::PropInt, &id), 1);
    EXPECT_EQ(id, 5);
}

TEST(PropExchangeXML, TextConversionOnRead)
{
    Reader r("<Root><a>12.7</a><b> 42x</b><c>abc</c><d></d><e>1.5e+003</e><f>-7</f></Root>");
    ASSERT_EQ(r.ready, 1);
    EXPECT_EQ(ReadInt(&r.exchange, u"a"_s), 12);
    EXPECT_EQ(ReadInt(&r.exchange, u"b"_s), 42);
    EXPECT_EQ(ReadInt(&r.exchange, u"c"_s), 0);
    EXPECT_EQ(ReadInt(&r.exchange, u"f"_s), -7);
    // An element without text leaves a property target alone ...
    int d = 9;
    EXPECT_EQ(r.exchange.ExchangeProp(u"d"_s, CPropDataExchange::PropInt, &d), 0);
    EXPECT_EQ(d, 9);
    double e = 0;
    EXPECT_EQ(r.exchange.ExchangeProp(u"e"_s, CPropDataExchange::PropDouble, &e), 1);
    EXPECT_EQ(e, 1500.0);
    // ... while reading a value sets a number target to 0 first.
    CPropDataExchangeSection empty(r.exchange.GetSection(u"d"_s, 1));
    double v = 3;
    EXPECT_EQ(empty->ExchangeValue(CPropDataExchange::PropDouble, &v), 0);
    EXPECT_EQ(v, 0.0);
    // An absent attribute reads as the empty text.
    int attr = 5;
    EXPECT_EQ(r.exchange.ExchangeParam(u"none"_s, CPropDataExchange::PropInt, &attr), 1);
    EXPECT_EQ(attr, 0);
}

TEST(PropExchangeXML, SameNameReadSequence)
{
    Reader r("<Root><A>1</A><A>2</A><B>x</B><S/></Root>");
    ASSERT_EQ(r.ready, 1);
    CPropDataExchange* ex = &r.exchange;
    QString b;
    // A, A -> 1, 2
    EXPECT_EQ(ReadInt(ex, u"A"_s), 1);
    EXPECT_EQ(ReadInt(ex, u"A"_s), 2);
    // A third read finds nothing and leaves the target.
    int third = 77;
    EXPECT_EQ(ex->ExchangeProp(u"A"_s, CPropDataExchange::PropInt, &third), 0);
    EXPECT_EQ(third, 77);
    // Another name restarts the count: B, A -> x, 1
    EXPECT_EQ(ex->ExchangeProp(u"B"_s, CPropDataExchange::PropString, &b), 1);
    EXPECT_EQ(b, u"x"_s);
    EXPECT_EQ(ReadInt(ex, u"A"_s), 1);
    // A section lookup restarts it as well.
    delete ex->GetSection(u"S"_s, 1);
    EXPECT_EQ(ReadInt(ex, u"A"_s), 1);
}

TEST(PropExchangeXML, SectionsCountFindAndMissing)
{
    Reader r("<Root><Item>1</Item>text<Item>2</Item><item>3</item><!-- c --><Other/></Root>");
    ASSERT_EQ(r.ready, 1);
    EXPECT_EQ(r.exchange.GetSectionCount(u"Item"_s), 2); // case-sensitive
    CPropDataExchangeSection second(r.exchange.GetSection(u"Item"_s, 2));
    int v = 0;
    EXPECT_EQ(second->ExchangeValue(CPropDataExchange::PropInt, &v), 1);
    EXPECT_EQ(v, 2);

    CPropDataExchangeSection missing(r.exchange.FindSection(u"Other"_s, 2));
    EXPECT_EQ(missing->GetSectionCount(u"x"_s), 0);
    int target = 4;
    EXPECT_EQ(missing->ExchangeProp(u"x"_s, CPropDataExchange::PropInt, &target), 0);
    EXPECT_EQ(missing->ExchangeParam(u"x"_s, CPropDataExchange::PropInt, &target), 0);
    EXPECT_EQ(target, 4);
    // Below a missing section everything is missing.
    CPropDataExchangeSection deeper(missing->GetSection(u"y"_s, 1));
    EXPECT_EQ(deeper->ExchangeValue(CPropDataExchange::PropInt, &target), 0);
}

TEST(PropExchangeXML, WritingAppendsSiblingsAndReplacesValueText)
{
    CPropExchangeXML writer(u"Root"_s);
    const QString path = MakeScratchFolder() + u"/w.xml"_s;
    ASSERT_EQ(writer.LoadFromFile(path, 0), 1);
    delete writer.GetSection(u"S"_s, 1);
    delete writer.GetSection(u"S"_s, 1);
    EXPECT_EQ(writer.GetSectionCount(u"S"_s), 2);
    int one = 1;
    writer.ExchangeProp(u"P"_s, CPropDataExchange::PropInt, &one);
    writer.ExchangeProp(u"P"_s, CPropDataExchange::PropInt, &one);
    EXPECT_EQ(writer.GetSectionCount(u"P"_s), 2);
    CPropDataExchangeSection s(writer.FindSection(u"S"_s, 1));
    QString a = u"a"_s;
    QString b = u"b"_s;
    s->ExchangeValue(CPropDataExchange::PropString, &a);
    s->ExchangeValue(CPropDataExchange::PropString, &b);
    EXPECT_TRUE(writer.SaveToBytes().contains("<S>b</S>"));
}

TEST(PropExchangeXML, MissingAndBrokenFiles)
{
    {
        MessageRecorder recorder;
        CPropExchangeXML reader(u"Root"_s);
        EXPECT_EQ(reader.LoadFromFile(MakeScratchFolder() + u"/none.xml"_s, 1), 0);
        EXPECT_TRUE(recorder.messages().empty());
    }
    const QByteArray broken[] = {"<Root><a>1</a>", "not xml at all", ""};
    for (const QByteArray& bytes : broken) {
        MessageRecorder recorder;
        Reader r(bytes);
        EXPECT_EQ(r.ready, 0) << bytes.constData();
        ASSERT_EQ(recorder.messages().size(), 1u) << bytes.constData();
        EXPECT_TRUE(recorder.texts()[0].startsWith(u"\n加载文件出错:  "_s + r.path + u"\n出错信息:  \n"_s));
        EXPECT_EQ(r.exchange.GetSectionCount(u"a"_s), 0);
    }
}

TEST(PropExchangeXML, NeverLoadsExternalEntities)
{
    const QString secret = MakeScratchFolder() + u"/secret.txt"_s;
    {
        QFile f(secret);
        f.open(QIODevice::WriteOnly);
        f.write("TOPSECRET");
    }
    const QByteArray xml = "<?xml version=\"1.0\"?>\n<!DOCTYPE Root [<!ENTITY x SYSTEM \"file://"
                           + secret.toUtf8() + "\">]>\n<Root><a>&x;</a></Root>";
    MessageRecorder recorder;
    Reader r(xml);
    QString a;
    if (r.ready)
        r.exchange.ExchangeProp(u"a"_s, CPropDataExchange::PropString, &a);
    EXPECT_FALSE(a.contains(u"TOPSECRET"_s));
}

TEST(PropExchangeXML, FailedSaveKeepsThePreviousFile)
{
    const QString folder = MakeScratchFolder();
    const QString path = folder + u"/p.xml"_s;
    {
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write("<Root>old</Root>");
    }
    // Opening for writing does not touch the file.
    CPropExchangeXML writer(u"Root"_s);
    ASSERT_EQ(writer.LoadFromFile(path, 0), 1);
    EXPECT_EQ(ReadFile(path), QByteArray("<Root>old</Root>"));
    CPropExchangeXML elsewhere(u"Root"_s);
    ASSERT_EQ(elsewhere.LoadFromFile(folder + u"/no/such/dir/p.xml"_s, 0), 1);
    EXPECT_EQ(elsewhere.SaveFile(), 0);
}

TEST(PropExchangeXML, ImportNodeAndReleaseTwice)
{
    const QString other = WriteFile("<Other><x>5</x></Other>");
    CPropExchangeXML writer(u"Root"_s);
    ASSERT_EQ(writer.LoadFromFile(MakeScratchFolder() + u"/i.xml"_s, 0), 1);
    CPropDataExchangeSection root(writer.LoadRootNodeFromFile(other));
    EXPECT_EQ(writer.ImportNode(&root), 1);
    EXPECT_TRUE(writer.SaveToBytes().contains("<x>5</x>"));
    writer.SetReadWriteMark(1);
    EXPECT_EQ(writer.IsLoading(), 0); // only a contacted file changes mode
    root = nullptr;
    writer.Release();
    writer.Release();
    EXPECT_EQ(writer.SaveFile(), 0);
}
