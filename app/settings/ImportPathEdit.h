#pragma once

class QLineEdit;
class QString;

// The "浏览..." of the import dialogs: an open-file chooser with one filter
// entry and its default suffix; a chosen file's path goes into the edit, a
// cancelled chooser leaves it.
void ChooseFileIntoEdit(QLineEdit* edit, const QString& filter, const QString& suffix);
