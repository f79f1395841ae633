#pragma once

#include "settings/SettingsDialog.h"

#include <QString>

class QLineEdit;

// What "确定" of the work folder dialog says about folder: empty when it
// may be stored (a missing folder is created here), else the message.
QString CheckWorkPath(const QString& folder);

// "工作目录": the user types or browses the work folder; "确定" stores it.
class CDialogWorkPath : public CSettingsDialog
{
    Q_OBJECT
public:
    explicit CDialogWorkPath(QWidget* parent = nullptr);

    QLineEdit* GetPathEdit() const { return m_pEdit; }
    QPushButton* GetBrowseButton() const { return m_pBrowse; }
    // The folder chosen in this dialog (by the last browse or "确定").
    const QString& GetChosenFolder() const { return m_strChosen; }

protected:
    void OnOK() override;

private:
    void OnInitDialog();
    void OnBrowse();

    QLineEdit* m_pEdit = nullptr;
    QPushButton* m_pBrowse = nullptr;
    QString m_strChosen;
};
