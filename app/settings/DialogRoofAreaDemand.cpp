#include "settings/DialogRoofAreaDemand.h"

#include "model/SolarApplication.h"
#include "design/SolarSchemeControl.h"
#include "platform/MessageHook.h"
#include "shell/ShellPrompts.h"
#include "widgets/DoubleText.h"
#include "widgets/FieldCheck.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

const FieldSpec kLengthField{u"现体量长"_s, FieldRange::Above(0)};
const FieldSpec kWidthField{u"现体量宽"_s, FieldRange::Above(0)};
const FieldSpec kHeightField{u"现体量高"_s, FieldRange::Above(0)};

} // namespace

CDialogRoofAreaDemand::CDialogRoofAreaDemand(double requiredArea, QWidget* parent)
    : CSettingsDialog(u"建筑体量设置"_s, parent)
    , m_dRequiredArea(requiredArea)
{
    setObjectName(u"DialogRoofAreaDemand"_s);

    auto* note = new QLabel(u"集热器需要的屋面面积为 %1 ㎡，大于建筑现有的屋面面积。"
                            u"可以修改建筑体量，使屋面面积（长 × 宽）不小于所需面积。"_s.arg(DoubleText(requiredArea)),
                            this);
    note->setWordWrap(true);

    const auto edit = [this](const QString& name, bool readOnly) {
        auto* field = new QLineEdit(this);
        field->setObjectName(name);
        field->setReadOnly(readOnly);
        field->setMinimumWidth(100);
        return field;
    };
    m_editOldLength = edit(u"OldLengthEdit"_s, true);
    m_editOldWidth = edit(u"OldWidthEdit"_s, true);
    m_editOldHeight = edit(u"OldHeightEdit"_s, true);
    m_editNewLength = edit(u"NewLengthEdit"_s, false);
    m_editNewWidth = edit(u"NewWidthEdit"_s, false);
    m_editNewHeight = edit(u"NewHeightEdit"_s, false);

    auto* grid = new QGridLayout;
    grid->setVerticalSpacing(10);
    grid->setHorizontalSpacing(8);
    const auto addField = [&](int row, int column, const QString& label, QLineEdit* field) {
        auto* text = new QLabel(label, this);
        text->setBuddy(field);
        grid->addWidget(text, row, column * 4);
        grid->addWidget(field, row, column * 4 + 1);
        grid->addWidget(new QLabel(u"m"_s, this), row, column * 4 + 2);
    };
    addField(0, 0, u"原体量长:"_s, m_editOldLength);
    addField(1, 0, u"原体量宽:"_s, m_editOldWidth);
    addField(2, 0, u"原体量高:"_s, m_editOldHeight);
    addField(0, 1, u"现体量长:"_s, m_editNewLength);
    addField(1, 1, u"现体量宽:"_s, m_editNewWidth);
    addField(2, 1, u"现体量高:"_s, m_editNewHeight);
    grid->setColumnMinimumWidth(3, 24);

    auto* content = new QWidget(this);
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(note);
    layout->addSpacing(6);
    layout->addLayout(grid);
    LayOutWithButtons(content);

    const RoofInfo& roof = GetSolarApplication()->GetSchemeControl()->GetRoofInfo();
    for (QLineEdit* field : {m_editOldLength, m_editNewLength})
        field->setText(DoubleText(roof.Length));
    for (QLineEdit* field : {m_editOldWidth, m_editNewWidth})
        field->setText(DoubleText(roof.Width));
    for (QLineEdit* field : {m_editOldHeight, m_editNewHeight})
        field->setText(DoubleText(roof.Height));
}

void CDialogRoofAreaDemand::OnOK()
{
    double length = 0.0;
    double width = 0.0;
    double height = 0.0;
    if (!ReadCheckedField(m_editNewLength, kLengthField, length)
        || !ReadCheckedField(m_editNewWidth, kWidthField, width)
        || !ReadCheckedField(m_editNewHeight, kHeightField, height))
        return;
    const double area = length * width; // m2
    if (area < m_dRequiredArea) {
        ShowMessage(u"实际面积还是小于需求面积! \n请重新考虑或点取消"_s, MessageButtons::Ok, MessageIcon::Warning);
        return;
    }
    GetSolarApplication()->GetSchemeControl()->SetRoofInfo(RoofInfo{length, width, height, area});
    accept();
}
