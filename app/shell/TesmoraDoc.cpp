#include "shell/TesmoraDoc.h"

#include "platform/MessageHook.h"

#include <QFile>
#include <QFileInfo>

using namespace Qt::StringLiterals;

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

bool CTesmoraDoc::OnOpenDocument(const QString& path)
{
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) {
        ShowMessage(u"Failed to open document."_s, MessageButtons::Ok, MessageIcon::Warning);
        return false;
    }
    m_bModified = false;
    m_strPathName = QFileInfo(path).absoluteFilePath();
    return true;
}
