#include "report/RTFDocument.h"

#include "platform/Format.h"
#include "platform/MessageHook.h"

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QSaveFile>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <iconv.h>

using namespace Qt::StringLiterals;

namespace {

const char kHexDigits[] = "0123456789abcdef";

// Emitted text is collected up to this size before it goes to the file.
constexpr qsizetype kFlushSize = 64 * 1024;

void AppendHexEscape(QString& out, unsigned char byte)
{
    out += u"\\'"_s;
    out += QLatin1Char(kHexDigits[byte >> 4]);
    out += QLatin1Char(kHexDigits[byte & 0x0f]);
}

// Converts one code point with cd into bytes; false when it has no code.
bool ConvertCodePoint(iconv_t cd, char32_t codePoint, QByteArray& bytes)
{
    const QString one = QString::fromUcs4(&codePoint, 1);
    QByteArray utf8 = one.toUtf8();
    char in[8];
    char out[8];
    std::size_t inLeft = static_cast<std::size_t>(utf8.size());
    if (inLeft == 0 || inLeft > sizeof(in))
        return false;
    std::memcpy(in, utf8.constData(), inLeft);
    char* inPtr = in;
    char* outPtr = out;
    std::size_t outLeft = sizeof(out);
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    const std::size_t result = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
    if (result == static_cast<std::size_t>(-1) || result > 0 || inLeft != 0)
        return false;
    // Flush any shift state (none for GBK, but the call is cheap).
    iconv(cd, nullptr, nullptr, &outPtr, &outLeft);
    bytes = QByteArray(out, static_cast<int>(outPtr - out));
    return !bytes.isEmpty();
}

// ASCII as it is; every other character as the \'xx escapes of its code
// page 936 bytes, or as \uN? (one per UTF-16 unit, signed) when it has none.
QString GbkEscape(const QString& text)
{
    QString out;
    out.reserve(text.size() * 4);
    iconv_t cd = reinterpret_cast<iconv_t>(-1);
    bool tried = false;
    const char16_t* units = reinterpret_cast<const char16_t*>(text.utf16());
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t unit = units[i];
        if (unit < 0x80) {
            out += QChar(unit);
            continue;
        }
        char32_t codePoint = unit;
        qsizetype count = 1;
        if (QChar::isHighSurrogate(unit) && i + 1 < size && QChar::isLowSurrogate(units[i + 1])) {
            codePoint = QChar::surrogateToUcs4(unit, units[i + 1]);
            count = 2;
        }
        if (!tried) {
            cd = iconv_open("CP936", "UTF-8");
            tried = true;
        }
        QByteArray bytes;
        const bool lone = QChar::isSurrogate(unit) && count == 1;
        if (!lone && cd != reinterpret_cast<iconv_t>(-1) && ConvertCodePoint(cd, codePoint, bytes)) {
            for (char b : bytes)
                AppendHexEscape(out, static_cast<unsigned char>(b));
        } else {
            for (qsizetype k = 0; k < count; ++k)
                out += Format("\\u%d?", static_cast<int>(static_cast<std::int16_t>(units[i + k])));
        }
        i += count - 1;
    }
    if (cd != reinterpret_cast<iconv_t>(-1))
        iconv_close(cd);
    return out;
}

// Bytes of text for the file: LF becomes CR LF, non-ASCII is escaped.
QByteArray FileBytes(const QString& text)
{
    bool ascii = true;
    for (QChar ch : text) {
        if (ch.unicode() >= 0x80) {
            ascii = false;
            break;
        }
    }
    const QString plain = ascii ? text : GbkEscape(text);
    QByteArray bytes;
    bytes.reserve(plain.size() + plain.size() / 32 + 2);
    for (QChar ch : plain) {
        const char c = static_cast<char>(ch.unicode());
        if (c == '\n')
            bytes += '\r';
        bytes += c;
    }
    return bytes;
}

QString WordOf(int index, std::initializer_list<const char16_t*> words)
{
    if (index < 0 || index >= static_cast<int>(words.size()))
        return QString();
    return QString::fromUtf16(words.begin()[index]);
}

QString OnOff(bool on, const char16_t* set, const char16_t* clear)
{
    return QString::fromUtf16(on ? set : clear);
}

} // namespace

