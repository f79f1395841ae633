#pragma once

#include <QString>

#include <xercesc/util/XercesDefs.hpp>

#include "KelvarnGlobal.h"
#include "persist/PropDataExchange.h"

XERCES_CPP_NAMESPACE_BEGIN
class DOMDocument;
class DOMElement;
class DOMImplementation;
class DOMLSParser;
class DOMLSSerializer;
XERCES_CPP_NAMESPACE_END

// The exchange over a Xerces-C DOM document. The object that opened a file
// owns the document; section objects share it and own nothing.
//
// Reader: construct, LoadFromFile(path, 1) (0: missing or unreadable file),
// exchange through sections, Release. Writer: construct, LoadFromFile(path,
// 0), exchange, SaveFile, Release.
class KELVARN_API CPropExchangeXML : public CPropDataExchange
{
public:
    // Files larger than this are refused before they are read, and so are
    // documents whose elements nest deeper than this.
    static constexpr qint64 kMaxFileSize = 64 * 1024 * 1024; // bytes
    static constexpr int kMaxNesting = 256;                   // elements

    explicit CPropExchangeXML(const QString& rootName);
    ~CPropExchangeXML() override;
    CPropExchangeXML(const CPropExchangeXML&) = delete;
    CPropExchangeXML& operator=(const CPropExchangeXML&) = delete;

    // Opens the file for reading (1) or writing (0); returns the ready flag.
    // Reading gives 0 for a missing file and, after a message, for a file
    // that cannot be parsed.
    int LoadFromFile(const QString& path, int loading);
    // Opens an existing file for reading and writing, or starts a new
    // document when none exists. Returns 0 when the file cannot be parsed.
    int ContactFile(const QString& path);
    // Writes the document to the path through a temporary file: 1 when the
    // file was written, 0 without a document or when writing failed.
    int SaveFile();
    // The document as serialised text (pretty-printed UTF-8).
    QByteArray SaveToBytes();
    void Release();
    void SetRootNode(const QString& name) { m_rootName = name; }

    int IsLoading() override { return m_loading; }
    int ExchangeProp(const QString& name, PropDataType type, void* value) override;
    int ExchangeValue(PropDataType type, void* value) override;
    int ExchangeParam(const QString& name, PropDataType type, void* value) override;
    int GetSectionCount(const QString& name) override;
    CPropDataExchange* GetSection(const QString& name, int index) override;
    CPropDataExchange* FindSection(const QString& name, int index) override;
    CPropDataExchange* LoadRootNodeFromFile(const QString& path) override;
    int ImportNode(CPropDataExchange* other) override;
    void SetReadWriteMark(int loading) override;

    // The tag of the current element; empty for a section without element.
    QString GetElementName() const;

private:
    int ReadFile();
    int WriteFile();
    bool _CreateParser();
    XERCES_CPP_NAMESPACE::DOMDocument* _Parse(const QString& path);
    XERCES_CPP_NAMESPACE::DOMElement* _FindChild(const QString& name, int index) const;
    CPropExchangeXML* _MakeSection(const QString& name, XERCES_CPP_NAMESPACE::DOMElement* element) const;

    int m_loading = 0;
    int m_ready = 0;
    int m_owner = 0;
    int m_contact = 0;
    QString m_path;
    QString m_rootName;
    XERCES_CPP_NAMESPACE::DOMElement* m_current = nullptr;
    XERCES_CPP_NAMESPACE::DOMDocument* m_document = nullptr;
    XERCES_CPP_NAMESPACE::DOMElement* m_documentElement = nullptr;
    XERCES_CPP_NAMESPACE::DOMLSSerializer* m_writer = nullptr;
    XERCES_CPP_NAMESPACE::DOMImplementation* m_implementation = nullptr;
    XERCES_CPP_NAMESPACE::DOMLSParser* m_parser = nullptr;
    int m_created = 0;
};
