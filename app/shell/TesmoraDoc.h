#pragma once

#include <QObject>
#include <QString>

// The program's one document. It holds no project data (the project lives in
// the kernel); it only carries the modified flag.
class CTesmoraDoc : public QObject
{
    Q_OBJECT
public:
    explicit CTesmoraDoc(QObject* parent = nullptr);

    bool IsModified() const { return m_bModified; }
    void SetModifiedFlag(bool modified = true) { m_bModified = modified; }

    virtual bool OnNewDocument();
    // The document keeps nothing of the file; the file must be readable.
    virtual bool OnOpenDocument(const QString& path);

    const QString& GetPathName() const { return m_strPathName; }

private:
    bool m_bModified = false;
    QString m_strPathName;
};
