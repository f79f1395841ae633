#include "settings/ImportPathEdit.h"

#include "shell/ShellPrompts.h"

#include <QLineEdit>

void ChooseFileIntoEdit(QLineEdit* edit, const QString& filter, const QString& suffix)
{
    FileDialogRequest request;
    request.filter = filter;
    request.defaultSuffix = suffix;
    const QString path = ShellPrompts().GetOpenFileName(edit->window(), request);
    if (!path.isEmpty())
        edit->setText(path);
}