CRTFDocument::CRTFDocument()
    : productText(u"Tesmora 1.0"_s)
{
    initNumber();
}

CRTFDocument::~CRTFDocument() = default;

void CRTFDocument::setUseString()
{
    useString = true;
}

std::uint64_t CRTFDocument::getFileLength() const
{
    return file ? static_cast<std::uint64_t>(file->size() + pending.size()) : 0;
}

bool CRTFDocument::writeRTFText(const QString& text)
{
    return _Emit(text);
}

bool CRTFDocument::_Emit(const QString& text)
{
    if (useString) {
        rtfString += text;
        return true;
    }
    if (!file || writeFailed)
        return false;
    pending += FileBytes(text);
    return pending.size() < kFlushSize || _Flush();
}

bool CRTFDocument::_Flush()
{
    if (!file || writeFailed)
        return false;
    // The file is unbuffered, so a short write shows here.
    if (file->write(pending) != pending.size())
        writeFailed = true;
    pending.clear();
    return !writeFailed;
}

bool CRTFDocument::_OpenFile(const QString& path, QString* error)
{
    file = std::make_unique<QSaveFile>(path);
    writeFailed = false;
    pending.clear();
    if (file->open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return true;
    *error = file->errorString();
    file.reset();
    return false;
}

void CRTFDocument::_ShowFileError(const QString& reason) const
{
    ShowMessage(filePath + u"\n"_s + reason, MessageButtons::Ok, MessageIcon::Warning, u"警告"_s);
}

int CRTFDocument::_Open(const QString& path, const QString& fonts, const QString& colors, const QString* prefix)
{
    rtf_init();
    if (!fonts.isEmpty())
        rtf_set_fonttable(fonts);
    if (!colors.isEmpty())
        rtf_set_colortable(colors);
    filePath = path;
    if (!useString) {
        QString error;
        if (!_OpenFile(path, &error)) {
            _ShowFileError(error);
            if (!_OpenFile(path, &error))
                return 1;
        }
    }
    if (prefix)
        _Emit(*prefix);
    int result = 4096;
    if (!rtf_write_header())
        result = 3;
    if (!rtf_write_documentformat())
        result = 4;
    rtf_write_sectionformat();
    setUp(20);
    return result;
}

int CRTFDocument::rtf_open(const QString& path, const QString& fonts, const QString& colors)
{
    return _Open(path, fonts, colors, nullptr);
}

int CRTFDocument::rtf_open_Extra(const QString& path, const QString& fonts, const QString& colors,
                                 const QString& prefix)
{
    return _Open(path, fonts, colors, &prefix);
}

int CRTFDocument::rtf_close()
{
    write_listtable();
    _Emit(u"\n\\par}"_s);
    if (useString || !file)
        return 4096;
    const bool written = _Flush() && file->commit();
    if (!written) {
        const QString reason = file->errorString();
        file.reset(); // drops the temporary file
        _ShowFileError(reason);
        return 2;
    }
    file.reset();
    return 4096;
}

void CRTFDocument::rtf_cancel()
{
    pending.clear();
    if (file)
        file->cancelWriting();
    file.reset();
}

void CRTFDocument::rtf_init()
{
    if (initialised)
        return;
    initialised = true;
    fontTable = u"{\\f13\\fnil\\fcharset134\\fprq2{\\*\\panose 02010600030101010101}\\'cb\\'ce\\'cc\\'e5{\\*\\falt SimSun};}"
                u"{\\f35\\fswiss\\fcharset134\\fprq2{\\*\\panose 020b0503020204020204}\\'ce\\'a2\\'c8\\'ed\\'d1\\'c5\\'ba\\'da;}"
                u"{\\f44\\fswiss\\fcharset161\\fprq2{\\*\\panose 00000000000000000000}Microsoft YaHei Greek{\\*\\falt Arial};}"
                u"{\\f54\\fbidi \\fmodern\\fcharset134\\fprq1{\\*\\panose 02010609030101010101}\\'bf\\'ac\\'cc\\'e5_GB2312;}"
                u"{\\f55\\fbidi \\fmodern\\fcharset134\\fprq1{\\*\\panose 02010609030101010101}@\\'bf\\'ac\\'cc\\'e5_GB2312;}"
                u"{\\f0\\froman\\fcharset0\\cpg1252 Times New Roman}"
                u"{\\f1\\fswiss\\fcharset0\\cpg1252 Arial}"
                u"{\\f2\\fmodern\\fcharset0\\cpg1252 Courier New}"
                u"{\\f3\\fscript\\fcharset0\\cpg1252 Cursive}"
                u"{\\f4\\fdecor\\fcharset0\\cpg1252 Old English}"
                u"{\\f5\\ftech\\fcharset0\\cpg1252 Symbol}"
                u"{\\f6\\fbidi\\fcharset0\\cpg1252 Miriam}"_s
        + extraFonts;
    colorTable = u"\\red0\\green0\\blue0;\\red255\\green0\\blue0;\\red0\\green255\\blue0;\\red0\\green0\\blue255;"
                 u"\\red255\\green255\\blue0;\\red255\\green0\\blue255;\\red0\\green255\\blue255;"
                 u"\\red255\\green255\\blue255;\\red128\\green0\\blue0;\\red0\\green128\\blue0;"
                 u"\\red0\\green0\\blue128;\\red128\\green128\\blue0;\\red128\\green0\\blue128;"
                 u"\\red0\\green128\\blue128;\\red128\\green128\\blue128;"_s;
    for (const std::array<int, 3>& c : extraColors)
        colorTable += Format("\\red%d\\green%d\\blue%d;", c[0], c[1], c[2]);
    rtf_set_defaultformat();
}

void CRTFDocument::rtf_set_defaultformat()
{
    documentFormat = RTF_DOCUMENT_FORMAT();
    sectionFormat = RTF_SECTION_FORMAT();
    paragraphFormat = RTF_PARAGRAPH_FORMAT();
    tableRowFormat = RTF_TABLEROW_FORMAT();
    tableCellFormat = RTF_TABLECELL_FORMAT();
}

void CRTFDocument::rtf_add_font(const QString& entry)
{
    extraFonts += entry;
}

int CRTFDocument::rtf_addcolor_RGB(int red, int green, int blue)
{
    int position = 1;
    for (const std::array<int, 3>& c : extraColors) {
        if (c[0] == red && c[1] == green && c[2] == blue)
            return position + 14;
        ++position;
    }
    extraColors.push_back({red, green, blue});
    return static_cast<int>(extraColors.size()) + 14;
}

namespace {

// Pieces of a ";"-separated list; an empty piece after the last ";" is none.
QStringList SplitList(const QString& list)
{
    QStringList pieces = list.split(u';', Qt::KeepEmptyParts);
    if (!pieces.isEmpty() && pieces.back().isEmpty())
        pieces.removeLast();
    return pieces;
}

} // namespace

void CRTFDocument::rtf_set_fonttable(const QString& names)
{
    fontTable.clear();
    const QStringList pieces = SplitList(names);
    for (qsizetype i = 0; i < pieces.size(); ++i)
        fontTable += Format("{\\f%d\\fnil\\fcharset0\\cpg1252 %ls}", static_cast<int>(i), qUtf16Printable(pieces[i]));
}

void CRTFDocument::rtf_set_colortable(const QString& values)
{
    colorTable.clear();
    const QStringList tokens = SplitList(values);
    for (qsizetype i = 0; i + 2 < tokens.size(); i += 3)
        colorTable += Format("\\red%ls\\green%ls\\blue%ls;", qUtf16Printable(tokens[i]),
                             qUtf16Printable(tokens[i + 1]), qUtf16Printable(tokens[i + 2]));
}

QString CRTFDocument::rtf_get_bordername(int type)
{
    return WordOf(type, {u"\\brdrs", u"\\brdrth", u"\\brdrsh", u"\\brdrdb", u"\\brdrdot", u"\\brdrdash",
                         u"\\brdrhair", u"\\brdrinset", u"\\brdrdashsm", u"\\brdrdashd", u"\\brdrdashdd",
                         u"\\brdroutset", u"\\brdrtriple", u"\\brdrwavy", u"\\brdrwavydb", u"\\brdrdashdotstr",
                         u"\\brdremboss", u"\\brdrengrave", u"\\brdrthtnsg", u"\\brdrtnthsg"});
}

QString CRTFDocument::rtf_get_shadingname(int type, bool cell)
{
    const QString word = WordOf(type, {u"", u"horiz", u"vert", u"fdiag", u"bdiag", u"cross", u"dcross",
                                       u"dkhoriz", u"dkvert", u"dkfdiag", u"dkbdiag", u"dkcross", u"dkdcross"});
    if (word.isEmpty())
        return word;
    return (cell ? u"\\clbg"_s : u"\\bg"_s) + word;
}

bool CRTFDocument::rtf_write_header()
{
    return _Emit(u"{\\rtf1\\ansi\\ansicpg936\\deff0{\\fonttbl"_s + fontTable + u"}{\\colortbl"_s + colorTable
                 + u"}{\\*\\generator "_s + productText + u";}\n{\\info{\\author "_s + productText
                 + u"}{\\company Company LTD.}}"_s);
}

bool CRTFDocument::rtf_write_documentformat()
{
    const RTF_DOCUMENT_FORMAT& d = documentFormat;
    QString text = Format("\\viewkind%d\\viewscale%d\\paperw%d\\paperh%d\\margl%d\\margr%d\\margt%d\\margb%d\\gutter%d",
                          d.viewKind, d.viewScale, d.paperW, d.paperH, d.margL, d.margR, d.margT, d.margB, d.gutter);
    if (d.facingP)
        text += u"\\facingp"_s;
    if (d.annotProt)
        text += u"\\annotprot"_s;
    return _Emit(text);
}

bool CRTFDocument::rtf_write_sectionformat()
{
    const RTF_SECTION_FORMAT& s = sectionFormat;
    QString text = u"\n"_s;
    if (s.sect)
        text += u"\\sect"_s;
    if (s.sectd)
        text += u"\\sectd"_s;
    if (s.pgn)
        text += Format("\\pgnx%d\\pgny%d", s.pgnX, s.pgnY);
    text += WordOf(s.sectionBreak, {u"\\sbknone", u"\\sbkcol", u"\\sbkpage", u"\\sbkeven", u"\\sbkodd"});
    if (s.cols) {
        text += Format("\\cols%d\\colsx%d", s.colsCount, s.colsX);
        if (s.lineBetCol)
            text += u"\\linebetcol"_s;
    }
    text += Format("\\pgwsxn%d\\pghsxn%d\\marglsxn%d\\margrsxn%d\\margtsxn%d\\margbsxn%d\\guttersxn%d\\headery%d\\footery%d",
                   s.pgwSxn, s.pghSxn, s.marglSxn, s.margrSxn, s.margtSxn, s.margbSxn, s.gutterSxn, s.headerY,
                   s.footerY);
    return _Emit(text);
}

int CRTFDocument::rtf_start_section()
{
    sectionFormat.sect = true;
    return rtf_write_sectionformat() ? 4096 : 5;
}

void CRTFDocument::setUp(int raise)
{
    _Emit(Format("\\pard\\plain \\qc \\li-361\\ri-506\\sl360\\slmult1\\nowidctlpar\\aspalpha\\aspnum\\faauto"
                 "\\outlinelevel0\\adjustright\\rin-506\\lin-361\\itap0\\culi-172\\curi-241\\pararsid6574071 "
                 "\\fs21\\up%d\\lang1033\\langfe2052\\kerning2\\loch\\af0\\hich\\af0\\dbch\\af13\\cgrid"
                 "\\langnp1033\\langfenp2052 ",
                 raise));
}

void CRTFDocument::rtf_write_boxoff()
{
    _Emit(u"\n\\pard\\qj \\li0\\ri0\\nowidctlpar\\brdrb\\brdrs\\brdrw15\\brsp20 \\aspalpha\\aspnum\\faauto"
          u"\\adjustright\\rin0\\lin0\\itap0{\\par }\\pard"_s);
}

void CRTFDocument::rtf_write_par()
{
    _Emit(u"\\par"_s);
}

void CRTFDocument::rtf_write_indent_firstline(double chars)
{
    _Emit(Format("\n\\pard\\fi%d\\nowidctlpar\\aspalpha\\aspnum\\faauto\\adjustright\\cufi%d\\par",
                 static_cast<int>(chars * 210), static_cast<int>(chars * 100)));
}

void CRTFDocument::rtf_write_indent_hanging(double chars)
{
    const int a = static_cast<int>(chars * 210);
    _Emit(Format("\n\\pard\\fi-%d\\li%d\\nowidctlpar\\aspalpha\\aspnum\\faauto\\adjustright\\lin%d\\cufi-%d\\par",
                 a, a, a, static_cast<int>(chars * 100)));
}

void CRTFDocument::rtf_write_indent_lr(double left, double right)
{
    const int l = static_cast<int>(left * 210);
    const int r = static_cast<int>(right * 210);
    _Emit(Format("\n\\pard\\li%d\\ri%d\\lin%d\\rin%d\\nowidctlpar\\aspalpha\\aspnum\\faauto\\adjustright"
                 "\\culi%d\\curi%d\\par",
                 l, r, l, r, static_cast<int>(left * 100), static_cast<int>(right * 100)));
}

void CRTFDocument::rtf_start_header()
{
    _Emit(u"\n{\\header"_s);
}

void CRTFDocument::rtf_start_headerf()
{
    _Emit(u"\n\\titlepg{\\headerf"_s);
}

void CRTFDocument::rtf_start_footer()
{
    _Emit(u"\n{\\footer"_s);
}

void CRTFDocument::rtf_start_footerf()
{
    _Emit(u"\n{\\footerf"_s);
}

void CRTFDocument::rtf_end_header(bool rule)
{
    _Emit(rule ? u"\\brdrb\\brdrs\\brdrw15\\brsp20\\par\\pard}"_s : u"\\par\\pard}"_s);
}

void CRTFDocument::rtf_end_headerf(bool rule)
{
    rtf_end_header(rule);
}

void CRTFDocument::rtf_end_footer(bool rule)
{
    rtf_end_header(rule);
}

void CRTFDocument::rtf_end_footerf(bool rule)
{
    rtf_end_header(rule);
}

void CRTFDocument::rtf_write_PAGE()
{
    _Emit(u"{\\field{\\*\\fldinst PAGE}}"_s);
}

void CRTFDocument::rtf_write_NUMPAGES()
{
    _Emit(u"{\\field{\\*\\fldinst NUMPAGES}}"_s);
}

int CRTFDocument::rtf_start_paragraph(const QString& text, bool newParagraph, bool wide)
{
    const int F = paragraphFormat.fontNumber;
    QString body;
    if (text.size() < 3 || !text.startsWith(u"$#"_s)) {
        body = wide ? Format("{\\loch\\af0\\hich\\af0\\dbch\\f%d %ls}", F, qUtf16Printable(text))
                    : Format("\\f%d %ls", F, qUtf16Printable(text));
    } else {
        // Runs: "$" starts a token, "#" ends it, the token formats the run
        // that follows; a run is written when the next "$" comes.
        QString token;
        QString run;
        bool inToken = false;
        for (qsizetype i = 2; i < text.size(); ++i) {
            const QChar ch = text[i];
            if (ch == u'$') {
                if (!run.isEmpty()) {
                    QString prefix = wide ? u"{"_s : QString();
                    if (token.contains(u"_i"_s))
                        prefix += u"\\i"_s;
                    if (token.contains(u"_b"_s))
                        prefix += u"\\b"_s;
                    if (token.contains(u"_sub"_s))
                        prefix += u"\\sub"_s;
                    if (token.contains(u"_super"_s))
                        prefix += u"\\super"_s;
                    if (token.contains(u"_up20"_s))
                        prefix += u"\\up20"_s;
                    body += wide ? Format("%ls\\loch\\af0\\hich\\af0\\dbch\\f%d %ls}", qUtf16Printable(prefix), F,
                                          qUtf16Printable(run))
                                 : Format("%ls\\f%d %ls", qUtf16Printable(prefix), F, qUtf16Printable(run));
                    run.clear();
                }
                token.clear();
                inToken = true;
            } else if (ch == u'#') {
                inToken = false;
            } else if (inToken) {
                token += ch;
            } else {
                run += ch;
            }
        }
    }
    if (wide)
        body = GbkEscape(body);
    paragraphFormat.text = body;
    paragraphFormat.par = newParagraph;
    return rtf_write_paragraphformat() ? 4096 : 6;
}

bool CRTFDocument::rtf_write_paragraphformat()
{
    const RTF_PARAGRAPH_FORMAT& P = paragraphFormat;
    if (P.tabText)
        return _Emit(u"\\tab"_s + P.text);

    QString text = u"\n"_s;
    if (P.par)
        text += u"\\par"_s;
    if (P.pard)
        text += u"\\pard"_s;
    if (P.inTable)
        text += u"\\intbl"_s;
    text += WordOf(P.paragraphBreak, {u"", u"\\page", u"\\column", u"\\line"});
    text += WordOf(P.alignment, {u"\\ql", u"\\qc", u"\\qr", u"\\qj"});
    if (P.tab) {
        text += WordOf(P.tabKind, {u"", u"\\tqc", u"\\tqr", u"\\tqdec"});
        text += WordOf(P.tabLead, {u"", u"\\tldot", u"\\tlmdot", u"\\tlhyph", u"\\tlul", u"\\tlth", u"\\tleq"});
        text += Format("\\tx%d", P.tabPosition);
    }
    if (P.numbering) {
        // The bullet character is written as an escape so the file stays ASCII.
        const QString bullet = P.pnText < 0x80 ? QString(QLatin1Char(static_cast<char>(P.pnText))) : Format("\\'%02x", P.pnText);
        text += Format("{\\*\\pn\\pnlvl%d\\pnsp%d\\pntxtb %ls}", P.pnLevel, P.pnSpace, qUtf16Printable(bullet));
    }
    if (P.border.on) {
        text += WordOf(P.border.side, {u"", u"\\brdrt", u"\\brdrb", u"\\brdrl", u"\\brdrr", u"\\box"});
        text += rtf_get_bordername(P.border.type);
        text += Format("\\brdrw%d\\brsp%d\\brdrcf%d", P.border.width, P.border.space, P.border.color);
    }
    if (P.shading.on) {
        text += Format("\\shading%d", P.shading.intensity);
        text += rtf_get_shadingname(P.shading.type, false);
        text += Format("\\cfpat%d\\cbpat%d", P.shading.fillColor, P.shading.backColor);
    }
    text += Format("\\fi%d\\li%d\\ri%d\\sb%d\\sa%d", P.fi, P.li, P.ri, P.sb, P.sa);
    text += P.lineSpacingMultiple > 0 ? Format("\\sl%d\\slmult1", P.lineSpacingMultiple)
                                      : Format("\\sl%d", P.lineSpacing);
    text += Format("\\animtext%d\\expndtw%d\\kerning%d\\charscalex%d\\f%d\\fs%d\\cf%d", P.animText, P.expand,
                   P.kerning, P.charScale, P.fontNumber, P.fontSize, P.fontColor);
    text += OnOff(P.bold, u"\\b", u"\\b0");
    text += OnOff(P.caps, u"\\caps", u"\\caps0");
    text += OnOff(P.doubleStrike, u"\\striked1", u"\\striked0");
    if (P.emboss)
        text += u"\\embo"_s;
    if (P.engrave)
        text += u"\\impr"_s;
    text += OnOff(P.italic, u"\\i", u"\\i0");
    text += OnOff(P.outline, u"\\outl", u"\\outl0");
    text += OnOff(P.shadow, u"\\shad", u"\\shad0");
    text += OnOff(P.smallCaps, u"\\scaps", u"\\scaps0");
    text += OnOff(P.strike, u"\\strike", u"\\strike0");
    if (P.subscript)
        text += u"\\sub"_s;
    if (P.superscript)
        text += u"\\super"_s;
    text += WordOf(P.underline, {u"\\ulnone", u"\\ul", u"\\uld", u"\\uldash", u"\\uldashd", u"\\uldashdd",
                                 u"\\uldb", u"\\ulhwave", u"\\ulldash", u"\\ulth", u"\\ulthd", u"\\ulthdash",
                                 u"\\ulthdashd", u"\\ulthdashdd", u"\\ulthldash", u"\\ululdbwave", u"\\ulw",
                                 u"\\ulwave"});
    text += P.text;
    return _Emit(text);
}

void CRTFDocument::initNumber()
{
    numberLists.clear();
    for (int kind = 0; kind < 2; ++kind) {
        NumberList list;
        list.kind = kind;
        list.name = Format("listid%d", 2006 + kind);
        numberLists.push_back(list);
    }
}

QString CRTFDocument::rtf_write_number(int kind, int indent, int tab, const QString& listName)
{
    QString name = listName;
    if (name.isEmpty()) {
        int total = 0;
        for (const NumberList& list : numberLists)
            total += static_cast<int>(list.overrideNames.size());
        const int n = total + 1;
        name = Format("ls%d", n);
        for (NumberList& list : numberLists) {
            if (list.kind == kind) {
                list.overrideNames.push_back(name);
                list.numbers.push_back(n);
            }
        }
    }
    _Emit(Format("\n\\pard \\ql \\li%d\\ri0\\nowidctlpar\\tx%d\\faauto\\%ls\\rin0\\lin0\\itap0\\culi%d", indent * 210,
                 tab * 210, qUtf16Printable(name), indent * 100));
    return name;
}

void CRTFDocument::write_listtable()
{
    QString text = u"\n"_s;
    for (const NumberList& list : numberLists) {
        for (int n : list.numbers) {
            text += Format("{\\list\\listtemplateid%d\\listhybrid", list.kind * 100 + n + 1980011500);
            text += u"{\\listlevel\\levelnfc0"_s;
            text += list.kind == 0 ? u"\\levelnfcn0"_s : u"\\levelnfc39"_s;
            text += u"\\leveljc0\\leveljcn0\\levelfollow0\\levelstartat1\\levelspace0\\levelindent0"
                    u"{\\leveltext\\'02\\'00\\'a1\\'a2;}{\\levelnumbers\\'01;}}{\\listname ;}"_s;
            text += Format("\\listid%d}", list.kind * 100 + n + 20060000);
        }
    }
    _Emit(text);

    // Overrides in ascending list number.
    struct Override
    {
        int n;
        int kind;
        QString name;
    };
    std::list<Override> overrides;
    for (const NumberList& list : numberLists) {
        auto name = list.overrideNames.begin();
        for (int n : list.numbers) {
            if (name == list.overrideNames.end())
                break;
            overrides.push_back({n, list.kind, *name++});
        }
    }
    overrides.sort([](const Override& a, const Override& b) { return a.n < b.n; });
    for (const Override& o : overrides)
        _Emit(Format("{\\listoverride\\listid%d\\listoverridecount0\\%ls}", o.kind * 100 + o.n + 20060000,
                     qUtf16Printable(o.name)));
}

int CRTFDocument::rtf_load_image(const QString& path, int widthPercent, int heightPercent, bool border)
{
    const QFileInfo info(path);
    if (path.isEmpty() || !info.exists()) {
        _Emit(u"\n\\par\\pard *** Error! Wrong image format ***\\par"_s);
        return 4096;
    }
    QFile source(path);
    QImage image;
    if (source.open(QIODevice::ReadOnly))
        image.loadFromData(source.readAll());
    if (image.isNull())
        return 7;

    // Goal sizes carry the picture's size in HIMETRIC at 96 dpi; the
    // scale 100/176 turns that into the requested share of its size.
    const auto himetric = [](int pixels) { return static_cast<int>((static_cast<std::int64_t>(pixels) * 2540 + 48) / 96); };
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG"))
        return 7;

    paragraphFormat.text.clear();
    rtf_write_paragraphformat();
    QString text = Format("\n{\\pict\\pngblip\\picwgoal%d\\pichgoal%d\\picscalex%d\\picscaley%d\n",
                          himetric(image.width()), himetric(image.height()), widthPercent * 100 / 176,
                          heightPercent * 100 / 176);
    if (border)
        text += u"\\brdrt\\brdrs\\brdrw10 \\brdrl\\brdrs\\brdrw10 \\brdrb\\brdrs\\brdrw10 \\brdrr\\brdrs\\brdrw10\n"_s;
    QString hex;
    rtf_bin_hex_convert(reinterpret_cast<const unsigned char*>(png.constData()), static_cast<int>(png.size()), hex);
    text += hex;
    text += u"}"_s;
    _Emit(text);
    return 4096;
}

void CRTFDocument::rtf_bin_hex_convert(const unsigned char* data, int size, QString& out)
{
    const int breaks = size / 70;
    QByteArray hex;
    hex.reserve(size * 2 + breaks);
    int written = 0;
    for (int i = 0; i < size; ++i) {
        hex += kHexDigits[data[i] >> 4];
        hex += kHexDigits[data[i] & 0x0f];
        if (i % 70 == 0 && written < breaks) {
            hex += '\n';
            ++written;
        }
    }
    out = QString::fromLatin1(hex);
}

int CRTFDocument::rtf_start_tablerow()
{
    const RTF_TABLEROW_FORMAT& r = tableRowFormat;
    _Emit(u"\n\\trowd\\trgaph108"_s + WordOf(r.rowAlignment, {u"\\trql", u"\\trqc", u"\\trqr"})
          + Format("\\trleft%d\\trrh%d\\trpaddt%d\\trpaddfb3\\trpaddb%d\\trpaddfl3\\trpaddl%d\\trpaddfr3\\trpaddr%d"
                   "\\trpaddft3",
                   r.rowLeft, r.rowHeight, r.paddingTop, r.paddingBottom, r.paddingLeft, r.paddingRight));
    return 4096;
}

int CRTFDocument::rtf_end_tablerow()
{
    _Emit(u"\n\\trgaph108\\row\\pard"_s);
    return 4096;
}

int CRTFDocument::rtf_start_tablecell(int rightEdge)
{
    const RTF_TABLECELL_FORMAT& c = tableCellFormat;
    QString text = u"\n"_s;
    text += WordOf(c.verticalAlignment, {u"\\clvertalt", u"\\clvertalc", u"\\clvertalb"});
    text += WordOf(c.textFlow, {u"\\cltxlrtb", u"\\cltxtbrl", u"\\cltxbtlr", u"\\cltxlrtbv", u"\\cltxtbrlv"});
    const auto borderPart = [](const char16_t* word, const RTF_BORDER_FORMAT& b) {
        if (!b.on)
            return QString();
        return QString::fromUtf16(word) + rtf_get_bordername(b.type)
            + Format("\\brdrw%d\\brsp%d\\brdrcf%d", b.width, b.space, b.color);
    };
    text += borderPart(u"\\clbrdrb", c.borderBottom);
    text += borderPart(u"\\clbrdrl", c.borderLeft);
    text += borderPart(u"\\clbrdrr", c.borderRight);
    text += borderPart(u"\\clbrdrt", c.borderTop);
    if (c.shading.on)
        text += rtf_get_shadingname(c.shading.type, true)
            + Format("\\clshdng%d\\clcfpat%d\\clcbpat%d", c.shading.intensity, c.shading.fillColor,
                     c.shading.backColor);
    text += Format("\\cellx%d", rightEdge);
    _Emit(text);
    return 4096;
}

int CRTFDocument::rtf_end_tablecell()
{
    _Emit(u"\n\\cell "_s);
    return 4096;
}

int CRTFDocument::rtf_write_clvmgf()
{
    _Emit(u"\\clvmgf "_s);
    return 4096;
}

int CRTFDocument::rtf_write_clvmrg()
{
    _Emit(u"\\clvmrg "_s);
    return 4096;
}

QString CRTFDocument::rtf_escape_text(const QString& text)
{
    QString out;
    out.reserve(text.size() + 8);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text[i];
        if (ch == u'\\' || ch == u'{' || ch == u'}') {
            out += u'\\';
            out += ch;
        } else if (i == 0 && ch == u'$' && text.startsWith(u"$#"_s)) {
            // The dollar as a hex escape: the text then reads as plain text.
            out += u"\\'24"_s;
        } else {
            out += ch;
        }
    }
    return out;
}
