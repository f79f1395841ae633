#include "ReportTestUtil.h"
#include "report/RTFDocument.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

// The paragraph words of the report's usual text format (font 13, 10.5 pt,
// centred) before the body.
const QString kCentredParagraph =
    u"\n\\pard\\qc\\fi0\\li0\\ri0\\sb0\\sa0\\sl0\\animtext0\\expndtw0\\kerning0\\charscalex100\\f13\\fs21\\cf0"
    u"\\b0\\caps0\\striked0\\i0\\outl0\\shad0\\scaps0\\strike0\\ulnone"_s;

QString Body(const QString& escaped)
{
    return u"{\\loch\\af0\\hich\\af0\\dbch\\f13 "_s + escaped + u"}"_s;
}

// A document in string mode, opened and set to the report's text format,
// with its string emptied.
struct StringDocument
{
    StringDocument()
    {
        doc.setUseString();
        doc.rtf_open(u"unused.doc"_s, QString(), QString());
        doc.paragraphFormat.fontNumber = 13;
        doc.paragraphFormat.fontSize = 21;
        doc.paragraphFormat.alignment = 1;
        doc.clearString();
    }
    QString text() const
    {
        QString out;
        doc.getRtfString(out);
        return out;
    }
    CRTFDocument doc;
};

QString HexOf(int size)
{
    std::vector<unsigned char> bytes(static_cast<std::size_t>(size), 0xab);
    QString out;
    CRTFDocument::rtf_bin_hex_convert(bytes.data(), size, out);
    return out;
}

