#include "shell/TesmoraDoc.h"

CTesmoraDoc::CTesmoraDoc(QObject* parent)
    : QObject(parent)
{
}

bool CTesmoraDoc::OnNewDocument()
{
    m_bModified = false;
    m_strPathName.clear();
    return true;
}
