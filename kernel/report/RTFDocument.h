#pragma once

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>
#include <list>
#include <memory>

#include "KelvarnGlobal.h"

class QSaveFile;

// Format records of the RTF writer. Lengths in twips unless a field says
// otherwise; each field is emitted as the control word beside it.

struct RTF_DOCUMENT_FORMAT
{
    int viewKind = 1;       // \viewkind
    int viewScale = 100;    // \viewscale
    int paperW = 12240;     // \paperw
    int paperH = 15840;     // \paperh
    int margL = 1800;       // \margl
    int margR = 1800;       // \margr
    int margT = 1440;       // \margt
    int margB = 1440;       // \margb
    bool facingP = false;   // \facingp
    int gutter = 0;         // \gutter
    bool annotProt = false; // \annotprot
};

struct RTF_SECTION_FORMAT
{
    int sectionBreak = 0; // 0 \sbknone, 1 \sbkcol, 2 \sbkpage, 3 \sbkeven, 4 \sbkodd
    bool sect = false;    // \sect
    bool sectd = true;    // \sectd
    int pgwSxn = 12240;
    int pghSxn = 15840;
    int marglSxn = 1800;
    int margrSxn = 1800;
    int margtSxn = 1440;
    int margbSxn = 1440;
    int gutterSxn = 0;
    int headerY = 720;
    int footerY = 720;
    bool pgn = false; // \pgnx pgnX \pgny pgnY
    int pgnX = 720;
    int pgnY = 720;
    bool cols = false; // \cols colsCount \colsx colsX
    int colsCount = 1;
    int colsX = 720;
    bool lineBetCol = false; // \linebetcol, with cols only
};

struct RTF_BORDER_FORMAT
{
    bool on = false;
    int side = 0;  // paragraphs: 1 top, 2 bottom, 3 left, 4 right, 5 box
    int type = 0;  // index into the border style words
    int width = 0;
    int color = 0; // colour table index
    int space = 0;
};

struct RTF_SHADING_FORMAT
{
    bool on = false;
    int intensity = 0;
    int type = 0; // index into the shading pattern words
    int fillColor = 0;
    int backColor = 0;
};

// Paragraph and character format, with the paragraph body.
struct RTF_PARAGRAPH_FORMAT
{
    int paragraphBreak = 0; // 1 \page, 2 \column, 3 \line
    bool par = false;       // \par before the paragraph
    bool pard = true;
    int alignment = 0; // 0 \ql, 1 \qc, 2 \qr, 3 \qj
    int fi = 0;
    int li = 0;
    int ri = 0;
    int sb = 0;
    int sa = 0;
    int lineSpacing = 0;         // \sl when lineSpacingMultiple is not positive
    int lineSpacingMultiple = 0; // \sl..\slmult1 when positive
    QString text;                // the body, already RTF
    bool tabText = false;        // emit \tab and the body only
    bool inTable = false;
    bool tab = false;
    int tabPosition = 0;
    int tabKind = 0; // 1 \tqc, 2 \tqr, 3 \tqdec
    int tabLead = 0; // 1 \tldot .. 6 \tleq
    bool numbering = false;
    int pnLevel = 11;
    int pnSpace = 360;
    unsigned char pnText = 0x95;
    RTF_BORDER_FORMAT border;
    RTF_SHADING_FORMAT shading;
    int animText = 0;
    bool bold = false;
    bool caps = false;
    int fontColor = 0;
    int charScale = 100;
    bool emboss = false;
    int expand = 0;
    int fontNumber = 0;
    int fontSize = 24; // half-points
    bool italic = false;
    bool engrave = false;
    int kerning = 0;
    bool outline = false;
    bool smallCaps = false;
    bool shadow = false;
    bool strike = false;
    bool doubleStrike = false;
    bool subscript = false;
    bool superscript = false;
    int underline = 0; // 0 \ulnone, 1 \ul .. 17 \ulwave
};

struct RTF_TABLEROW_FORMAT
{
    int rowAlignment = 0; // 0 \trql, 1 \trqc, 2 \trqr
    int rowHeight = 0;
    int paddingLeft = 120;
    int paddingRight = 120;
    int paddingTop = 0;
    int paddingBottom = 0;
    int rowLeft = 0;
};