TEST(RTFDocument, WriterCallsEmitTheirLiterals)
{
    const QString picture = WriteFixturePicture(MakeScratchFolder(), u"chart.bmp"_s, 700, 350);
    const QString notAPicture = MakeScratchFolder() + u"/broken.bmp"_s;
    ASSERT_TRUE(WriteFixtureFile(notAPicture, "not a picture"));
    struct Case
    {
        const char* name;
        std::function<void(CRTFDocument&)> call;
        QString expected;
    };
    const Case cases[] = {
        {"plain Chinese text", [](CRTFDocument& d) { d.rtf_start_paragraph(u"宋体"_s, false, true); },
         kCentredParagraph + Body(u"\\'cb\\'ce\\'cc\\'e5"_s)},
        {"a trail byte below 0x80 is escaped too", [](CRTFDocument& d) { d.rtf_start_paragraph(u"㎡"_s, false, true); },
         kCentredParagraph + Body(u"\\'a9\\'4f"_s)},
        {"a character without a GBK code", [](CRTFDocument& d) { d.rtf_start_paragraph(u"a😀b"_s, false, true); },
         kCentredParagraph + Body(u"a\\u-10179?\\u-8704?b"_s)},
        {"ASCII without wide", [](CRTFDocument& d) { d.rtf_start_paragraph(u"abc"_s, false, false); },
         kCentredParagraph + u"\\f13 abc"_s},
        {"a new paragraph", [](CRTFDocument& d) { d.rtf_start_paragraph(u"x"_s, true, true); },
         u"\n\\par"_s + kCentredParagraph.mid(1) + Body(u"x"_s)},
        {"exactly $# is plain text", [](CRTFDocument& d) { d.rtf_start_paragraph(u"$#"_s, false, true); },
         kCentredParagraph + Body(u"$#"_s)},
        {"formatted runs", [](CRTFDocument& d) { d.rtf_start_paragraph(u"$#$_b#粗$#细$"_s, false, true); },
         kCentredParagraph + u"{\\b\\loch\\af0\\hich\\af0\\dbch\\f13 \\'b4\\'d6}"_s + Body(u"\\'cf\\'b8"_s)},
        {"a run without formatting", [](CRTFDocument& d) { d.rtf_start_paragraph(u"$#a$"_s, false, true); },
         kCentredParagraph + u"{\\loch\\af0\\hich\\af0\\dbch\\f13 a}"_s},
        {"a run not closed is dropped", [](CRTFDocument& d) { d.rtf_start_paragraph(u"$#a"_s, false, true); },
         kCentredParagraph},
        {"tab text",
         [](CRTFDocument& d) {
             d.paragraphFormat.tabText = true;
             d.rtf_start_paragraph(u"t"_s, false, false);
         },
         u"\\tab\\f13 t"_s},
        {"paragraph reset", [](CRTFDocument& d) { d.setUp(10); },
         u"\\pard\\plain \\qc \\li-361\\ri-506\\sl360\\slmult1\\nowidctlpar\\aspalpha\\aspnum\\faauto\\outlinelevel0"
         u"\\adjustright\\rin-506\\lin-361\\itap0\\culi-172\\curi-241\\pararsid6574071 \\fs21\\up10\\lang1033"
         u"\\langfe2052\\kerning2\\loch\\af0\\hich\\af0\\dbch\\af13\\cgrid\\langnp1033\\langfenp2052 "_s},
        {"indents truncate toward zero", [](CRTFDocument& d) { d.rtf_write_indent_hanging(1.5); },
         u"\n\\pard\\fi-315\\li315\\nowidctlpar\\aspalpha\\aspnum\\faauto\\adjustright\\lin315\\cufi-150\\par"_s},
        {"table row", [](CRTFDocument& d) { d.rtf_start_tablerow(); },
         u"\n\\trowd\\trgaph108\\trql\\trleft0\\trrh0\\trpaddt0\\trpaddfb3\\trpaddb0\\trpaddfl3\\trpaddl120"
         u"\\trpaddfr3\\trpaddr120\\trpaddft3"_s},
        {"cell with bottom and top borders",
         [](CRTFDocument& d) {
             d.tableCellFormat.borderBottom.on = true;
             d.tableCellFormat.borderTop.on = true;
             d.rtf_start_tablecell(3000);
         },
         u"\n\\clvertalc\\cltxlrtb\\clbrdrb\\brdrs\\brdrw5\\brsp0\\brdrcf0\\clbrdrt\\brdrs\\brdrw5\\brsp0\\brdrcf0"
         u"\\cellx3000"_s},
        {"cell shading",
         [](CRTFDocument& d) {
             d.tableCellFormat.shading = RTF_SHADING_FORMAT{true, 500, 1, 2, 3};
             d.rtf_start_tablecell(100);
         },
         u"\n\\clvertalc\\cltxlrtb\\clbghoriz\\clshdng500\\clcfpat2\\clcbpat3\\cellx100"_s},
        {"a missing picture", [](CRTFDocument& d) { d.rtf_load_image(u"/no/such/picture.bmp"_s, 80, 80, false); },
         u"\n\\par\\pard *** Error! Wrong image format ***\\par"_s},
        {"a file that is no picture", [&](CRTFDocument& d) { EXPECT_EQ(d.rtf_load_image(notAPicture, 80, 80, false), 7); },
         QString()},
        {"close without numbered paragraphs", [](CRTFDocument& d) { d.rtf_close(); }, u"\n\n\\par}"_s},
    };
    for (const Case& c : cases) {
        StringDocument s;
        c.call(s.doc);
        EXPECT_EQ(s.text(), c.expected) << c.name;
    }

    // A 700 x 350 picture: HIMETRIC goal sizes at 96 dpi, scale 80 % -> 45,
    // 100 % -> 56, and PNG data.
    for (const auto& [percent, scale] : {std::pair{80, 45}, std::pair{100, 56}}) {
        StringDocument s;
        EXPECT_EQ(s.doc.rtf_load_image(picture, percent, percent, false), 4096);
        // The PNG signature: one byte on the first line, then 70 a line.
        const QString expected = kCentredParagraph + u"\n{\\pict\\pngblip\\picwgoal18521\\pichgoal9260\\picscalex"_s
            + QString::number(scale) + u"\\picscaley"_s + QString::number(scale) + u"\n89\n504e470d0a1a0a"_s;
        EXPECT_TRUE(s.text().startsWith(expected)) << percent << qPrintable(s.text().left(400));
        EXPECT_TRUE(s.text().endsWith(u"}"_s));
    }
}

TEST(RTFDocument, HexLinesBreakAfterEverySeventiethByte)
{
    EXPECT_FALSE(HexOf(69).contains(u'\n'));
    EXPECT_EQ(HexOf(70).count(u'\n'), 1);
    EXPECT_TRUE(HexOf(70).startsWith(u"ab\nab"_s));
    const QString h140 = HexOf(140);
    EXPECT_EQ(h140.count(u'\n'), 2);
    EXPECT_EQ(h140.indexOf(u'\n', 3), 3 + 70 * 2);
    EXPECT_EQ(HexOf(5).size(), 10);
}

