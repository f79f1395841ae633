#include "settings/SettingsDialog.h"

#include "model/SolarApplication.h"
#include "shell/ShellPrompts.h"

#include <QDialogButtonBox>
#include <QPushButton>

using namespace Qt::StringLiterals;

CSettingsDialog::CSettingsDialog(const QString& title, QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(title);
}

int CSettingsDialog::DoModal()
{
    return ::DoModal(*this);
}

QDialogButtonBox* CSettingsDialog::MakeOkCancel()
{
    auto* box = new QDialogButtonBox(this);
    m_ok = box->addButton(u"确定"_s, QDialogButtonBox::AcceptRole);
    m_cancel = box->addButton(u"取消"_s, QDialogButtonBox::RejectRole);
    m_ok->setDefault(true);
    connect(m_ok, &QPushButton::clicked, this, [this] { OnOK(); });
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    return box;
}

void MarkSimulationDirty()
{
    GetSolarApplication()->GetSimulationCal()->Dirty();
}
