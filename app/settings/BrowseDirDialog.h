#pragma once

#include <QString>

class QWidget;

// The folder browser of the work folder dialog, asked through the program's
// prompts.
class CBrowseDirDialog
{
public:
    virtual ~CBrowseDirDialog() = default;

    // 1 when a folder was chosen (it is then in m_strPath), 0 when the
    // browser was cancelled.
    int DoBrowse(QWidget* parent = nullptr);

    QString m_strPath;          // the chosen folder
    QString m_strInitialFolder; // shown first, when not empty
    QString m_strTitle;         // "打开" when empty
};
