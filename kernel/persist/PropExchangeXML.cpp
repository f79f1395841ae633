#include "persist/PropExchangeXML.h"

#include "platform/Format.h"
#include "platform/MessageHook.h"
#include "platform/PathUtil.h"

#include <QFile>
#include <QFileInfo>

#include <xercesc/dom/DOM.hpp>
#include <xercesc/dom/DOMLSParserFilter.hpp>
#include <xercesc/framework/MemBufFormatTarget.hpp>
#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/framework/Wrapper4InputSource.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/SecurityManager.hpp>
#include <xercesc/util/XMLException.hpp>
#include <xercesc/util/XMLUni.hpp>

#include <cstdlib>
#include <memory>

using namespace Qt::StringLiterals;
XERCES_CPP_NAMESPACE_USE

namespace {

// The same-name read sequence is process-wide: reading one property name
// again and again walks its elements in order.
int g_nReadIndex = 0;
QString g_strLastReadName;

// One initialisation of the XML library for the whole process.
void EnsureXercesInitialised()
{
    static const bool initialised = [] {
        XMLPlatformUtils::Initialize();
        std::atexit([] { XMLPlatformUtils::Terminate(); });
        return true;
    }();
    (void)initialised;
}

const XMLCh* X(const QString& text)
{
    return reinterpret_cast<const XMLCh*>(text.utf16());
}

QString Q(const XMLCh* text)
{
    return text ? QString::fromUtf16(reinterpret_cast<const char16_t*>(text)) : QString();
}

// Decimal integer conversion: blanks, a sign and the longest run of digits.
int TextToInt(const QString& text)
{
    qsizetype i = 0;
    while (i < text.size() && (text[i] == u' ' || text[i] == u'\t' || text[i] == u'\n' || text[i] == u'\r'))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-'))
        negative = text[i++] == u'-';
    long long value = 0;
    while (i < text.size() && text[i] >= u'0' && text[i] <= u'9') {
        value = value * 10 + (text[i++].unicode() - u'0');
        if (value > 2147483648LL)
            value = 2147483648LL;
    }
    value = negative ? -value : value;
    if (value > 2147483647LL)
        value = 2147483647LL;
    return static_cast<int>(value);
}

QString ValueToText(CPropDataExchange::PropDataType type, const void* value)
{
    switch (type) {
    case CPropDataExchange::PropInt:
        return QString::number(*static_cast<const int*>(value));
    case CPropDataExchange::PropDouble:
        return NumberToText(*static_cast<const double*>(value));
    case CPropDataExchange::PropString:
        return *static_cast<const QString*>(value);
    }
    return QString();
}

void StoreText(CPropDataExchange::PropDataType type, void* value, const QString& text)
{
    switch (type) {
    case CPropDataExchange::PropInt:
        *static_cast<int*>(value) = TextToInt(text);
        break;
    case CPropDataExchange::PropDouble:
        *static_cast<double*>(value) = ParseNumberPrefix(text);
        break;
    case CPropDataExchange::PropString:
        *static_cast<QString*>(value) = text;
        break;
    }
}

bool KnownType(CPropDataExchange::PropDataType type)
{
    return type == CPropDataExchange::PropInt || type == CPropDataExchange::PropDouble
           || type == CPropDataExchange::PropString;
}

DOMText* FirstTextChild(const DOMElement* element)
{
    for (DOMNode* n = element->getFirstChild(); n; n = n->getNextSibling()) {
        if (n->getNodeType() == DOMNode::TEXT_NODE || n->getNodeType() == DOMNode::CDATA_SECTION_NODE)
            return static_cast<DOMText*>(n);
    }
    return nullptr;
}

bool ReadNodeText(const DOMElement* element, QString* text)
{
    const DOMText* node = FirstTextChild(element);
    if (!node)
        return false;
    *text = Q(node->getData());
    return true;
}

bool IsElementNamed(const DOMNode* node, const QString& name)
{
    return node->getNodeType() == DOMNode::ELEMENT_NODE
           && XMLString::equals(static_cast<const DOMElement*>(node)->getTagName(), X(name));
}

// Keeps the first fatal error of a parse and stops it.
class FirstErrorHandler : public DOMErrorHandler
{
public:
    bool handleError(const DOMError& error) override
    {
        if (error.getSeverity() == DOMError::DOM_SEVERITY_WARNING)
            return true;
        if (!failed) {
            failed = true;
            message = Q(error.getMessage());
            const DOMLocator* where = error.getLocation();
            if (where)
                message += Format(" (%lld:%lld)", static_cast<long long>(where->getLineNumber()),
                                  static_cast<long long>(where->getColumnNumber()));
        }
        return false;
    }
    bool failed = false;
    QString message;
};

// Never fetches anything from outside the file: external DTDs, entities
// and schemas resolve to nothing.
class NoExternalResources : public DOMLSResourceResolver
{
public:
    DOMLSInput* resolveResource(const XMLCh*, const XMLCh*, const XMLCh*, const XMLCh*,
                                const XMLCh*) override
    {
        return nullptr;
    }
};

NoExternalResources g_noExternalResources;

// Stops a parse whose elements nest deeper than the bound.
class NestingLimit : public DOMLSParserFilter
{
public:
    FilterAction startElement(DOMElement*) override
    {
        if (++depth <= CPropExchangeXML::kMaxNesting)
            return FILTER_ACCEPT;
        exceeded = true;
        return FILTER_INTERRUPT;
    }
    // Called as each element ends.
    FilterAction acceptNode(DOMNode*) override
    {
        --depth;
        return FILTER_ACCEPT;
    }
    DOMNodeFilter::ShowType getWhatToShow() const override { return DOMNodeFilter::SHOW_ELEMENT; }

