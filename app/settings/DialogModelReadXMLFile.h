#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

// "读取XML文件": reads a gbXML building into the project's design building,
// whose walls, windows and roofs it replaces. It stays open, so several
// files can be read in a row.
class CDialogModelReadXMLFile : public QDialog
{
    Q_OBJECT

public:
    explicit CDialogModelReadXMLFile(QWidget* parent = nullptr);

    QLineEdit* GetPathEdit() const { return m_pathEdit; }
    QPushButton* GetBrowseButton() const { return m_browse; }
    QPushButton* GetReadButton() const { return m_read; }

signals:
    // The design building was replaced: the 3-D view repaints.
    void ModelChanged();

private:
    void OnBrowse();
    void OnRead();

    QLineEdit* m_pathEdit = nullptr;
    QPushButton* m_browse = nullptr;
    QPushButton* m_read = nullptr;
    QPushButton* m_exit = nullptr;
};
