#pragma once

#include <QObject>
#include <QString>

// The program's one document. It holds no project data (the project lives in
// the kernel); it carries the modified flag and the path of the project file
// last opened or saved.
class CTesmoraDoc : public QObject
{
    Q_OBJECT
public:
    explicit CTesmoraDoc(QObject* parent = nullptr);

    bool IsModified() const { return m_bModified; }
    void SetModifiedFlag(bool modified = true) { m_bModified = modified; }

    virtual bool OnNewDocument();

    const QString& GetPathName() const { return m_strPathName; }
    void SetPathName(const QString& path) { m_strPathName = path; }

private:
    bool m_bModified = false;
    QString m_strPathName;
};
