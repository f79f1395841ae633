#include "settings/BrowseDirDialog.h"

#include "shell/ShellPrompts.h"

using namespace Qt::StringLiterals;

int CBrowseDirDialog::DoBrowse(QWidget* parent)
{
    const QString title = m_strTitle.isEmpty() ? u"打开"_s : m_strTitle;
    const QString chosen = ShellPrompts().GetExistingDirectory(parent, title, m_strInitialFolder);
    if (chosen.isEmpty())
        return 0;
    m_strPath = chosen;
    return 1;
}