    int depth = 0;
    bool exceeded = false;
};

// Hands the error handler and the nesting limit to the parser for one parse.
class ParseWatchers
{
public:
    ParseWatchers(DOMLSParser* parser, DOMErrorHandler* errors, DOMLSParserFilter* filter) : m_parser(parser)
    {
        m_parser->getDomConfig()->setParameter(XMLUni::fgDOMErrorHandler, errors);
        m_parser->setFilter(filter);
    }
    ~ParseWatchers()
    {
        m_parser->getDomConfig()->setParameter(XMLUni::fgDOMErrorHandler, static_cast<DOMErrorHandler*>(nullptr));
        m_parser->setFilter(nullptr);
    }
    ParseWatchers(const ParseWatchers&) = delete;
    ParseWatchers& operator=(const ParseWatchers&) = delete;

private:
    DOMLSParser* m_parser;
};

void ShowLoadError(const QString& path, const QString& detail)
{
    ShowMessage(u"\n加载文件出错:  "_s + path + u"\n出错信息:  \n"_s + detail, MessageButtons::Ok, MessageIcon::Error);
}

} // namespace

CPropExchangeXML::CPropExchangeXML(const QString& rootName) : m_rootName(rootName) {}

CPropExchangeXML::~CPropExchangeXML()
{
    Release();
}

bool CPropExchangeXML::_CreateParser()
{
    if (m_parser)
        return true;
    if (!m_implementation)
        m_implementation = DOMImplementationRegistry::getDOMImplementation(u"LS");
    if (!m_implementation)
        return false;
    m_parser = static_cast<DOMImplementationLS*>(m_implementation)
                   ->createLSParser(DOMImplementationLS::MODE_SYNCHRONOUS, nullptr);
    DOMConfiguration* config = m_parser->getDomConfig();
    config->setParameter(XMLUni::fgDOMNamespaces, true);
    config->setParameter(XMLUni::fgXercesSchema, true);
    config->setParameter(XMLUni::fgXercesSchemaFullChecking, true);
    config->setParameter(XMLUni::fgDOMValidateIfSchema, true);
    config->setParameter(XMLUni::fgDOMDatatypeNormalization, true);
    // Nothing outside the file is ever loaded.
    config->setParameter(XMLUni::fgXercesLoadSchema, false);
    config->setParameter(XMLUni::fgXercesLoadExternalDTD, false);
    config->setParameter(XMLUni::fgXercesDisableDefaultEntityResolution, true);
    config->setParameter(XMLUni::fgDOMResourceResolver, static_cast<DOMLSResourceResolver*>(&g_noExternalResources));
    static SecurityManager limits;
    config->setParameter(XMLUni::fgXercesSecurityManager, &limits);
    m_parser->resetDocumentPool();
    return true;
}

DOMDocument* CPropExchangeXML::_Parse(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ShowMessage(u"加载文件时未知错误: "_s + path, MessageButtons::Ok, MessageIcon::Error);
        return nullptr;
    }
    const QString tooLarge = Format("文件大于 %lld MiB", static_cast<long long>(kMaxFileSize >> 20));
    if (file.size() > kMaxFileSize) {
        ShowLoadError(path, tooLarge);
        return nullptr;
    }
    const QByteArray bytes = file.read(kMaxFileSize + 1);
    if (bytes.size() > kMaxFileSize) {
        ShowLoadError(path, tooLarge);
        return nullptr;
    }
    if (!_CreateParser()) {
        ShowMessage(u"加载文件时未知错误: "_s + path, MessageButtons::Ok, MessageIcon::Error);
        return nullptr;
    }
    FirstErrorHandler errors;
    NestingLimit nesting;
    DOMDocument* document = nullptr;
    try {
        const ParseWatchers watch(m_parser, &errors, &nesting);
        MemBufInputSource source(reinterpret_cast<const XMLByte*>(bytes.constData()),
                                 static_cast<XMLSize_t>(bytes.size()), X(path));
        Wrapper4InputSource input(&source, false);
        document = m_parser->parse(&input);
    } catch (const XMLException& e) {
        errors.failed = true;
        errors.message = Q(e.getMessage());
    } catch (const DOMException& e) {
        if (!nesting.exceeded) {
            ShowMessage(u"\n加载文件分析时出错:  "_s + path + u"\n例外出错代码:  \n"_s + QString::number(e.code),
                        MessageButtons::Ok, MessageIcon::Error);
            return nullptr;
        }
        errors.failed = true;
        errors.message = Format("元素嵌套超过 %d 层", kMaxNesting);
    } catch (...) {
        ShowMessage(u"加载文件时未知错误: "_s + path, MessageButtons::Ok, MessageIcon::Error);
        return nullptr;
    }
    if (errors.failed || !document || !document->getDocumentElement()) {
        ShowLoadError(path, errors.message);
        return nullptr;
    }
    return document;
}