TEST(RTFDocument, FontAndColourTables)
{
    struct Case
    {
        const char* name;
        QString fonts;
        QString colors;
        QString expectedFonts;  // empty: the default table
        QString expectedColors; // empty: the default table
    };
    const QString defaultFontStart =
        u"{\\f13\\fnil\\fcharset134\\fprq2{\\*\\panose 02010600030101010101}\\'cb\\'ce\\'cc\\'e5{\\*\\falt SimSun};}"_s;
    const QString defaultColourStart = u"\\red0\\green0\\blue0;\\red255\\green0\\blue0;"_s;
    const Case cases[] = {
        {"defaults", QString(), QString(), QString(), QString()},
        {"two fonts", u"Song;Hei"_s, QString(),
         u"{\\f0\\fnil\\fcharset0\\cpg1252 Song}{\\f1\\fnil\\fcharset0\\cpg1252 Hei}"_s, QString()},
        {"an empty font between two", u"A;;B;"_s, QString(),
         u"{\\f0\\fnil\\fcharset0\\cpg1252 A}{\\f1\\fnil\\fcharset0\\cpg1252 }{\\f2\\fnil\\fcharset0\\cpg1252 B}"_s,
         QString()},
        {"two colours", QString(), u"255;0;0;0;0;255"_s, QString(), u"\\red255\\green0\\blue0;\\red0\\green0\\blue255;"_s},
        {"an incomplete colour", QString(), u"1;2"_s, QString(), u"<none>"_s},
    };
    for (const Case& c : cases) {
        CRTFDocument doc;
        doc.setUseString();
        EXPECT_EQ(doc.rtf_open(u"unused.doc"_s, c.fonts, c.colors), 4096) << c.name;
        QString text;
        doc.getRtfString(text);
        const qsizetype fontsAt = text.indexOf(u"{\\fonttbl"_s) + 9;
        const qsizetype colorsAt = text.indexOf(u"}{\\colortbl"_s);
        const qsizetype colorsEnd = text.indexOf(u"}{\\*\\generator "_s);
        ASSERT_TRUE(fontsAt > 9 && colorsAt > fontsAt && colorsEnd > colorsAt) << c.name;
        const QString fonts = text.mid(fontsAt, colorsAt - fontsAt);
        const QString colors = text.mid(colorsAt + 11, colorsEnd - colorsAt - 11);
        if (c.expectedFonts.isEmpty()) {
            EXPECT_TRUE(fonts.startsWith(defaultFontStart)) << c.name;
            EXPECT_TRUE(fonts.endsWith(u"{\\f6\\fbidi\\fcharset0\\cpg1252 Miriam}"_s)) << c.name;
        } else {
            EXPECT_EQ(fonts, c.expectedFonts) << c.name;
        }
        if (c.expectedColors.isEmpty()) {
            EXPECT_TRUE(colors.startsWith(defaultColourStart)) << c.name;
            EXPECT_EQ(colors.count(u"\\red"_s), 15) << c.name;
        } else {
            EXPECT_EQ(colors, c.expectedColors == u"<none>"_s ? QString() : c.expectedColors) << c.name;
        }
    }
}

TEST(RTFDocument, ExtraColoursBeforeTheFirstOpenOnly)
{
    CRTFDocument doc;
    doc.setUseString();
    EXPECT_EQ(doc.rtf_addcolor_RGB(10, 20, 30), 15);
    EXPECT_EQ(doc.rtf_addcolor_RGB(10, 20, 30), 15);
    EXPECT_EQ(doc.rtf_addcolor_RGB(1, 2, 3), 16);
    doc.rtf_open(u"unused.doc"_s, QString(), QString());
    EXPECT_EQ(doc.rtf_addcolor_RGB(4, 5, 6), 17);
    QString text;
    doc.getRtfString(text);
    EXPECT_TRUE(text.contains(u"\\red128\\green128\\blue128;\\red10\\green20\\blue30;\\red1\\green2\\blue3;}"_s));
    EXPECT_FALSE(text.contains(u"\\red4\\green5\\blue6;"_s));
}

TEST(RTFDocument, TextsFromOutsideAreEscaped)
{
    struct Case
    {
        QString text;
        QString escaped;
    };
    const Case cases[] = {
        {u"北京"_s, u"北京"_s},
        {u"a{b}c\\d"_s, u"a\\{b\\}c\\\\d"_s},
        {u"$#$_b#x$"_s, u"\\'24#$_b#x$"_s},
        {u"x$#y$"_s, u"x$#y$"_s},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CRTFDocument::rtf_escape_text(c.text), c.escaped) << qPrintable(c.text);

    // An escaped run list is written as the text itself.
    StringDocument s;
    s.doc.rtf_start_paragraph(CRTFDocument::rtf_escape_text(u"$#$_b#x$"_s), false, true);
    EXPECT_EQ(s.text(), kCentredParagraph + Body(u"\\'24#$_b#x$"_s));
}

