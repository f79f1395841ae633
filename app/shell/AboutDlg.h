#pragma once

#include <QDialog>
#include <QString>

#include "shell/ShellPrompts.h"

class QLabel;

// The makers' web page: the build's address (TESMORA_ABOUT_URL) with the
// page's path and query. The About box and the help commands open it.
QString GetMakerWebPage();

// The About box.
class CAboutDlg : public QDialog
{
    Q_OBJECT
public:
    explicit CAboutDlg(QWidget* parent = nullptr);

    // The texts the box shows, top to bottom (the link's text last).
    QStringList GetTexts() const;
    QLabel* GetHyperlink() const { return m_hyperlink; }
    QString GetLinkAddress() const { return m_linkAddress; }

    int DoModal() { return ::DoModal(*this); }

private:
    void OnInitDialog();

    QLabel* m_hyperlink = nullptr;
    QString m_linkAddress;
};
