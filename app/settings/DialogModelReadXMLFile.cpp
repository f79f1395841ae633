#include "settings/DialogModelReadXMLFile.h"

#include "settings/ImportPathEdit.h"

#include "design/SolarSchemeControl.h"
#include "model/SolarApplication.h"
#include "simulation/SolarSimulationCal.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

CDialogModelReadXMLFile::CDialogModelReadXMLFile(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(u"读取XML文件"_s);
    m_pathEdit = new QLineEdit(this);
    m_pathEdit->setMinimumWidth(320);
    m_browse = new QPushButton(u"浏览..."_s, this);
    m_read = new QPushButton(u"读取"_s, this);
    m_exit = new QPushButton(u"退出"_s, this);
    m_read->setDefault(true);

    auto* pathRow = new QHBoxLayout;
    pathRow->addWidget(m_pathEdit, 1);
    pathRow->addWidget(m_browse);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_read);
    buttons->addWidget(m_exit);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(pathRow);
    layout->addLayout(buttons);

    connect(m_browse, &QPushButton::clicked, this, &CDialogModelReadXMLFile::OnBrowse);
    connect(m_read, &QPushButton::clicked, this, &CDialogModelReadXMLFile::OnRead);
    connect(m_exit, &QPushButton::clicked, this, &QDialog::reject);
}

void CDialogModelReadXMLFile::OnBrowse()
{
    ChooseFileIntoEdit(m_pathEdit, u"xml Files (*.xml)"_s, u"xml"_s);
}

void CDialogModelReadXMLFile::OnRead()
{
    // A file that cannot be read is reported by the kernel and changes nothing.
    CSolarApplication* app = GetSolarApplication();
    if (!app->GetSchemeControl()->ReadGbXmlBuildToProject(m_pathEdit->text()))
        return;
    app->GetSimulationCal()->Dirty();
    emit ModelChanged();
}