TEST(RTFDocument, StringModeTouchesNoFile)
{
    const QString folder = MakeScratchFolder();
    const QString missing = folder + u"/new.doc"_s;
    const QString existing = folder + u"/old.doc"_s;
    ASSERT_TRUE(WriteFixtureFile(existing, "old report"));
    for (const QString& path : {missing, existing}) {
        CRTFDocument doc;
        doc.setUseString();
        EXPECT_EQ(doc.rtf_open(path, QString(), QString()), 4096);
        doc.rtf_start_paragraph(u"text"_s, false, true);
        EXPECT_EQ(doc.rtf_close(), 4096);
    }
    EXPECT_FALSE(QFileInfo::exists(missing));
    EXPECT_EQ(ReadAll(existing), QByteArray("old report"));
}

// A document with one Chinese paragraph and a brace written to path.
int WriteSmallDocument(const QString& path)
{
    CRTFDocument doc;
    if (doc.rtf_open(path, QString(), QString()) != 4096)
        return 1;
    doc.rtf_start_paragraph(CRTFDocument::rtf_escape_text(u"城市{北京}"_s), false, true);
    doc.rtf_write_par();
    return doc.rtf_close();
}

TEST(RTFDocument, FileIsAsciiWithCrLfAndReplacedOnlyWhenWritten)
{
    const QString folder = MakeScratchFolder();
    const QString path = folder + u"/report.doc"_s;
    MessageRecorder recorder;
    ASSERT_EQ(WriteSmallDocument(path), 4096);
    const QByteArray bytes = ReadAll(path);
    ASSERT_FALSE(bytes.isEmpty());
    EXPECT_TRUE(bytes.startsWith("{\\rtf1\\ansi\\ansicpg936\\deff0{\\fonttbl"));
    EXPECT_TRUE(bytes.endsWith("\r\n\r\n\\par}"));
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        ASSERT_LT(static_cast<unsigned char>(bytes[i]), 0x80) << i;
        if (bytes[i] == '\n') {
            ASSERT_TRUE(i > 0 && bytes[i - 1] == '\r') << i;
        }
        if (bytes[i] == '\r') {
            ASSERT_TRUE(i + 1 < bytes.size() && bytes[i + 1] == '\n') << i;
        }
    }
    EXPECT_TRUE(DecodeRtfLines(bytes).contains(u"城市{北京}"_s));
    EXPECT_TRUE(recorder.messages().empty());
    // Nothing but the document is left in the folder.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{u"report.doc"_s});
}

TEST(RTFDocument, CancelLeavesTheTargetAsItWas)
{
    const QString folder = MakeScratchFolder();
    const QString path = folder + u"/report.doc"_s;
    ASSERT_TRUE(WriteFixtureFile(path, "old report"));
    CRTFDocument doc;
    ASSERT_EQ(doc.rtf_open(path, QString(), QString()), 4096);
    doc.rtf_start_paragraph(u"new"_s, false, true);
    doc.rtf_cancel();
    EXPECT_EQ(ReadAll(path), QByteArray("old report"));
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{u"report.doc"_s});
}

TEST(RTFDocument, AnUnopenableFileIsReportedWithItsPathAndTriedOnceMore)
{
    // The folder of the document is a plain file.
    const QString folder = MakeScratchFolder();
    const QString plain = folder + u"/work"_s;
    ASSERT_TRUE(WriteFixtureFile(plain, QByteArray()));
    const QString path = plain + u"/report.doc"_s;
    MessageRecorder recorder;
    CRTFDocument doc;
    EXPECT_EQ(doc.rtf_open(path, QString(), QString()), 1);
    ASSERT_EQ(recorder.messages().size(), 1u);
    const KernelMessage& m = recorder.messages().front();
    EXPECT_EQ(m.caption, u"警告"_s);
    EXPECT_EQ(m.icon, MessageIcon::Warning);
    EXPECT_TRUE(m.text.startsWith(path + u"\n"_s)) << qPrintable(m.text);
    EXPECT_GT(m.text.size(), path.size() + 1);
    EXPECT_EQ(doc.getFileLength(), 0u);
}

TEST(RTFDocument, AWriteErrorKeepsThePreviousFileAndIsReported)
{
    const QString folder = MakeScratchFolder();
    const QString path = folder + u"/report.doc"_s;
    ASSERT_TRUE(WriteFixtureFile(path, "old report"));
    MessageRecorder recorder;
    int result = 0;
    {
        FileSizeLimit limit(1000); // the header alone is longer
        result = WriteSmallDocument(path);
    }
    EXPECT_EQ(result, 2);
    ASSERT_EQ(recorder.messages().size(), 1u);
    EXPECT_EQ(recorder.messages().front().caption, u"警告"_s);
    EXPECT_TRUE(recorder.messages().front().text.startsWith(path + u"\n"_s));
    EXPECT_EQ(ReadAll(path), QByteArray("old report"));
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{u"report.doc"_s});
}

} // namespace
