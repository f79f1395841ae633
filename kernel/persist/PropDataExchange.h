#pragma once

#include <QString>

#include "KelvarnGlobal.h"

// One element of a document as seen by persistence code. The same walk over
// sections (child elements), properties (child elements holding a text),
// values (the element's own text) and params (attributes) both writes and
// reads; IsLoading tells which.
class KELVARN_API CPropDataExchange
{
public:
    enum PropDataType : int {
        PropInt = 0,    // points to int
        PropDouble = 1, // points to double
        PropString = 2, // points to QString
    };

    virtual ~CPropDataExchange() = default;

    virtual int IsLoading() = 0;
    virtual int ExchangeProp(const QString& name, PropDataType type, void* value) = 0;
    virtual int ExchangeValue(PropDataType type, void* value) = 0;
    virtual int ExchangeParam(const QString& name, PropDataType type, void* value) = 0;
    virtual int GetSectionCount(const QString& name) = 0;
    // The returned objects belong to the caller.
    virtual CPropDataExchange* GetSection(const QString& name, int index) = 0;
    virtual CPropDataExchange* FindSection(const QString& name, int index) = 0;
    virtual CPropDataExchange* LoadRootNodeFromFile(const QString& path) = 0;
    virtual int ImportNode(CPropDataExchange* other) = 0;
    virtual void SetReadWriteMark(int loading) = 0;
};

// Owns one section object for a scope.
class KELVARN_API CPropDataExchangeSection
{
public:
    explicit CPropDataExchangeSection(CPropDataExchange* section = nullptr) : m_section(section) {}
    ~CPropDataExchangeSection() { delete m_section; }
    CPropDataExchangeSection(const CPropDataExchangeSection&) = delete;
    CPropDataExchangeSection& operator=(const CPropDataExchangeSection&) = delete;
    CPropDataExchangeSection& operator=(CPropDataExchange* section)
    {
        if (section != m_section) {
            delete m_section;
            m_section = section;
        }
        return *this;
    }

    CPropDataExchange* operator->() const { return m_section; }
    CPropDataExchange& operator*() const { return *m_section; }
    CPropDataExchange* operator&() const { return m_section; }
    CPropDataExchange* get() const { return m_section; }

private:
    CPropDataExchange* m_section;
};
