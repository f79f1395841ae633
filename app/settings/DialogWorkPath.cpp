#include "settings/DialogWorkPath.h"

#include "model/SolarApplication.h"
#include "platform/MessageHook.h"
#include "platform/PathUtil.h"
#include "settings/BrowseDirDialog.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;

QString CheckWorkPath(const QString& folder)
{
    if (folder.trimmed().isEmpty())
        return u"请输入工作目录！"_s;
    if (!EnsureFolder(folder) || !IsFolderWritable(folder))
        return u"无法写入该文件夹，请选择其他工作目录："_s + folder;
    return QString();
}

CDialogWorkPath::CDialogWorkPath(QWidget* parent)
    : CSettingsDialog(u"工作目录"_s, parent)
{
    setObjectName(u"DialogWorkPath"_s);
    auto* content = new QWidget(this);
    auto* label = new QLabel(u"工作目录："_s, content);
    m_pEdit = new QLineEdit(content);
    m_pEdit->setObjectName(u"Edit1234"_s);
    m_pEdit->setMinimumWidth(360);
    label->setBuddy(m_pEdit);
    m_pBrowse = new QPushButton(u"浏览..."_s, content);
    m_pBrowse->setObjectName(u"Button1233"_s);
    m_pBrowse->setAutoDefault(false);
    auto* row = new QHBoxLayout(content);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(label);
    row->addWidget(m_pEdit, 1);
    row->addWidget(m_pBrowse);
    LayOutWithButtons(content);
    SetTabChain({m_pEdit, m_pBrowse, GetOkButton(), GetCancelButton()});
    connect(m_pBrowse, &QPushButton::clicked, this, &CDialogWorkPath::OnBrowse);
    OnInitDialog();
}

void CDialogWorkPath::OnInitDialog()
{
    m_pEdit->setText(GetWorkDirectory());
    m_pEdit->setFocus();
}

void CDialogWorkPath::OnBrowse()
{
    // The first browse of this dialog starts in the program folder.
    QString initial = m_strChosen.isEmpty() ? GetPathProgram() : m_strChosen;
    if (!EnsureFolder(initial))
        initial = GetPathProgram() + u"work"_s;

    CBrowseDirDialog browser;
    browser.m_strInitialFolder = initial;
    browser.m_strTitle = u"选择Vantrelo软件工作路径"_s;
    if (browser.DoBrowse(this) != 1)
        return;
    m_strChosen = browser.m_strPath;
    m_pEdit->setText(m_strChosen);
}

void CDialogWorkPath::OnOK()
{
    const QString folder = m_pEdit->text();
    const QString problem = CheckWorkPath(folder);
    if (!problem.isEmpty()) {
        ShowMessage(problem, MessageButtons::Ok, MessageIcon::Warning);
        m_pEdit->setFocus();
        m_pEdit->selectAll();
        return;
    }
    m_strChosen = folder;
    SetWorkDirectory(folder);
    accept();
}