int CPropExchangeXML::ReadFile()
{
    if (!QFileInfo(m_path).isFile())
        return 0;
    EnsureXercesInitialised();
    m_document = _Parse(m_path);
    m_created = 0;
    m_documentElement = m_document ? m_document->getDocumentElement() : nullptr;
    // A file that cannot be parsed is a failure, not an empty project.
    return m_document ? 1 : 0;
}

int CPropExchangeXML::WriteFile()
{
    EnsureXercesInitialised();
    m_implementation = DOMImplementationRegistry::getDOMImplementation(u"LS");
    if (!m_implementation)
        return 0;
    m_document = m_implementation->createDocument(nullptr, X(m_rootName), nullptr);
    m_created = 1;
    m_documentElement = m_document->getDocumentElement();
    // The file itself is written by SaveFile, atomically, so the previous
    // file survives until the new one is complete.
    return 1;
}

int CPropExchangeXML::LoadFromFile(const QString& path, int loading)
{
    m_loading = loading;
    m_path = path;
    m_ready = loading ? ReadFile() : WriteFile();
    m_current = m_documentElement;
    m_owner = 1;
    return m_ready;
}

int CPropExchangeXML::ContactFile(const QString& path)
{
    m_path = path;
    EnsureXercesInitialised();
    int result = 1;
    if (QFileInfo(path).isFile()) {
        m_document = _Parse(path);
        m_created = 0;
        result = m_document ? 1 : 0;
    } else {
        m_implementation = DOMImplementationRegistry::getDOMImplementation(u"LS");
        if (m_implementation) {
            m_document = m_implementation->createDocument(nullptr, X(m_rootName), nullptr);
            m_created = 1;
        }
    }
    m_documentElement = m_document ? m_document->getDocumentElement() : nullptr;
    m_contact = 1;
    m_owner = 1;
    m_current = m_documentElement;
    m_ready = result;
    return result;
}

QByteArray CPropExchangeXML::SaveToBytes()
{
    if (!m_document)
        return QByteArray();
    if (!m_implementation)
        m_implementation = DOMImplementationRegistry::getDOMImplementation(u"LS");
    if (!m_writer) {
        m_writer = static_cast<DOMImplementationLS*>(m_implementation)->createLSSerializer();
        DOMConfiguration* config = m_writer->getDomConfig();
        for (const XMLCh* feature : {XMLUni::fgDOMWRTSplitCdataSections, XMLUni::fgDOMWRTDiscardDefaultContent,
                                     XMLUni::fgDOMWRTFormatPrettyPrint}) {
            if (config->canSetParameter(feature, true))
                config->setParameter(feature, true);
        }
    }
    MemBufFormatTarget target;
    DOMLSOutput* output = static_cast<DOMImplementationLS*>(m_implementation)->createLSOutput();
    output->setEncoding(u"UTF-8");
    output->setByteStream(&target);
    bool written = false;
    try {
        written = m_writer->write(m_document, output);
    } catch (...) {
        written = false;
    }
    output->release();
    if (!written)
        return QByteArray();
    return QByteArray(reinterpret_cast<const char*>(target.getRawBuffer()),
                      static_cast<qsizetype>(target.getLen()));
}

int CPropExchangeXML::SaveFile()
{
    if (!m_document)
        return 0;
    const QByteArray bytes = SaveToBytes();
    if (bytes.isEmpty())
        return 0;
    return WriteFileAtomically(m_path, bytes) ? 1 : 0;
}

void CPropExchangeXML::Release()
{
    if (!m_owner)
        return;
    if (m_document && m_created)
        m_document->release();
    m_document = nullptr;
    m_documentElement = nullptr;
    m_current = nullptr;
    if (m_parser)
        m_parser->release(); // frees the documents it parsed
    m_parser = nullptr;
    if (m_writer)
        m_writer->release();
    m_writer = nullptr;
    m_implementation = nullptr;
    m_owner = 0;
}

