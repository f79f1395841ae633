#include "settings/SettingsDialog.h"

#include "model/SolarApplication.h"
#include "platform/PathUtil.h"
#include "simulation/SolarSimulationCal.h"
#include "shell/ShellPrompts.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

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

void CSettingsDialog::LayOutWithButtons(QWidget* content, const QList<QPushButton*>& extra)
{
    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : extra) {
        button->setAutoDefault(false);
        buttons->addWidget(button);
    }
    buttons->addStretch();
    buttons->addWidget(MakeOkCancel());
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(content);
    layout->addLayout(buttons);
    QList<QWidget*> chain{content};
    for (QPushButton* button : extra)
        chain << button;
    chain << m_ok << m_cancel;
    SetTabChain(chain);
}

void CSettingsDialog::SetTabChain(const QList<QWidget*>& widgets)
{
    for (int i = 0; i + 1 < widgets.size(); ++i)
        setTabOrder(widgets[i], widgets[i + 1]);
}

QLabel* CSettingsDialog::MakePictureFrame()
{
    auto* frame = new QLabel(this);
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFixedSize(240, 180);
    frame->setScaledContents(true);
    return frame;
}

void CSettingsDialog::ShowPicture(QLabel* frame, const QString& file)
{
    const QPixmap picture(JoinPath(GetPathProgram(), file));
    if (picture.isNull())
        frame->clear();
    else
        frame->setPixmap(picture);
}

void CSettingsDialog::LayOutWithPicture(QWidget* form, QLabel* picture, QList<QWidget*> chain)
{
    auto* content = new QWidget(this);
    auto* row = new QHBoxLayout(content);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(form, 1);
    row->addWidget(picture, 0, Qt::AlignTop);
    LayOutWithButtons(content);
    chain << m_ok << m_cancel;
    SetTabChain(chain);
    if (!chain.isEmpty())
        chain.front()->setFocus();
}

void MarkSimulationDirty()
{
    GetSolarApplication()->GetSimulationCal()->Dirty();
}
