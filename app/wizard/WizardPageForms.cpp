#include "wizard/WizardPageForms.h"

#include "model/SolarApplication.h"
#include "platform/PathUtil.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>

using namespace Qt::StringLiterals;

QLineEdit* MakePageEdit(QWidget* parent, const QString& objectName, bool readOnly, int minimumWidth)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(objectName);
    edit->setReadOnly(readOnly);
    edit->setMinimumWidth(minimumWidth);
    return edit;
}

void AddFieldRow(QGridLayout* grid, int row, const QString& label, QWidget* control, const QString& unit)
{
    QWidget* parent = grid->parentWidget();
    auto* text = new QLabel(label, parent);
    text->setBuddy(control);
    grid->addWidget(text, row, 0);
    grid->addWidget(control, row, 1);
    if (!unit.isEmpty())
        grid->addWidget(new QLabel(unit, parent), row, 2);
}

QLabel* MakePagePicture(QWidget* parent, const QString& objectName, const QSize& size, const QString& file)
{
    auto* picture = new QLabel(parent);
    picture->setObjectName(objectName);
    picture->setFixedSize(size);
    picture->setScaledContents(true);
    picture->setFrameShape(QFrame::StyledPanel);
    const QPixmap pixmap(JoinPath(GetPathProgram(), file));
    if (!pixmap.isNull())
        picture->setPixmap(pixmap);
    return picture;
}

QGroupBox* MakeChoiceGroup(QWidget* parent, const QList<std::pair<QString, QComboBox*>>& lists, QLabel* picture)
{
    auto* group = new QGroupBox(u"选择类型"_s, parent);
    auto* grid = new QGridLayout(group);
    grid->setVerticalSpacing(12);
    int row = 0;
    for (const auto& [label, combo] : lists) {
        combo->setParent(group);
        AddFieldRow(grid, row++, label, combo, QString());
    }
    picture->setParent(group);
    grid->addWidget(picture, row++, 0, 1, 2, Qt::AlignHCenter);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(row, 1);
    return group;
}

QGroupBox* MakeFormGroup(QWidget* parent, const QString& title, const QList<FormRow>& rows)
{
    auto* group = new QGroupBox(title, parent);
    auto* grid = new QGridLayout(group);
    grid->setVerticalSpacing(12);
    int row = 0;
    for (const auto& [label, control, unit] : rows) {
        control->setParent(group);
        AddFieldRow(grid, row++, label, control, unit);
    }
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(row, 1);
    return group;
}

QBoxLayout* MakeTwoGroupBody(QWidget* left, QWidget* right)
{
    auto* body = new QHBoxLayout;
    body->setSpacing(16);
    body->addWidget(left, 1);
    body->addWidget(right, 1);
    return body;
}