struct RTF_TABLECELL_FORMAT
{
    int verticalAlignment = 1; // 0 \clvertalt, 1 \clvertalc, 2 \clvertalb
    int textFlow = 0;          // 0 \cltxlrtb .. 4 \cltxtbrlv
    RTF_SHADING_FORMAT shading;
    RTF_BORDER_FORMAT borderLeft{false, 0, 0, 5, 0, 0};
    RTF_BORDER_FORMAT borderRight{false, 0, 0, 5, 0, 0};
    RTF_BORDER_FORMAT borderTop{false, 0, 0, 5, 0, 0};
    RTF_BORDER_FORMAT borderBottom{false, 0, 0, 5, 0, 0};
};

// One numbering list: the list numbers given out for its kind and their
// override names ("ls1", "ls2", ...).
struct NumberList
{
    int kind = 0; // 0 or 1
    QString name;
    std::list<int> numbers;
    std::list<QString> overrideNames;
};

// Writes one Rich Text Format document piece by piece, to a file or into
// a string. Every operation turns the current formats and its arguments
// into RTF text and emits it at once, in call order. Operations that
// return int return 4096 for success.
//
// The file is written as ASCII with CR LF line ends: Chinese text reaches
// it as escapes of its code page 936 (GBK) bytes, a character without a
// GBK code as \uN?. It goes to a temporary file beside the target, which
// rtf_close renames over the target only when every write succeeded;
// otherwise the target keeps its previous content. In string mode no file
// is touched.
//
// Bodies given to rtf_start_paragraph are RTF: pass texts that come from
// outside (names, cities) through rtf_escape_text first.
class KELVARN_API CRTFDocument
{
public:
    CRTFDocument();
    virtual ~CRTFDocument();
    CRTFDocument(const CRTFDocument&) = delete;
    CRTFDocument& operator=(const CRTFDocument&) = delete;

    // Output goes to the string for the rest of the object's life; no
    // file is opened.
    void setUseString();
    void getRtfString(QString& out) const { out = rtfString; }
    void clearString() { rtfString.clear(); }
    // Bytes written to the (temporary) output file so far; 0 in string mode.
    std::uint64_t getFileLength() const;
    // Emits text unchanged. False when the file write failed.
    bool writeRTFText(const QString& text);
    // The product name and version written as generator and author.
    void setProductText(const QString& text) { productText = text; }

    // Loads the tables and formats (first open only), replaces the font and
    // colour tables by non-empty fonts / colors, opens path and writes the
    // header, document and section formats and the paragraph reset. When
    // path cannot be opened: a "警告" box with the path and the system's
    // reason, one retry, then 1 with nothing written. 3 or 4 when the
    // header or the document format could not be written.
    int rtf_open(const QString& path, const QString& fonts, const QString& colors);
    // As rtf_open, with prefix emitted before the header.
    int rtf_open_Extra(const QString& path, const QString& fonts, const QString& colors, const QString& prefix);
    // Writes the list table and the closing "\par}" and puts the file in
    // place. 2 when a write or the close failed: the "警告" box with the
    // path and the reason is shown, the temporary file is dropped and the
    // target is left as it was.
    int rtf_close();
    // Drops the temporary file without a message; the target stays as it was.
    void rtf_cancel();

    void rtf_init();
    void rtf_set_defaultformat();
    // A complete font table entry; effective before the first open only.
    void rtf_add_font(const QString& entry);
    // Index of the colour in the colour table (15 for the first extra one);
    // effective before the first open only.
    int rtf_addcolor_RGB(int red, int green, int blue);
    // "Song;Hei" gives {\f0\fnil\fcharset0\cpg1252 Song}{\f1...Hei}.
    void rtf_set_fonttable(const QString& names);
    // "255;0;0;0;0;255" gives two entries; an incomplete triple is dropped.
    void rtf_set_colortable(const QString& values);