QString CPropExchangeXML::GetElementName() const
{
    return m_current ? Q(m_current->getTagName()) : QString();
}

CPropExchangeXML* CPropExchangeXML::_MakeSection(const QString& name, DOMElement* element) const
{
    auto* section = new CPropExchangeXML(name);
    section->m_loading = m_loading;
    section->m_ready = m_ready;
    section->m_contact = m_contact;
    section->m_document = m_document;
    section->m_current = element;
    return section;
}

DOMElement* CPropExchangeXML::_FindChild(const QString& name, int index) const
{
    if (!m_current)
        return nullptr;
    int count = 0;
    for (DOMNode* n = m_current->getFirstChild(); n; n = n->getNextSibling()) {
        if (IsElementNamed(n, name) && ++count == index)
            return static_cast<DOMElement*>(n);
    }
    return nullptr;
}

int CPropExchangeXML::GetSectionCount(const QString& name)
{
    if (!m_current)
        return 0;
    int count = 0;
    for (DOMNode* n = m_current->getFirstChild(); n; n = n->getNextSibling())
        count += IsElementNamed(n, name) ? 1 : 0;
    return count;
}

CPropDataExchange* CPropExchangeXML::GetSection(const QString& name, int index)
{
    g_nReadIndex = 0;
    DOMElement* element = nullptr;
    if (m_loading) {
        element = _FindChild(name, index);
    } else if (m_current && m_document) {
        element = m_document->createElement(X(name));
        m_current->appendChild(element);
    }
    return _MakeSection(name, element);
}

CPropDataExchange* CPropExchangeXML::FindSection(const QString& name, int index)
{
    g_nReadIndex = 0;
    return _MakeSection(name, _FindChild(name, index));
}

CPropDataExchange* CPropExchangeXML::LoadRootNodeFromFile(const QString& path)
{
    EnsureXercesInitialised();
    DOMDocument* other = QFileInfo(path).isFile() ? _Parse(path) : nullptr;
    CPropExchangeXML* section = _MakeSection(QString(), other ? other->getDocumentElement() : nullptr);
    return section;
}

int CPropExchangeXML::ImportNode(CPropDataExchange* other)
{
    auto* source = dynamic_cast<CPropExchangeXML*>(other);
    if (!m_current || !m_document || !source || !source->m_current)
        return 0;
    DOMNode* copy = m_document->importNode(source->m_current, true);
    m_current->appendChild(copy);
    return 1;
}

void CPropExchangeXML::SetReadWriteMark(int loading)
{
    if (m_contact)
        m_loading = loading;
}

int CPropExchangeXML::ExchangeProp(const QString& name, PropDataType type, void* value)
{
    if (!m_current || !KnownType(type))
        return 0;
    if (!m_loading) {
        DOMElement* element = m_document->createElement(X(name));
        element->appendChild(m_document->createTextNode(X(ValueToText(type, value))));
        m_current->appendChild(element);
        return 1;
    }
    // Same-name read sequence.
    if (!g_strLastReadName.isEmpty() && g_strLastReadName != name)
        g_nReadIndex = 0;
    g_strLastReadName = name;
    int count = 0;
    for (DOMNode* n = m_current->getFirstChild(); n; n = n->getNextSibling()) {
        if (!IsElementNamed(n, name))
            continue;
        if (count++ != g_nReadIndex)
            continue;
        ++g_nReadIndex;
        QString text;
        if (!ReadNodeText(static_cast<DOMElement*>(n), &text))
            return 0;
        StoreText(type, value, text);
        return 1;
    }
    return 0;
}

int CPropExchangeXML::ExchangeValue(PropDataType type, void* value)
{
    if (!m_current || !KnownType(type))
        return 0;
    if (!m_loading) {
        const QString text = ValueToText(type, value);
        if (DOMText* node = FirstTextChild(m_current))
            node->setData(X(text));
        else
            m_current->appendChild(m_document->createTextNode(X(text)));
        return 1;
    }
    if (type == PropInt)
        *static_cast<int*>(value) = 0;
    else if (type == PropDouble)
        *static_cast<double*>(value) = 0.0;
    QString text;
    if (!ReadNodeText(m_current, &text))
        return 0;
    StoreText(type, value, text);
    return 1;
}

int CPropExchangeXML::ExchangeParam(const QString& name, PropDataType type, void* value)
{
    if (!m_current || !KnownType(type))
        return 0;
    if (!m_loading) {
        m_current->setAttribute(X(name), X(ValueToText(type, value)));
        return 1;
    }
    StoreText(type, value, Q(m_current->getAttribute(X(name))));
    return 1;
}
