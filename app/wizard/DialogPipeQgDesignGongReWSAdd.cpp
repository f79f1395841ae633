#include "wizard/DialogPipeQgDesignGongReWSAdd.h"

#include "database/SolarDataAdoCity.h"
#include "model/SolarApplication.h"
#include "wizard/WizardCalc.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

const FieldSpec& CDialogPipeQgDesignGongReWSAdd::EquivalentField()
{
    static const FieldSpec field{u"卫生器具当量"_s, FieldRange::Above(0)};
    return field;
}

const FieldSpec& CDialogPipeQgDesignGongReWSAdd::CountField()
{
    static const FieldSpec field{u"卫生器具个数"_s, FieldRange::Above(0)};
    return field;
}

CDialogPipeQgDesignGongReWSAdd::CDialogPipeQgDesignGongReWSAdd(QWidget* parent)
    : CSettingsDialog(u"增加卫生器具"_s, parent)
{
    setObjectName(u"DialogPipeQgDesignGongReWSAdd"_s);
    auto* group = new QGroupBox(u"卫生器具信息"_s, this);
    m_comboName = new QComboBox(group);
    m_comboName->setObjectName(u"NameCombo"_s);
    m_comboName->setMinimumWidth(160);
    m_editEquivalent = new QLineEdit(group);
    m_editEquivalent->setObjectName(u"EquivalentEdit"_s);
    m_editCount = new QLineEdit(group);
    m_editCount->setObjectName(u"CountEdit"_s);
    auto* form = new QFormLayout(group);
    form->addRow(u"卫生器具名称"_s, m_comboName);
    form->addRow(u"卫生器具当量"_s, m_editEquivalent);
    form->addRow(u"卫生器具个数"_s, m_editCount);
    LayOutWithButtons(group);
    SetTabChain({m_comboName, m_editEquivalent, m_editCount, GetOkButton(), GetCancelButton()});

    // A list that cannot be read has been reported and stays empty.
    GetSolarApplication()->GetAdoCity()->GetDefaultSanitaryFixture(m_defaults);
    for (const CSolarSanitaryFixture& fixture : m_defaults)
        m_comboName->addItem(fixture.Name);
    m_comboName->setCurrentIndex(m_defaults.empty() ? -1 : 0);
    SelectFixture();
    // Without the default list there is nothing to add.
    GetOkButton()->setEnabled(!m_defaults.empty());
    connect(m_comboName, &QComboBox::currentIndexChanged, this, [this] { SelectFixture(); });
    m_comboName->setFocus();
}

void CDialogPipeQgDesignGongReWSAdd::SelectFixture()
{
    const QString name = m_comboName->currentText();
    for (const CSolarSanitaryFixture& fixture : m_defaults) {
        if (fixture.Name == name)
            m_fixture = fixture;
    }
    m_editEquivalent->setText(WizardCalc::GText(m_fixture.Equivalent));
    m_editCount->setText(WizardCalc::GText(m_fixture.Count));
}

void CDialogPipeQgDesignGongReWSAdd::OnOK()
{
    double equivalent = 0.0;
    double count = 0.0;
    if (!ReadCheckedField(m_editEquivalent, EquivalentField(), equivalent)
        || !ReadCheckedField(m_editCount, CountField(), count))
        return;
    // The figures as typed.
    m_fixture.Equivalent = equivalent;
    m_fixture.Count = count;
    accept();
}