    void rtf_set_documentformat(const RTF_DOCUMENT_FORMAT* format) { documentFormat = *format; }
    void rtf_set_sectionformat(const RTF_SECTION_FORMAT* format) { sectionFormat = *format; }
    void rtf_set_paragraphformat(const RTF_PARAGRAPH_FORMAT* format) { paragraphFormat = *format; }
    void rtf_set_tablerowformat(const RTF_TABLEROW_FORMAT* format) { tableRowFormat = *format; }
    void rtf_set_tablecellformat(const RTF_TABLECELL_FORMAT* format) { tableCellFormat = *format; }
    RTF_DOCUMENT_FORMAT* rtf_get_documentformat() { return &documentFormat; }
    RTF_SECTION_FORMAT* rtf_get_sectionformat() { return &sectionFormat; }
    RTF_TABLEROW_FORMAT* rtf_get_tablerowformat() { return &tableRowFormat; }
    RTF_TABLECELL_FORMAT* rtf_get_tablecellformat() { return &tableCellFormat; }

    static QString rtf_get_bordername(int type);
    static QString rtf_get_shadingname(int type, bool cell);

    bool rtf_write_header();
    bool rtf_write_documentformat();
    bool rtf_write_sectionformat();
    int rtf_start_section();
    // The fixed paragraph reset, raised by `raise` half-points.
    void setUp(int raise);
    void rtf_write_boxoff();
    void rtf_write_par();
    // Indents in characters of 210 twips.
    void rtf_write_indent_firstline(double chars);
    void rtf_write_indent_hanging(double chars);
    void rtf_write_indent_lr(double left, double right);
    void rtf_start_header();
    void rtf_start_headerf();
    void rtf_start_footer();
    void rtf_start_footerf();
    void rtf_end_header(bool rule);
    void rtf_end_headerf(bool rule);
    void rtf_end_footer(bool rule);
    void rtf_end_footerf(bool rule);
    void rtf_write_PAGE();
    void rtf_write_NUMPAGES();

    // Writes a paragraph with the current format. text is RTF; one of 3 or
    // more characters that begins with "$#" is a list of formatted runs
    // ("$#$_b#bold$#plain$"). With wide, the body is written in font
    // fontNumber with its non-ASCII characters escaped. 6 when the write
    // failed.
    int rtf_start_paragraph(const QString& text, bool newParagraph, bool wide);
    bool rtf_write_paragraphformat();
    // Starts a paragraph of numbering list kind (0 or 1): a new list when
    // listName is empty, else the list named. Returns the list's name.
    QString rtf_write_number(int kind, int indent, int tab, const QString& listName);

    // Embeds the picture file as PNG at the given percentages of its size
    // at 96 dpi, in the current alignment. A missing file writes an error
    // paragraph in its place (4096); a file that is no picture writes
    // nothing and gives 7.
    int rtf_load_image(const QString& path, int widthPercent, int heightPercent, bool border);
    // Lowercase hex, a line feed after byte 0, 70, 140, ... but no more than
    // size / 70 of them.
    static void rtf_bin_hex_convert(const unsigned char* data, int size, QString& out);

    int rtf_start_tablerow();
    int rtf_end_tablerow();
    int rtf_start_tablecell(int rightEdge);
    int rtf_end_tablecell();
    int rtf_write_clvmgf();
    int rtf_write_clvmrg();

    // text with \, { and } escaped, and a leading "$#" kept from being read
    // as a run list: for every text that comes from the project.
    static QString rtf_escape_text(const QString& text);

    // The current formats. A field set stays in force for later
    // paragraphs, rows and cells until changed.
    RTF_DOCUMENT_FORMAT documentFormat;
    RTF_SECTION_FORMAT sectionFormat;
    RTF_PARAGRAPH_FORMAT paragraphFormat;
    RTF_TABLEROW_FORMAT tableRowFormat;
    RTF_TABLECELL_FORMAT tableCellFormat;

private:
    int _Open(const QString& path, const QString& fonts, const QString& colors, const QString* prefix);
    bool _OpenFile(const QString& path, QString* error);
    bool _Emit(const QString& text);
    bool _Flush();
    void _ShowFileError(const QString& reason) const;
    void initNumber();
    void write_listtable();

    bool useString = false;
    QString rtfString;
    std::unique_ptr<QSaveFile> file;
    QByteArray pending; // emitted, not yet written
    QString filePath;
    bool writeFailed = false;
    QString fontTable;
    QString colorTable;
    std::list<std::array<int, 3>> extraColors;
    QString extraFonts;
    std::list<NumberList> numberLists;
    bool initialised = false;
    QString productText;
};
